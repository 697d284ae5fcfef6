/*
 * Exports a day's margin rows to the upload file of an exchange and checks the bytes written, the
 * outcome and the questions asked. The fixture stores the member ids first; a test then inserts
 * rows, builds a request and calls exportFile, which answers the short-margin question with a
 * preset value and keeps its text in asked. That list and the RunResult tell whether a run was
 * done, refused or stopped by the user. Rows must be in the database before the export, and files
 * go to a temporary folder.
 */
#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/Parameters.h"
#include "margin/MarginUploadFile.h"

#include <QTemporaryDir>

namespace velto::margin {
namespace {

const QDate kDay(2024, 1, 5);

// The member ids the file names and the own-account flag of NSE read.
const std::pair<const char*, const char*> kMembers[] = {
    {"NSE", "04518"}, {"BSE", "2864"}, {"USE", "1234"}, {"MCX", "10345"}};

std::pair<QString, QVariant> amount(const char* column, double value) { return {QString::fromLatin1(column), value}; }

class MarginUploadFileTest : public test::DatabaseTest {
protected:
    // GoogleTest builds a new fixture for each test, so the ids are set before a test inserts its
    // rows. The UPDATE reaches only exchanges that already have a row in CUPARA.
    MarginUploadFileTest() {
        for (const auto& [exchange, member] : kMembers)
            db().execute(QStringLiteral("UPDATE %1 SET NSETRDID = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                         {QString::fromLatin1(member), QString::fromLatin1(exchange)});
    }

    // A margin row; amounts left out are NULL.
    void margin(const QString& exchange, const QString& code, const Values& amounts,
                const QString& fileType = QStringLiteral("MG13"), const QDate& day = kDay) {
        Values row{{QStringLiteral("WDATE"), day},
                   {QStringLiteral("EXCHANGE"), exchange},
                   {QStringLiteral("FILETYPE"), fileType},
                   {QStringLiteral("ACTUALCODE"), code},
                   {QStringLiteral("CLIENTCD"), code}};
        row.insert(row.end(), amounts.begin(), amounts.end());
        insert(tables::CUMARGIN, row);
    }

    // The example client of the exchange's layouts, the member's own
    // accounts by both rules, a negative deposit without the file's total,
    // and amounts whose decimal value rounds half away from zero.
    void seedDay(const QString& exchange) {
        margin(exchange, QStringLiteral("AB123"),
               {amount("MARGIN", 1500), amount("MTMVALUE", 250.5), amount("INITMARGIN", 1200), amount("SPLMGN1", 0),
                amount("MTMLOSS", 10), amount("TOTALMGN", 1510), amount("DEPOSITMARGIN", 2000),
                amount("NET_BUY_PREMIUM", 30.25), amount("DELVMGN", 5)});
        // Ends in the member id of NSE, 04518. The deposit equals the margin, 800 against 800,
        // which does not count as short.
        margin(exchange, QStringLiteral("ZZ04518"),
               {amount("MARGIN", 800), amount("MTMVALUE", 100), amount("INITMARGIN", 700), amount("SPLMGN1", 50),
                amount("TOTALMGN", 850), amount("DEPOSITMARGIN", 800)});
        margin(exchange, QStringLiteral("OWN"), {amount("TOTALMGN", 0)});
        // Deposit -500 lies below margin 1000, which raises the question; TOTALMGN stays NULL
        // here.
        margin(exchange, QStringLiteral("NEG1"),
               {amount("MARGIN", 1000), amount("MTMVALUE", 0), amount("INITMARGIN", 900), amount("DEPOSITMARGIN", -500),
                amount("MTMLOSS", 0), amount("DELVMGN", 0), amount("NET_BUY_PREMIUM", 0)});
        // As doubles, 2.675 and 1.005 lie slightly under the written decimal, so rounding the
        // binary value would give 2.67 and 1.00 where half away from zero gives 2.68 and 1.01. The
        // Ñ makes the byte comparison cover the text encoding too.
        margin(exchange, QString::fromUtf8("RÑD1"),
               {amount("MARGIN", 0.1), amount("MTMVALUE", 0.2), amount("INITMARGIN", 2.675), amount("SPLMGN1", 1.005),
                amount("MTMLOSS", -3.335)});
        // Not exported: another file type, another day.
        margin(exchange, QStringLiteral("MG12ROW"), {amount("MARGIN", 5)}, QStringLiteral("MG12"));
        margin(exchange, QStringLiteral("NEXTDAY"), {amount("MARGIN", 5)}, QStringLiteral("MG13"), kDay.addDays(1));
    }

    MarginUploadRequest request(const QString& exchange, bool newFormat, const QString& name) const {
        return {kDay, exchange, false, newFormat, folder.filePath(name)};
    }

    // Clears asked first, so its size counts the questions of the latest run alone. The callback
    // does not wait for a user: it records title and text joined by a colon and returns answer,
    // where false stands for No.
    RunResult exportFile(const MarginUploadRequest& r, bool answer = true) {
        asked.clear();
        return exportMarginUploadFile(session, r, [&](const ui::Message& question) {
            asked << question.title + QStringLiteral(": ") + question.text;
            return answer;
        });
    }

    QTemporaryDir folder;
    QStringList asked;
};

// One exchange and layout with its expected file. newFormat must agree with the folder in file,
// new or first, since the test builds that path from it and compares.
struct Golden {
    const char* exchange;
    bool newFormat;
    const char* file;  // under tests/data/margin/upload, named as the exchange names it
};

class UploadLayouts : public MarginUploadFileTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(UploadLayouts, WriteTheGoldenFileByteForByte) {
    const Golden g = GetParam();
    const QString exchange = QString::fromLatin1(g.exchange);
    seedDay(exchange);
    const QString name = marginUploadFileName(exchange, kDay, GetTradingMemberId(session, exchange));
    EXPECT_EQ(QStringLiteral("%1/%2").arg(g.newFormat ? "new" : "first", name), QString::fromLatin1(g.file));

    const RunResult result = exportFile(request(exchange, g.newFormat, name));
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(result.message.title, QStringLiteral("Message"));
    EXPECT_EQ(result.message.text, QStringLiteral("File Exported Successfully"));
    // seedDay inserts seven rows, of which the MG12 row and the one dated a day later are left
    // out.
    EXPECT_EQ(result.rows, 5);
    // The negative deposit is a short-margin case.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Validate: Short Margin Cases Exist! Do You Want to Continue ? ")});
    const QByteArray golden = test::read(test::dataFolder(QStringLiteral("margin/upload/") + QLatin1String(g.file)));
    // Without this an empty golden file would match an empty export and the comparison would prove
    // nothing.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(test::read(folder.filePath(name)), golden);
}

// USE appears with the first layout only, because its new format is refused.
INSTANTIATE_TEST_SUITE_P(Exchanges, UploadLayouts,
                         ::testing::Values(Golden{"NSE", false, "first/X_MRG_TM_05012024_01.csv"},
                                           Golden{"BSE", false, "first/BFX_MGTM2864.M01"},
                                           Golden{"USE", false, "first/MGTM_1234_20240105.M01"},
                                           Golden{"NSE", true, "new/X_MRG_TM_05012024_01.csv"},
                                           Golden{"BSE", true, "new/BFX_MGTM2864.M01"}));

// MCX-SX's day: the three examples of the last fields, the member's own
// account and a code shorter than the member id, a missing clearing member
// and total margin, a negative deposit, a row without a code.
TEST_F(MarginUploadFileTest, McxSxWritesBothLayoutsByteForByte) {
    const QString mcx = QStringLiteral("MCX");
    auto row = [&](const QVariant& code, const QVariant& cmid, double due, const QVariant& total, double deposit) {
        Values values{{QStringLiteral("CMID"), cmid}, {QStringLiteral("TMID"), QStringLiteral("TM01")},
                      amount("REGMGN", 700),          amount("SPLMGN", 200.5),
                      amount("SPLMGN1", 99),          amount("NET_BUY_PREMIUM", 30.25),
                      amount("MARGIN", due),          {QStringLiteral("TOTALMGN"), total},
                      amount("MTMLOSS", 50),          amount("DEPOSITMARGIN", deposit)};
        margin(mcx, code.toString(), values);
        // toString gives an empty string for a null code, so a code stored as '' is turned into a
        // real NULL afterwards.
        if (code.isNull())
            db().execute(
                QStringLiteral("UPDATE %1 SET ACTUALCODE = NULL WHERE ACTUALCODE = ''").arg(table(tables::CUMARGIN)));
    };
    for (const char* type : {"first", "new"}) {
        SCOPED_TRACE(type);
        const bool newFormat = QLatin1String(type) == QLatin1String("new");
        const QString name = marginUploadFileName(mcx, kDay, GetTradingMemberId(session, mcx));
        EXPECT_EQ(name, QStringLiteral("MSEI_MARGIN_20240105.M01"));
        {
            // Both transactions end without a commit. The second pass expects an empty file again,
            // so nothing inserted during the first may remain.
            db::Transaction scratch(db());
            const RunResult empty = exportFile(request(mcx, newFormat, name));
            EXPECT_EQ(empty.outcome, Outcome::Done);
            EXPECT_EQ(empty.message.text, QStringLiteral("File Exported Successfully"));
            EXPECT_EQ(test::read(folder.filePath(name)), QByteArray()) << "no MG13 row: an empty file";
        }
        db::Transaction scratch(db());
        // The first three rows set deposit against due and total: 900 is below both 1000 and 1200,
        // 1300 is above both, and in the third 1300 is above total 1200 but below due 1400.
        row(QStringLiteral("AB123"), QStringLiteral("CM01"), 1000, 1200, 900);
        row(QStringLiteral("AB124"), QStringLiteral("CM01"), 1000, 1200, 1300);
        row(QStringLiteral("AB125"), QStringLiteral("CM01"), 1400, 1200, 1300);
        row(QStringLiteral("ZZ10345"), QVariant(), 0, QVariant(), -500);
        // The row before ends in the whole member id 10345. This code is only the tail of the id,
        // so a comparison of endings must cope with a code of fewer characters.
        row(QStringLiteral("0345"), QStringLiteral("CM01"), 1000, QVariant(), 900);
        row(QVariant(), QStringLiteral("CM01"), 0, 0, 0);
        const RunResult result = exportFile(request(mcx, newFormat, name));
        EXPECT_EQ(result.rows, 6);
        const QByteArray golden = test::read(
            test::dataFolder(QStringLiteral("margin/upload/%1/MSEI_MARGIN_20240105.M01").arg(QLatin1String(type))));
        ASSERT_FALSE(golden.isEmpty());
        EXPECT_EQ(test::read(folder.filePath(name)), golden);
    }
}

TEST_F(MarginUploadFileTest, OnlyTheDeliveryAndTenderFilesShortOfMarginAskNothing) {
    // This covered MG13 row stays through all cases: it is exported each time and raises no
    // question itself.
    margin(QStringLiteral("NSE"), QStringLiteral("AB123"), {amount("MARGIN", 100), amount("DEPOSITMARGIN", 100)});
    const struct {
        QVariant fileType;
        bool asks;
    } cases[] = {{QStringLiteral("MG16"), false}, {QStringLiteral("MG17"), false}, {QStringLiteral("MG12"), true},
                 {QStringLiteral("MG18"), true},  {QStringLiteral("RS13"), true},  {QVariant(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileType.toString().toStdString());
        // Removes the row of the previous case, so that the question depends on the current file
        // type alone.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE ACTUALCODE = ?").arg(table(tables::CUMARGIN)),
                     {QStringLiteral("SHORT")});
        margin(QStringLiteral("NSE"), QStringLiteral("SHORT"), {amount("MARGIN", 100), amount("DEPOSITMARGIN", 99.99)},
               c.fileType.toString());
        const RunResult result = exportFile(request(QStringLiteral("NSE"), true, QStringLiteral("x.csv")));
        // The question looks at more file types than the export does: a short MG12 row, or one
        // without a type, raises it and yet is not written.
        EXPECT_EQ(asked.size(), c.asks ? 1 : 0);
        EXPECT_EQ(result.rows, 1);  // the MG13 row alone
    }
}

TEST_F(MarginUploadFileTest, NoToTheShortMarginQuestionLeavesTheFileAsItWas) {
    seedDay(QStringLiteral("NSE"));
    const MarginUploadRequest r = request(QStringLiteral("NSE"), false, QStringLiteral("X_MRG_TM_05012024_01.csv"));
    // An old file must be in place beforehand, or the test could not tell an untouched file from
    // one that was not written.
    test::write(r.path, "yesterday's file\r\n");
    const RunResult result = exportFile(r, false);
    EXPECT_EQ(result.outcome, Outcome::NotRun);
    EXPECT_TRUE(result.message.text.isEmpty());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(test::read(r.path), QByteArray("yesterday's file\r\n"));
}

TEST_F(MarginUploadFileTest, RefusalsWriteNothing) {
    seedDay(QStringLiteral("USE"));
    MarginUploadRequest r = request(QStringLiteral("USE"), true, QStringLiteral("MGTM_1234_20240105.M01"));
    RunResult result = exportFile(r);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.title, QStringLiteral("Validate"));
    EXPECT_EQ(result.message.text, QStringLiteral("New Format is not defined for USE"));

    // Back to the layout USE has, so the second refusal can come only from the missing date.
    r.newFormat = false;
    r.marginDate = {};
    result = exportFile(r);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, QStringLiteral("Margin Date is Missing!"));
    // The seeded day has a short case, so an empty list shows that the date was refused before the
    // question was put.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(test::entries(folder.path()).isEmpty());
}

TEST_F(MarginUploadFileTest, AFileThatCannotBeWrittenThrowsAndLeavesNothing) {
    seedDay(QStringLiteral("NSE"));
    const MarginUploadRequest r{kDay, QStringLiteral("NSE"), false, false,
                                folder.filePath(QStringLiteral("gone/x.csv"))};
    // The folder gone is not created, so the write fails, and that comes as an exception, not as a
    // RunResult. The default answer Yes lets the run get past the short-margin question to the
    // write.
    EXPECT_THROW(exportFile(r), files::FileError);
    EXPECT_TRUE(test::entries(folder.path()).isEmpty());
}

TEST_F(MarginUploadFileTest, InterestFuturesAreReadFromTheirOwnTable) {
    // The short case seeded in CUMARGIN would raise a question if that table were read, so the
    // empty asked below proves the switch of table.
    seedDay(QStringLiteral("NSE"));
    insert(tables::CUMARGIN_INTFUT, {{QStringLiteral("WDATE"), kDay},
                                     {QStringLiteral("EXCHANGE"), QStringLiteral("NSE")},
                                     {QStringLiteral("FILETYPE"), QStringLiteral("MG13")},
                                     {QStringLiteral("ACTUALCODE"), QStringLiteral("IRF1")},
                                     {QStringLiteral("MARGIN"), 75},
                                     {QStringLiteral("DEPOSITMARGIN"), 80}});
    MarginUploadRequest r = request(QStringLiteral("NSE"), false, QStringLiteral("irf.csv"));
    r.interestFutures = true;
    const RunResult result = exportFile(r);
    EXPECT_EQ(result.outcome, Outcome::Done);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(test::read(r.path), QByteArray("05-Jan-2024,IRF1,75.00,0.00,75.00,0.00,C,80.00\r\n"));
}

}  // namespace
}  // namespace velto::margin
