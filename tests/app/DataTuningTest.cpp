/*
 * Checks the rebuilding of a table's indexes, both through DataTuningRun directly and through the
 * DataTuning window, and the window's choice of colour. The fixture works out the set of declared
 * indexes once and gives it to each run and window; an index that is neither in that set nor backs
 * a key is dropped, and the standard ones are made anew. Tests compare the index lists before and
 * after a run, including one that fails midway and one killed in a child process.
 */
#include "UtilityFixture.h"
#include "common/screens/Colours.h"
#include "platform/db/Dialect.h"
#include "platform/db/Indexes.h"
#include "platform/grids/Grid.h"
#include "upgrade/DeclaredSteps.h"
#include "utilities/DataTuningRun.h"
#include "utilities/screens/DataTuning.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace velto;
using utilities::DataTuningRun;

namespace {

// The work that expectAllOrNothing starts by this name in a child process. Each caption the run
// reports is a kill point, so the process can be ended between the steps of one table's rebuild.
const test::ChildBody tuning("tuning-cubill", [] {
    Session s = test::childSession();
    DataTuningRun(s, utilities::declaredIndexes(s, upgrade::declaredSteps()))
        .run({QStringLiteral("CUBILL")}, false, [](const QString&) { test::killPoint(); });
});

class DataTuningTest : public test::UtilityFixture {
protected:
    // The base class is built first, so `session` is ready when the declared indexes are worked
    // out from it.
    DataTuningTest() : declared(utilities::declaredIndexes(session, upgrade::declaredSteps())) {}

    // A table's indexes with their columns, by name.
    QStringList indexes(const char* table) {
        QStringList list;
        // An entry reads NAME(COLUMN,COLUMN), as in CUBILL_IDX1(BDATE,CLIENTID), so a comparison
        // catches a changed column or column order as well as a changed name.
        for (const db::IndexDef& i : db::indexesOf(db(), owner(), QString::fromLatin1(table)))
            list << i.name + QLatin1Char('(') + i.columns.join(QLatin1Char(',')) + QLatin1Char(')');
        return list;
    }
    // The names of a table's indexes the program declares or that back a key.
    QStringList kept(const char* table) {
        QStringList list;
        // The declared set holds names with the owner in front, OWNER.NAME, while the database
        // gives the bare name; without the prefix no index would match.
        for (const db::IndexDef& i : db::indexesOf(db(), owner(), QString::fromLatin1(table)))
            if (i.backsKey || declared.contains(owner() + QLatin1Char('.') + i.name))
                list << i.name + QLatin1Char('(') + i.columns.join(QLatin1Char(',')) + QLatin1Char(')');
        return list;
    }
    void makeIndex(const char* name, const char* table, const QStringList& columns) {
        db().dialect().createIndex(db(), owner(), QString::fromLatin1(name), QString::fromLatin1(table), columns);
    }
    QStringList run(const QStringList& ticked, bool statistics = false) {
        QStringList captions;
        // The callback is called with a caption for each step, so the returned list shows what ran
        // and in what order.
        DataTuningRun(session, declared).run(ticked, statistics, [&](const QString& c) { captions << c; });
        return captions;
    }

    // Names of the indexes the program's own steps declare. A run spares these, so it must be
    // filled before any run or window uses it.
    QSet<QString> declared;
};

TEST_F(DataTuningTest, StandardIndexesTakeTheFirstFreeNumberFromTheirStart) {
    // Names already taken on other tables, an index of nobody's steps, and
    // the program's own indexes, which stay.
    makeIndex("CUBILL_IDX1", "CUSTOCKTRN", {QStringLiteral("VALUE_DATE")});
    // An index name is taken even when it belongs to another table. With number 1 used up on
    // CUSTOCKTRN, the standard indexes of CUBILL and CUTRNMAST have to begin at 2.
    makeIndex("CUTRNMAST_IDX1", "CUSTOCKTRN", {QStringLiteral("VALUE_DATE")});
    makeIndex("OLD_TRADES_IDX", "CUTRNMAST", {QStringLiteral("CLIENTCODE")});
    // Taken before the first run, while the indexes that must survive are still untouched.
    // OLD_TRADES_IDX is not among them, as it is neither declared nor backs a key.
    const QStringList keptBills = kept("CUBILL"), keptTrades = kept("CUTRNMAST");
    struct Case {
        const char* table;
        QStringList made;
    };
    const Case cases[] = {
        {"CUBILL", {QStringLiteral("CUBILL_IDX2(BDATE,CLIENTID)")}},
        {"CUTRNMAST",
         {QStringLiteral("CUTRNMAST_IDX2(CLIENTCODE,TRADE_DATE,SECURITYNAME,EXPIRYDATE)"),
          QStringLiteral("CUTRNMAST_IDX3(TRADE_DATE,CLIENTCODE)"),
          QStringLiteral("CUTRNMAST_IDX4(TRADE_DATE,EXPIRYDATE,CLIENTCODE)")}},
    };
    // Ticked in any order, the tables run in the fixed order: CUBILL first.
    const QStringList captions = run({QStringLiteral("CUTRNMAST"), QStringLiteral("CUBILL")});
    // The caption names only BDATE, although the index made has the columns BDATE and CLIENTID;
    // captions are not a source for the column list.
    EXPECT_EQ(captions.first(), QStringLiteral("Creating Index in CUBILL(BDATE)"));
    EXPECT_EQ(captions.mid(1),
              (QStringList{QStringLiteral("Creating Index in CUTRNMAST(CLIENTCODE,TRADE_DATE,SECURITYNAME,EXPIRYDATE)"),
                           QStringLiteral("Creating Index in CUTRNMAST(TRADE_DATE,CLIENTCODE)"),
                           QStringLiteral("Creating Index in CUTRNMAST(TRADE_DATE,EXPIRYDATE,CLIENTCODE)")}));
    // Run again, each table comes out the same: its own indexes rebuilt, the
    // standard ones made again under the same names.
    for (int pass = 0; pass < 2; ++pass) {
        // The check comes before the run in each pass: pass 0 looks at the result of the run
        // above, pass 1 at that of the rerun. A numbering that did not free its own old names
        // would show IDX3 for CUBILL in pass 1.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.table);
            QStringList expected = (QLatin1String(c.table) == QLatin1String("CUBILL") ? keptBills : keptTrades);
            expected += c.made;
            // Both lists are sorted because the order in which the database returns indexes does
            // not matter here.
            expected.sort();
            QStringList now = indexes(c.table);
            now.sort();
            EXPECT_EQ(now, expected);
        }
        run({QStringLiteral("CUBILL"), QStringLiteral("CUTRNMAST")});
    }
    EXPECT_TRUE(indexes("CUSTOCKTRN").contains(QStringLiteral("CUBILL_IDX1(VALUE_DATE)")));
    EXPECT_FALSE(indexes("CUTRNMAST").contains(QStringLiteral("OLD_TRADES_IDX(CLIENTCODE)")));
    // Three runs, one above and two in the loop, over two tables each: 3 x 2 = 6 rows.
    EXPECT_EQ(activityRows(QStringLiteral("Data Tuning")), 6);
}

TEST_F(DataTuningTest, AFailingTableIsUndoneAndStopsTheRun) {
    // Two rows of one client and exchange, as older versions let them be:
    // the unique standard index of the client's exchange settings cannot be made.
    withoutSettingsKey();
    for (int i = 0; i < 2; ++i)
        insert("CUPARTYMST_FIXES", {{"PARTY_CD", QStringLiteral("C1")}, {"EXCHANGE", QStringLiteral("NSE")}});
    makeIndex("OLD_FIXES_IDX", "CUPARTYMST_FIXES", {QStringLiteral("EXCHANGE")});
    // The first list includes OLD_FIXES_IDX, which a successful run would drop. Finding it again
    // afterwards shows that the table was put back as a whole.
    const QStringList fixesBefore = indexes("CUPARTYMST_FIXES"), clientsBefore = indexes("CUPARTYMST");
    utilities::DataTuning window(session, declared);
    // One table on each side of the failing one: CUBILL is finished before it, and CUPARTYMST
    // would come after it.
    for (QCheckBox* b : {window.Check[1], window.Check[11], window.Check[15]})  // CUBILL, the fixes, CUPARTYMST
        b->setChecked(true);
    window.Command1->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
    EXPECT_NE(dialogs.last().text, QStringLiteral("Data Tuned Successfully"));
    // The box keeps the caption of the step that failed, which tells the user the table and the
    // index.
    EXPECT_EQ(window.Text1->text(), QStringLiteral("Index(1) On CUPARTYMST_FIXES"));
    // Each table stands by itself: the failure undoes the fixes but not the CUBILL index made
    // earlier in the same run.
    EXPECT_TRUE(indexes("CUBILL").contains(QStringLiteral("CUBILL_IDX1(BDATE,CLIENTID)")));
    EXPECT_EQ(indexes("CUPARTYMST_FIXES"), fixesBefore);
    EXPECT_EQ(indexes("CUPARTYMST"), clientsBefore);
    // Only the finished table is logged; neither the failed one nor the one not reached leaves a
    // row.
    EXPECT_EQ(activityRows(QStringLiteral("Data Tuning")), 1);
}

TEST_F(DataTuningTest, ProceedRunsWhatIsTickedAndSaysSo) {
    utilities::DataTuning window(session, declared);
    QStringList shown;
    // textChanged fires only when the text really changes, so `shown` collects the captions as the
    // user would see them.
    QObject::connect(window.Text1, &QLineEdit::textChanged, [&](const QString& t) { shown << t; });
    // With nothing ticked the run has no steps: the success message still comes, but no caption.
    window.Command1->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Data Tuned Successfully")});
    EXPECT_TRUE(shown.isEmpty());
    window.Check[4]->setChecked(true);  // "Analyze tables"
    window.Command1->click();
    EXPECT_EQ(window.Check[4]->text(), QStringLiteral("Analyze tables"));
    // Keeps the first occurrence of each caption in order, so the count below is of distinct
    // captions and first() still is the first one shown.
    shown.removeDuplicates();
    EXPECT_EQ(shown.size(), 12);
    EXPECT_EQ(shown.first(), QStringLiteral("Analyze Table CUTRNMAST"));
    EXPECT_EQ(shown.last(), QStringLiteral("Analyze Table CUPOSITION"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Data Tuned Successfully"));
}

TEST_F(DataTuningTest, OneTablesRebuildIsAllOrNothing) {
    makeIndex("OLD_BILL_IDX", "CUBILL", {QStringLiteral("BDATE")});
    const QStringList before = indexes("CUBILL");
    // The only other state allowed: the kept indexes plus the new standard one, without
    // OLD_BILL_IDX. Number 1 is free here, so the name is CUBILL_IDX1.
    QStringList after = kept("CUBILL");
    after << QStringLiteral("CUBILL_IDX1(BDATE,CLIENTID)");
    after.sort();
    // However far the child got, the sorted index list must equal one of the two given states. A
    // mixture, such as the old index gone and the new one not yet made, fails.
    expectAllOrNothing("tuning-cubill",
                       [this] {
                           QStringList now = indexes("CUBILL");
                           now.sort();
                           return now;
                       },
                       {[&] {
                            QStringList b = before;
                            b.sort();
                            return b;
                        }(),
                        after});
}

TEST_F(DataTuningTest, TheColourIsPreselectedAndSavedInEveryRow) {
    const QString table = this->table("COLOR");
    // Clears the rows already there, so that the two inserted below are the whole table and the
    // comparison of all rows is exact.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table));
    insert("COLOR", {{"CLR", QStringLiteral("&HEFFDD0")}, {"FLAG", QStringLiteral("Y")}});
    insert("COLOR", {{"CLR", QStringLiteral("&H123456")}, {"FLAG", QStringLiteral("N")}});
    {
        utilities::DataTuning window(session, declared);
        EXPECT_TRUE(window.Option[7]->isChecked());
        // The button of &H80000018, the code both rows must hold after saving.
        window.Option[14]->setChecked(true);
        window.Command3->click();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Color successfully updated"));
    }
    // The second row had the flag N and another colour; both now agree, so the save reaches rows
    // whatever their flag was.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLR, FLAG FROM %1").arg(table)),
              (QStringList{QStringLiteral("&H80000018|Y"), QStringLiteral("&H80000018|Y")}));
    // A stored code the palette does not hold: nothing is selected.
    db().execute(QStringLiteral("UPDATE %1 SET CLR = ?").arg(table), {QStringLiteral("&H123456")});
    // A second window is needed because the first was built before the stored code changed.
    utilities::DataTuning window(session, declared);
    for (QRadioButton* o : window.Option)
        EXPECT_FALSE(o->isChecked());
    // The system colours come from the palette in use.
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(colourOf(QStringLiteral("&H8000000F")), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(colourOf(QStringLiteral("&H80000018")), palette.color(QPalette::Active, QPalette::ToolTipBase));
    EXPECT_EQ(colourOf(QStringLiteral("&H80000016")), palette.color(QPalette::Active, QPalette::Midlight));
}

}  // namespace
