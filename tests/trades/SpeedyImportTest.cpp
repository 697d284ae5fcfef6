/*
 * Runs TradeImportRun from end to end on small NSE trade files and checks what reaches the day
 * table, the trade book and the contract master. A test writes its trades with writeFile, wraps
 * the path in params and passes answering as the user's reply. The run stages the file in the day
 * table, maps the clients, then books the trades with their mirrors. In the result, committed
 * tells whether the rows were kept, impFlag is expected after a failed load or a batch that could
 * not transfer, and reader holds the counts and logs of the load.
 */
#include "OtherDayText.h"
#include "TradeFixture.h"

#include "trades/DayTable.h"
#include "trades/TradeImportRun.h"

#include <QFileInfo>

namespace velto::test {
namespace {

using trades::TradeImportRun;

class SpeedyImportTest : public TradeFixture {};

TEST_F(SpeedyImportTest, ImportsStagesTransfersWithMirrorsAndBooksNothingTwice) {
    // The last two arguments are the side, false for a sale, and the number of lots; left out,
    // they give a purchase of 2 lots, 2000 units. This trade is a sale of 4 lots, booked below as
    // UNIT -4 and TRN_QTY -4000.
    auto yen = trade(3, QStringLiteral("CL001"), false, 4);
    yen.symbol = QStringLiteral("USDJPY");
    QList<demo::NseTradeLine> lines{trade(1, QStringLiteral("CL001")), trade(2, QStringLiteral("CL002"), false, 3),
                                    yen};
    // The rate of the day ends up as REF_PRICE on the cross pair's trade and on its mirror, which
    // is why that count below is 2.
    insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", "USDJPY"}, {"REF_RATE", 102.5}});
    const QString path = writeFile(lines);
    const auto result = TradeImportRun(session, trades::ImportPricing::none()).run(params(path), answering(true));
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_TRUE(result.committed);
    EXPECT_FALSE(result.impFlag);
    // The test stops here if reader or its validation is absent, since the lines below dereference
    // both.
    ASSERT_TRUE(result.reader && result.reader->validation);
    EXPECT_EQ(result.reader->imported, 3);
    EXPECT_EQ(result.reader->validation->outcome, trades::TransferOutcome::Transferred);
    EXPECT_EQ(bookRows(), 6);  // each trade and its mirror on the broker's account
    // CL002 sold 3 lots, so the mirror on the broker's account is a purchase of 3000.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'BROKER' AND TRN_QTY = 3000")), 1);
    EXPECT_EQ(count(tables::CUCONTRACTS, QStringLiteral("CONTNAME = 'FUTCURUSDINR28MAR2012' AND MKTLOT = 1000")), 1);
    // USDJPY's lot is 1000 by the contract master, not the 100000 of a fixed table.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("SYMBOL = 'USDJPY' AND TRN_QTY = -4000 AND UNIT = -4")), 1);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("SYMBOL = 'USDJPY' AND REF_PRICE = 102.5")), 2);

    // The same file again books nothing, USDJPY included; grown by three trades, it books three.
    const auto again = TradeImportRun(session, trades::ImportPricing::none()).run(params(path), answering(true));
    // Trades that are already known are counted as rejected.
    EXPECT_EQ(again.reader->imported, 0);
    EXPECT_EQ(again.reader->rejected, 3);
    EXPECT_EQ(bookRows(), 6);
    lines << trade(4, QStringLiteral("CL001")) << trade(5, QStringLiteral("CL002"))
          << trade(6, QStringLiteral("CL002"));
    // The grown file holds six trades. The first three are turned away again, and the three new
    // ones bring a mirror each, so the book goes from 6 to 12 rows.
    const auto more = TradeImportRun(session, trades::ImportPricing::none())
                          .run(params(writeFile(lines, QStringLiteral("grown.txt"))), answering(true));
    EXPECT_EQ(more.reader->imported, 3);
    EXPECT_EQ(more.reader->rejected, 3);
    EXPECT_EQ(bookRows(), 12);
}

TEST_F(SpeedyImportTest, CancelLeavesNothingOfTheRun) {
    const QString path = writeFile({trade(1, QStringLiteral("CL001"))});
    const auto result = TradeImportRun(session, trades::ImportPricing::none()).run(params(path), answering(false));
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.message.text, QStringLiteral("Trade Import is Cancelled!"));
    EXPECT_EQ(bookRows(), 0);
    // Cancel has to take back the staged rows and the new contracts too, not just the book. A
    // staged row left behind would make the next import of the file reject its trade as a repeat.
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("NSE"), kDay)), 0);
    EXPECT_EQ(count(tables::CUCONTRACTS), 0);
}

TEST_F(SpeedyImportTest, BlankClientCodeStagesWithoutTransferAndBatchFlagsIt) {
    const QString path = writeFile({trade(1, QStringLiteral("NOBODY"))});
    auto p = params(path);
    // A batch has nobody to ask, so the run below is given no reply.
    p.batchMode = true;
    const auto result = TradeImportRun(session, trades::ImportPricing::none()).run(p);
    // The run commits although nothing was transferred: the trade stays in the day table to wait
    // for its client, while impFlag reports that the import is incomplete.
    EXPECT_TRUE(result.committed);
    EXPECT_TRUE(result.impFlag);
    ASSERT_TRUE(result.reader && result.reader->validation);
    EXPECT_EQ(result.reader->validation->message, QStringLiteral("Blank Client Code Exist! Transfer is Cancelled"));
    // The tab behind the code is part of the entry.
    EXPECT_EQ(result.reader->validation->missing, QStringList{QStringLiteral("NOBODY\t")});
    EXPECT_EQ(bookRows(), 0);
}

// A trade left waiting for its client is mapped again by the next run, once
// the client is known, and goes into the books with that run's own trades.
TEST_F(SpeedyImportTest, ATradeLeftWaitingIsMappedAndBookedByTheNextRun) {
    auto p = params(writeFile({trade(1, QStringLiteral("NOBODY"))}));
    p.batchMode = true;
    ASSERT_TRUE(TradeImportRun(session, trades::ImportPricing::none()).run(p).committed);
    ASSERT_EQ(bookRows(), 0);
    insert(tables::CUPARTYMST, {{"PAR_CODE", "NOBODY"}, {"PAR_NAME", "Party NOBODY"}});
    const auto next = TradeImportRun(session, trades::ImportPricing::none())
                          .run(params(writeFile({trade(1, QStringLiteral("NOBODY")), trade(2, QStringLiteral("CL001"))},
                                                QStringLiteral("next.txt"))),
                               answering(true));
    ASSERT_TRUE(next.reader && next.reader->validation);
    EXPECT_EQ(next.reader->validation->outcome, trades::TransferOutcome::Transferred)
        << next.reader->validation->message.toStdString();
    // Trade 1 is rejected as already staged and only trade 2 is new. The book still gets 4 rows,
    // because the waiting trade 1 is transferred along with it: two trades and two mirrors.
    EXPECT_EQ(next.reader->imported, 1);
    EXPECT_EQ(next.reader->rejected, 1);
    EXPECT_EQ(bookRows(), 4);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADENO = 1 AND CLIENTCODE = 'NOBODY' AND TRN_QTY = 2000")), 1);
    // A NULL IMP_FLAG marks a row that still waits for its transfer, so none may be left.
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("NSE"), kDay), QStringLiteral("IMP_FLAG IS NULL")), 0);
}

// The firms that reverse by client code find the reverse code after the
// rows are staged and mapped; the trade book's mirror takes it.
TEST_F(SpeedyImportTest, ReverseCodesByClientReachTheMirrorsOfItsFirms) {
    // Only CL001 gets a reverse code. CL002 has none and shows that the mirror then falls back to
    // BROKER, whatever the company.
    insert(tables::CUBRANCHFILE, {{"EXCHANGE", "NSE"}, {"BRANCHCODE", "CL001"}, {"BROKERCODE", "RV1"}});
    // The company name in the session decides whether the reverse code counts. The first two names
    // use it; the third has the same data and must still mirror to BROKER.
    const struct {
        const char* company;
        const char* mirror;
    } cases[] = {{"K BLENTO CAPITAL", "RV1"}, {"PEQ FX", "RV1"}, {"ACME", "BROKER"}};
    qint64 no = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        session.vars.companyName = QString::fromLatin1(c.company);
        // Each company needs a new trade number, or its run would reject the trade as a repeat of
        // the one before. Adding 100 keeps the second trade apart: 1 and 101, 2 and 102, 3 and
        // 103.
        ++no;
        const auto result =
            TradeImportRun(session, trades::ImportPricing::none())
                .run(params(writeFile({trade(no, QStringLiteral("CL001")), trade(no + 100, QStringLiteral("CL002"))},
                                      QStringLiteral("rev%1.txt").arg(no))),
                     answering(true));
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADENO = ? AND CLIENTCODE = ? AND TRN_QTY = -2000"),
                        {no, QString::fromLatin1(c.mirror)}),
                  1);
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADENO = ? AND CLIENTCODE = 'BROKER' AND TRN_QTY = -2000"),
                        {no + 100}),
                  1);
        // The staged row keeps its own client's purchase of 2000 and is marked Y once transferred;
        // the reversed quantity is found in the book.
        EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("NSE"), kDay),
                        QStringLiteral("TRADENO = ? AND IMP_FLAG = 'Y' AND TRN_QTY = 2000"), {no}),
                  1);
    }
}

TEST_F(SpeedyImportTest, RejectedRecordAbortsWithTheLoaderLog) {
    // The user id has 19 characters where the loader takes 12. The line before it is valid, to
    // show that one bad record stops the whole file.
    auto bad = trade(2, QStringLiteral("CL001"));
    bad.userId = QStringLiteral("USERID-FAR-TOO-LONG");
    const QString path = writeFile({trade(1, QStringLiteral("CL001")), bad});
    const auto result = TradeImportRun(session, trades::ImportPricing::none()).run(params(path), answering(true));
    EXPECT_TRUE(result.impFlag);
    EXPECT_FALSE(result.committed);
    // The loader's rejection reaches the message: its line and column.
    EXPECT_TRUE(result.message.text.startsWith(QStringLiteral("import Aborted\n\n1 record(s) of the file ")))
        << result.message.text.toStdString();
    EXPECT_TRUE(result.message.text.contains(
        QStringLiteral("Line 2: field 11 USERID: \"USERID-FAR-TOO-LONG\" is longer than 12 characters")))
        << result.message.text.toStdString();
    ASSERT_TRUE(result.reader);
    ASSERT_EQ(result.reader->badLines.count(), 1);
    EXPECT_EQ(result.reader->badLines.kept().first().file, path);
    ASSERT_TRUE(result.reader);
    QFile log(result.reader->logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    EXPECT_TRUE(logText.contains("Total logical records rejected:")) << logText.constData();
    // simplified folds runs of blanks into one, so the count is found however the log pads its
    // columns.
    EXPECT_TRUE(logText.simplified().contains("Total logical records rejected: 1")) << logText.constData();
    // The refused record lands in trcu.bad beside the log, with the same text it had in the trade
    // file.
    QFile badFile(QFileInfo(result.reader->logPath).path() + QStringLiteral("/trcu.bad"));
    ASSERT_TRUE(badFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(badFile.readAll().trimmed(), demo::nseTradeLine(bad));
    // The valid first trade is not kept either, neither staged nor booked.
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("NSE"), kDay)), 0);
    EXPECT_EQ(bookRows(), 0);
}

TEST_F(SpeedyImportTest, RefusesAFileOfAnotherDayAndAMissingFile) {
    auto other = trade(1, QStringLiteral("CL001"));
    // Only the order time moves, to 9:00 of the next day; that alone makes it a file of another
    // day.
    other.orderTime = QDateTime(kDay.addDays(1), QTime(9, 0));
    const QString late = writeFile({other});
    const auto wrongDay = TradeImportRun(session, trades::ImportPricing::none()).run(params(late), answering(true));
    EXPECT_EQ(wrongDay.message.text, test::otherDayShown(late));
    EXPECT_FALSE(wrongDay.committed);
    // No reply is passed here, and the run still ends with its message and the flag set.
    const auto missing =
        TradeImportRun(session, trades::ImportPricing::none()).run(params(folder.filePath(QStringLiteral("none.txt"))));
    EXPECT_EQ(missing.message.text, QStringLiteral("Trade File is Missing or Invalid"));
    EXPECT_TRUE(missing.impFlag);
}

}  // namespace
}  // namespace velto::test
