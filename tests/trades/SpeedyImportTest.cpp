#include "TradeFixture.h"

#include "trades/DayTable.h"
#include "trades/TradeImportRun.h"

#include "platform/db/Identifier.h"

namespace velto::test {
namespace {

using trades::ImportQuestions;
using trades::TradeImportRun;

ImportQuestions answering(bool ok) {
    return {[ok] { return ok; }, [ok](const trades::ValidationResult&) { return ok; }};
}

class SpeedyImportTest : public TradeFixture {};

TEST_F(SpeedyImportTest, ImportsStagesTransfersWithMirrorsAndBooksNothingTwice) {
    const QString path = writeFile({trade(1, QStringLiteral("CL001")), trade(2, QStringLiteral("CL002"), false, 3)});
    const auto result = TradeImportRun(session).run(params(path), answering(true));
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_TRUE(result.committed);
    EXPECT_FALSE(result.impFlag);
    ASSERT_TRUE(result.reader && result.reader->validation);
    EXPECT_EQ(result.reader->imported, 2);
    EXPECT_EQ(result.reader->validation->outcome, trades::TransferOutcome::Transferred);
    EXPECT_EQ(bookRows(), 4);  // each trade and its mirror on the broker's account
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CLIENTCODE = 'BROKER' AND TRN_QTY = 3000")
                        .arg(session.table(tables::CUTRNMAST))),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CONTNAME = 'FUTCURUSDINR28MAR2012' AND MKTLOT = 1000")
                        .arg(session.table(tables::CUCONTRACTS))),
              1);

    // The same file again books nothing; a file grown by a trade books it.
    const QString grown = writeFile({trade(1, QStringLiteral("CL001")), trade(2, QStringLiteral("CL002"), false, 3),
                                     trade(3, QStringLiteral("CL001"))},
                                    QStringLiteral("grown.txt"));
    const auto again = TradeImportRun(session).run(params(path), answering(true));
    EXPECT_EQ(again.reader->rejected, 2);
    EXPECT_EQ(bookRows(), 4);
    const auto more = TradeImportRun(session).run(params(grown), answering(true));
    EXPECT_EQ(more.reader->imported, 1);
    EXPECT_EQ(more.reader->rejected, 2);
    EXPECT_EQ(bookRows(), 6);
}

TEST_F(SpeedyImportTest, CancelLeavesNothingOfTheRun) {
    const QString path = writeFile({trade(1, QStringLiteral("CL001"))});
    const auto result = TradeImportRun(session).run(params(path), answering(false));
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.message.text, QStringLiteral("Trade Import is Cancelled!"));
    EXPECT_EQ(bookRows(), 0);
    const QString day = db::qualified(session.user, trades::tradeDayTable(QStringLiteral("NSE"), kDay));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(day)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(session.table(tables::CUCONTRACTS))), 0);
}

TEST_F(SpeedyImportTest, BlankClientCodeStagesWithoutTransferAndBatchFlagsIt) {
    const QString path = writeFile({trade(1, QStringLiteral("NOBODY"))});
    auto p = params(path);
    p.batchMode = true;
    const auto result = TradeImportRun(session).run(p);
    EXPECT_TRUE(result.committed);
    EXPECT_TRUE(result.impFlag);
    ASSERT_TRUE(result.reader && result.reader->validation);
    EXPECT_EQ(result.reader->validation->message, QStringLiteral("Blank Client Code Exist! Transfer is Cancelled"));
    EXPECT_EQ(result.reader->validation->missing, QStringList{QStringLiteral("NOBODY\t")});
    EXPECT_EQ(bookRows(), 0);
}

TEST_F(SpeedyImportTest, RejectedRecordAbortsWithTheLoaderLog) {
    auto bad = trade(2, QStringLiteral("CL001"));
    bad.userId = QStringLiteral("USERID-FAR-TOO-LONG");
    const QString path = writeFile({trade(1, QStringLiteral("CL001")), bad});
    const auto result = TradeImportRun(session).run(params(path), answering(true));
    EXPECT_TRUE(result.impFlag);
    EXPECT_EQ(result.message.text, QStringLiteral("import Aborted"));
    ASSERT_TRUE(result.reader);
    QFile log(result.reader->logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Total logical records rejected:"));
    EXPECT_EQ(bookRows(), 0);
}

TEST_F(SpeedyImportTest, RefusesAFileOfAnotherDayAndAMissingFile) {
    auto other = trade(1, QStringLiteral("CL001"));
    other.orderTime = QDateTime(kDay.addDays(1), QTime(9, 0));
    const auto wrongDay = TradeImportRun(session).run(params(writeFile({other})), answering(true));
    EXPECT_EQ(wrongDay.message.text, QStringLiteral("File Doesn't belong to given date"));
    EXPECT_FALSE(wrongDay.committed);
    const auto missing = TradeImportRun(session).run(params(folder.filePath(QStringLiteral("none.txt"))));
    EXPECT_EQ(missing.message.text, QStringLiteral("Trade File is Missing or Invalid"));
    EXPECT_TRUE(missing.impFlag);
}

}  // namespace
}  // namespace velto::test
