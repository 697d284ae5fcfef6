/*
 * Imports NCDEX daily margin files and compares the stored rows as text. The day to replace comes
 * from the file name and the layout from a flag, and a file is taken whole or not at all. Tests
 * store rows of another day or an earlier import first and call stored afterwards, so they see
 * both what was replaced and what had to stay. The last test drives the same import through the
 * margimp window.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "margin/CommodityMarginTables.h"
#include "margin/NcdexDailyMarginImport.h"
#include "margin/screens/margimp.h"

#include <QCheckBox>
#include <QLineEdit>

#include <QDir>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::margin;

namespace {

const QDate k16(2026, 12, 16);

class NcdexDailyMarginImportTest : public test::DatabaseTest {
protected:
    // "day|type|symbol|expiry|init exp pre tot long short", "~" for NULL.
    QStringList stored() {
        // The order by day and symbol fixes the positions in the list, so tests can pick a row by
        // index.
        QStringList out;
        auto q = db().query(QStringLiteral("SELECT MDATE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, INITMARGIN, EXPMARGIN, "
                                           "PREEXP, TOTMARGIN, ADDMARGL, ADDMARGS FROM %1 ORDER BY MDATE, SYMBOL")
                                .arg(table(kDlymgn)));
        while (q.next()) {
            QStringList amounts;
            // Columns 4 to 9 are the six amounts; NULL is kept apart from 0, so an absent amount
            // cannot pass for a margin of 0.
            for (int i = 4; i < 10; ++i)
                amounts << (q.isNull(i) ? QStringLiteral("~") : QString::number(q.number(i)));
            out << QStringList{q.date(0).toString(QStringLiteral("dd-MM-yyyy")), q.text(1), q.text(2),
                               q.date(3).toString(QStringLiteral("dd-MM-yyyy")), amounts.join(u' ')}
                       .join(u'|');
        }
        return out;
    }
    // A row of the day before, which an import of the 16th must not touch.
    void otherDay() { insert(kDlymgn, {{"MDATE", k16.addDays(-1)}, {"SYMBOL", "KEPT"}, {"ADDMARGL", 1}}); }
    QString written(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        test::write(path, text);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(NcdexDailyMarginImportTest, BothLayoutsReplaceTheDayOfTheFileName) {
    otherDay();
    const QString kept = QStringLiteral("15-12-2026||KEPT||~ ~ ~ ~ 1 ~");
    // Both folders hold the same contracts, and B adds the pre-expiry margin: CHANA has 5 + 1 = 6
    // in A and 5 + 1 + 3 = 9 in B. GUARSEED has none, so its PREEXP stays NULL and its total is 9
    // in both.
    const struct {
        const char* folder;
        bool preExpiry;
        QStringList rows;
    } cases[] = {
        {"A",
         false,
         {kept, "16-12-2026|FUTCOM|CHANA|20-01-2027|5 1 ~ 6 2 0",
          "16-12-2026|FUTCOM|GUARSEED|20-02-2027|7.5 1.5 ~ 9 ~ 1.5"}},
        {"B",
         true,
         {kept, "16-12-2026|FUTCOM|CHANA|20-01-2027|5 1 3 9 2 0",
          "16-12-2026|FUTCOM|GUARSEED|20-02-2027|7.5 1.5 ~ 9 ~ 1.5"}},
    };
    for (const auto& c : cases) {
        const QString path =
            test::dataFolder(QStringLiteral("margin/commodity/%1/DLYMGN_16122026_01.CSV").arg(c.folder));
        // The second import would double the rows if the day were not replaced, and case B also
        // has to clear what A stored.
        for (int time = 0; time < 2; ++time) {
            const RunResult result = importNcdexDailyMargin(session, path, c.preExpiry);
            ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
            EXPECT_EQ(result.message.title, QStringLiteral("Information"));
            EXPECT_EQ(result.message.text, QStringLiteral("File Imported Successfully"));
            EXPECT_EQ(result.rows, 2);
            EXPECT_EQ(stored(), c.rows) << c.folder << ": imported twice, one set of rows";
        }
    }
    // The tick alone decides the layout: a file of ten fields read without it
    // keeps its first nine, as older versions read it.
    const QString b = test::dataFolder(QStringLiteral("margin/commodity/B/DLYMGN_16122026_01.CSV"));
    ASSERT_EQ(importNcdexDailyMargin(session, b, false).outcome, Outcome::Done);
    // Without the flag the fields after the second amount shift by one: pre-expiry 3 lands in
    // TOTMARGIN, total 9 in ADDMARGL and long margin 2 in ADDMARGS, while the tenth field is
    // ignored.
    EXPECT_EQ(stored().value(1), QStringLiteral("16-12-2026|FUTCOM|CHANA|20-01-2027|5 1 ~ 3 9 2"));
    // A line that gives no day is of the name's.
    const QString undated =
        written(QStringLiteral("DLYMGN_16122026_01.CSV"),
                "Date,Type,Symbol,Expiry,Init,Exp,Tot,Long,Short\n,FUTCOM,CHANA,20-Jan-2027,5,1,6,2,0\n");
    ASSERT_EQ(importNcdexDailyMargin(session, undated, false).outcome, Outcome::Done);
    EXPECT_EQ(stored().value(1), QStringLiteral("16-12-2026|FUTCOM|CHANA|20-01-2027|5 1 ~ 6 2 0"));
}

TEST_F(NcdexDailyMarginImportTest, AFileWithABadLineChangesNothing) {
    otherDay();
    ASSERT_EQ(importNcdexDailyMargin(
                  session, test::dataFolder(QStringLiteral("margin/commodity/A/DLYMGN_16122026_01.CSV")), false)
                  .outcome,
              Outcome::Done);
    // Holds the row of the 15th and the two rows of a good import, so both a deleted day and a
    // half-written one would show.
    const QStringList before = stored();
    const QByteArray head = "Date,Type,Symbol,Expiry,Init,Exp,Tot,Long,Short\n";
    const QByteArray good = "16-Dec-2026,FUTCOM,CHANA,20-Jan-2027,5,1,6,2,0\n\n";
    const struct {
        QByteArray text;
        const char* reason;
    } cases[] = {
        {head + good + "16-Dec-2026,FUTCOM,CHANA,20-Jan-2027,5,1\n", "Line 4:"},
        {head + good + "16-Dec-2026,FUTCOM,CHANA,20-Jan-2027,5,1,six,2,0\n", "field 7 (TOTMARGIN)"},
        {head + good + "16-Dec-2026,FUTCOM,CHANA,31-Feb-2027,5,1,6,2,0\n", "field 4 (EXPIRYDATE)"},
        {head + good + "16-Dec-2026,FUTCOMMOD,CHANA,20-Jan-2027,5,1,6,2,0\n",
         "Line 4: field 2 (INSTRUMENT_TYPE): longer than 6 characters (9)"},
        {head + good + "16-Dec-2026,FUTCOM,CHANA,20-Jan-2027,6,1,7,2,0\n", "Line 4: The line repeats line 2."},
        // The day is the name's: a line of another day would be stored as the 16th's.
        {head + good + "17-Dec-2026,FUTCOM,GUARSEED,20-Jan-2027,5,1,6,2,0\n",
         "Line 4: a line of 17-12-2026 in an import of 16-12-2026"},
        {head + "17-Dec-2026,FUTCOM,CHANA,20-Jan-2027,5,1,6,2,0\n", "is of 17-12-2026, not of 16-12-2026."},
        // Every margin of the file is a percentage of the position's value.
        {head + good + "16-Dec-2026,FUTCOM,GUAR,20-Jan-2027,1234567890123,1,7,2,0\n",
         "Line 4: field 5 (INITMARGIN): a percentage outside 0 to 100 (1234567890123)"},
        {head + good + "16-Dec-2026,FUTCOM,GUAR,20-Jan-2027,5,1,6,150,0\n",
         "Line 4: field 8 (ADDMARGL): a percentage outside 0 to 100 (150)"},
        {head + good + "16-Dec-2026,FUTCOM,GUAR,20-Jan-2027,5,1,6,2,-5\n",
         "Line 4: field 9 (ADDMARGS): a percentage outside 0 to 100 (-5)"},
        // Nothing to replace the day with: a heading alone, blank lines, no byte.
        {head + "\n\n", "is empty; nothing was imported."},
        {"", "is empty; nothing was imported."},
    };
    for (const auto& c : cases) {
        // The name is valid in each case, so the refusal must come from the content.
        const QString path = written(QStringLiteral("DLYMGN_16122026_01.CSV"), c.text);
        const RunResult result = importNcdexDailyMargin(session, path, false);
        SCOPED_TRACE(result.message.text.toStdString());
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.message.text.contains(path));
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.reason)));
        EXPECT_EQ(stored(), before) << "the day stays as it was";
    }
    const QString missing = dir.filePath(QStringLiteral("DLYMGN_16122026_09.CSV"));
    const RunResult absent = importNcdexDailyMargin(session, missing, false);
    EXPECT_EQ(absent.message.text, missing + QStringLiteral("doesn't exist"));
    // The lines are good here but the name has no year, so no day can be taken from it.
    const RunResult undated =
        importNcdexDailyMargin(session, written(QStringLiteral("DLYMGN_1612_01.CSV"), head + good), false);
    EXPECT_EQ(undated.outcome, Outcome::Refused);
    // An empty path counts as nothing chosen and gives NotRun, not a refusal.
    EXPECT_EQ(importNcdexDailyMargin(session, QString(), false).outcome, Outcome::NotRun);
    EXPECT_EQ(stored(), before);
}

TEST_F(NcdexDailyMarginImportTest, TheWindowImportsTheFileNamed) {
    margimp window(session);
    window.Text1->setText(test::dataFolder(QStringLiteral("margin/commodity/B/DLYMGN_16122026_01.CSV")));
    // The tick is the pre-expiry flag; file B needs it to fill PREEXP with 3.
    window.Check1->setChecked(true);
    window.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Imported Successfully"));
    EXPECT_EQ(window.Text2->text(), QStringLiteral("2"));
    EXPECT_EQ(stored().value(0), QStringLiteral("16-12-2026|FUTCOM|CHANA|20-01-2027|5 1 3 9 2 0"));
    window.Text1->clear();
    window.Command1_Click();
    EXPECT_EQ(dialogs.messages.size(), 1u) << "an empty path does nothing";
}

}  // namespace
