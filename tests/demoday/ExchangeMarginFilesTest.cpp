/*
 * Checks the margin line writers against literal text, then imports generated files and compares
 * the stored margin rows with sums read straight from the same files. The fixture seeds the client
 * masters and writes the files before each test body runs, so a test only imports, counts and adds
 * up. Both sides of a comparison are whole paise, which keeps floating-point noise out. The field
 * numbers given to the file sums are comma positions counted from zero, so a changed layout must
 * be followed there too.
 */
#include "TestDatabase.h"
#include "demo/margins/MarginFiles.h"
#include "margin/MarginFileImport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

// The generated margin files of MCX-SX, USE and BSE: each line in its
// exchange's layout, and a generated day taken whole by the import, every
// code mapped, the firm's own lines to its PRO code.
namespace velto::test {
namespace {

const QDate kDay(2012, 3, 27);
const QString kPro = QStringLiteral("PRO01");
const QString kMember = QStringLiteral("12345");

// The MCX line derives one field that is not passed in: 1000.50 + 200.00 gives the 1200.50 before
// the 30.00. The other totals, such as 1250.25 and 840.00, go in as arguments and are written as
// given.
TEST(ExchangeMarginLines, EachLineInItsExchangesLayout) {
    const struct {
        QByteArray line, expected;
    } cases[] = {
        {demo::mcxMarginLine(
             {kDay, QStringLiteral("10451"), kMember, QStringLiteral("A0001"), 1000.5, 200, 30, 1230.5, 40}),
         "27MAR2012,10451,12345,C,A0001,1000.50,200.00,0.00,0.00,0.00,1200.50,30.00,1230.50,40.00"},
        {demo::useMarginLine({kDay, QStringLiteral("A0001"), 1000, 250.25, 150, 1250.25}),
         "27 MAR 2012,A0001,1000.00,250.25,150.00,0.00,0.00,1250.25"},
        {demo::bseMarginLine({kDay, QStringLiteral("A0001"), 600, 200, 40, 0, 840, 900}),
         "27-03-2012,A0001,600.00,200.00,40.00,0.00,840.00,900.00"},
        {demo::bseMemberLine({kDay, QStringLiteral("2864"), 600, 30, 200, 10, 900, 840}),
         "27-03-2012,2864,600.00,30.00,200.00,10.00,0.00,900.00,840.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected);
}

class ExchangeMarginFilesTest : public DatabaseTest {
protected:
    // Every code, the PRO code included, needs its master row and its BSE settings row before an
    // import, or it could come back among the missing codes. The number is padded to four digits,
    // so 7 becomes A0007.
    ExchangeMarginFilesTest() {
        for (int i = 0; i < 200; ++i)
            codes << QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'));
        for (const QString& code : codes + QStringList{kPro}) {
            insert(tables::CUPARTYMST, {{QStringLiteral("PAR_CODE"), code}, {QStringLiteral("PAR_NAME"), code}});
            insert(tables::CUPARTYMST_FIXES, {{QStringLiteral("PARTY_CD"), code},
                                              {QStringLiteral("EXCHANGE"), QStringLiteral("BSE")},
                                              {QStringLiteral("CPCODE"), code}});
        }
        // The MCX row must hold the same member number that the files are written with; the MCX
        // test expects the line coded 12345 to be stored under PRO01. As an UPDATE, this relies on
        // the row being there already.
        db().execute(QStringLiteral("UPDATE %1 SET NSETRDID = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {kMember, QStringLiteral("MCX")});
        files = demo::writeExchangeMarginFiles(folder.path(), 7, kDay, codes, {kMember, kPro});
    }

    // For BSE the second path carries the MG01 file, through the request's mg18Path. The function
    // returns void because ASSERT macros require it, and a failed ASSERT leaves this helper alone,
    // not the calling test.
    void import(const char* exchange, const QString& path, const QString& second = {}) {
        margin::MarginImportRequest r;
        r.exchange = QString::fromLatin1(exchange);
        r.tradeDate = kDay;
        r.proCode = kPro;
        r.mg13Path = path;
        r.mg18Path = second;
        r.batchMode = true;
        const margin::MarginImportResult result = margin::MarginFileImport(session).run(r);
        // With no messages the index is -1, for which value() gives a default-constructed message
        // instead of reading out of bounds.
        ASSERT_FALSE(result.failed) << result.messages.value(result.messages.size() - 1).text.toStdString();
        EXPECT_EQ(result.missingCodes, QStringList{});
    }

    // The sum over a file's lines of the fields named, in paise.
    static qint64 paiseIn(const QString& path, const QList<int>& fields) {
        // Each field is rounded to paise before it is added, so 1200.50 counts as exactly 120050.
        // A field that a line lacks reads as empty and adds 0.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        qint64 sum = 0;
        while (!file.atEnd()) {
            const QList<QByteArray> f = file.readLine().trimmed().split(',');
            for (const int field : fields)
                sum += std::llround(f.value(field).toDouble() * 100);
        }
        return sum;
    }

    // The margin of an exchange's rows of a kind, those of `more` alone.
    qint64 paiseOf(const char* exchange, const char* fileType, const QString& more = {},
                   const db::Params& params = {}) {
        // The text of `more` follows the two fixed conditions, so it must begin with AND, and its
        // values are bound after the exchange and file type. A sum over no rows is null and comes
        // out as 0.
        db::Params all{QString::fromLatin1(exchange), QString::fromLatin1(fileType)};
        all.append(params);
        return std::llround(value(QStringLiteral("SELECT SUM(MARGIN) FROM %1 WHERE EXCHANGE = ? AND FILETYPE = ? %2")
                                      .arg(table(tables::CUMARGIN), more),
                                  all)
                                .toDouble() *
                            100);
    }

    qint64 rowsOf(const char* exchange, const char* fileType) {
        return count(tables::CUMARGIN, QStringLiteral("EXCHANGE = ? AND FILETYPE = ?"),
                     {QString::fromLatin1(exchange), QString::fromLatin1(fileType)});
    }

    // The clients alone, without the PRO code, so the expected row counts add the firm's own lines
    // separately.
    QStringList codes;
    QTemporaryDir folder;
    demo::ExchangeMarginFiles files;
};

TEST_F(ExchangeMarginFilesTest, McxAndUseDaysImportWholeWithTheirMarginsAndOwnLines) {
    import("MCX", files.mcx);
    import("USE", files.use);
    for (const char* exchange : {"MCX", "USE"})
        EXPECT_EQ(rowsOf(exchange, "MG13"), codes.size() + 1) << exchange;
    // MCX-SX's margin is its total and the obligation; USE's the margin and the premium.
    EXPECT_EQ(paiseOf("MCX", "MG13"), paiseIn(files.mcx, {12, 13}));
    // Fields 4 and 7 of the sample USE line are 150.00 and 1250.25, a margin of 1400.25; fields 12
    // and 13 of the MCX one are 1230.50 and 40.00, making 1270.50.
    EXPECT_EQ(paiseOf("USE", "MG13"), paiseIn(files.use, {4, 7}));
    // Counts both exchanges together, 2 * 200 = 400. The two own lines drop out because their code
    // in the file differs from the PRO code they are stored under.
    EXPECT_EQ(count(tables::CUMARGIN, QStringLiteral("CLIENTCD = ACTUALCODE")), 2 * codes.size());
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, ACTUALCODE FROM %1 WHERE CLIENTCD = ? ORDER BY EXCHANGE")
                       .arg(table(tables::CUMARGIN)),
                   {kPro}),
              (QStringList{QStringLiteral("MCX|12345"), QStringLiteral("USE|OWN")}));
}

TEST_F(ExchangeMarginFilesTest, BseDayImportsWholeWithTheMembersOwnMargin) {
    import("BSE", files.bseMg13, files.bseMg01);
    EXPECT_EQ(rowsOf("BSE", "MG13"), codes.size() + 2);  // the PRO line and the member row
    // Division rounded up: 200 clients give (200 + 96) / 97 = 3 participants.
    const qint64 participants = (codes.size() + 96) / 97;
    EXPECT_EQ(rowsOf("BSE", "MG01"), participants);
    EXPECT_EQ(
        count(tables::CUMARGIN, QStringLiteral("FILETYPE = ? AND CLIENTCD = ACTUALCODE"), {QStringLiteral("MG01")}),
        participants);
    // The member's line is the clients' total and a margin of its own, which
    // its row keeps, under the PRO code.
    const QString member = QStringLiteral("2864");
    // In paise, so the member's own margin lies from 1,000.00 up to but not including 51,000.00
    // rupees.
    const qint64 own = paiseOf("BSE", "MG13", QStringLiteral("AND ACTUALCODE = ? AND CLIENTCD = ?"), {member, kPro});
    EXPECT_GE(own, 100000);
    EXPECT_LT(own, 5100000);
    // Field 6 is the 840.00 of the sample client line, not the 900.00 after it. The PRO line
    // belongs to this sum; only the member's row is left out.
    EXPECT_EQ(paiseOf("BSE", "MG13", QStringLiteral("AND ACTUALCODE <> ?"), {member}), paiseIn(files.bseMg13, {6}));
}

}  // namespace
}  // namespace velto::test
