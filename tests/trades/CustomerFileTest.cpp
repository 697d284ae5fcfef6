/*
 * Runs three kinds of customer trade file through the import and checks both the reported result
 * and the rows left in the NSE table for the fixture's day. Each test writes its lines to a file,
 * imports it, then imports the same file again to show that known trades are not staged twice. The
 * imports of one test share the database, so their order matters: later counts include rows staged
 * earlier. Refused files are tried last, against the rows already there.
 */
#include "OtherDayText.h"
#include "TradeFixture.h"

#include "trades/DayTable.h"

namespace velto::test {
namespace {

using trades::FileType;
using trades::TradeImportRun;

class CustomerFileTest : public TradeFixture {
protected:
    // Builds a new run for each call, so repeated trades can only be recognised from what is in
    // the database. The layoutB flag travels as userIdWiseTransfer, which selects the second
    // column layout of the Gej file.
    trades::TradeImportResult import(const QString& path, FileType type, bool layoutB = false) {
        trades::ImportParams p = params(path);
        p.fileType = type;
        p.userIdWiseTransfer = layoutB;
        return TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
    }
    // The condition goes into the query as SQL text, so "1 = 1" counts the whole day table,
    // whichever import staged the rows.
    qint64 staged(const QString& where) { return count(trades::tradeDayTable(QStringLiteral("NSE"), kDay), where); }
};

TEST_F(CustomerFileTest, ManualFileStagesFuturesOnceWithLotsFromTheContract) {
    // The lot size comes from this row: a quantity of 5 in the file becomes 5 x 1000 = 5000 in
    // TRN_QTY, while UNIT stays 5.
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"},
                                 {"CONTNAME", "FUTCURUSDINR26MAR2012"},
                                 {"INSTRUMENT_TYPE", "FUTCUR"},
                                 {"SYMBOL", "USDINR"},
                                 {"EXPIRYDATE", QDate(2012, 3, 26)},
                                 {"COMULTIPLIER", 1},
                                 {"MKTLOT", 1000}});
    // The second field gives the side, 1 for a buy and 2 for a sell. The SGX prefix is accepted in
    // capitals, and the empty last line is no trade.
    const QStringList lines{QStringLiteral("x,1,x,USDINR 26-MAR-2012,x,x,5,74.25"),
                            QStringLiteral("x,2,x,SGX USDINR 26-MAR-2012,x,x,5,74.25"),
                            QStringLiteral("x,1,x,USDINR 26-MAR-2012,x,x,5,74.25"), QString()};
    const QString path = writeLines(lines, QStringLiteral("manual.txt"));
    const auto first = import(path, FileType::EkvMnul);
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    EXPECT_EQ(first.procedure, QStringLiteral("ekvmnul"));
    EXPECT_EQ(first.reader->imported, 3);  // identical lines are as many trades
    // Both identical buys carry trade number 11111, so that number alone does not tell trades
    // apart.
    EXPECT_EQ(
        staged(QStringLiteral("TRADENO = 11111 AND SECURITYNAME = 'FUTCURUSDINR26MAR2012' AND UNIT = 5 "
                              "AND TRN_QTY = 5000 AND BUYSELLIND = 'B' AND TRADEPRICE = 74.25 AND MULTIPLIER = 1")),
        2);
    EXPECT_EQ(staged(QStringLiteral("UNIT = -5 AND BUYSELLIND = 'S' AND IMP_FLAG IS NULL")), 1);
    EXPECT_EQ(bookRows(), 0);  // staged, waiting
    // Duplicates are judged against earlier imports, not within one file: the twin lines both went
    // in above, yet now all three are rejected.
    const auto again = import(path, FileType::EkvMnul);
    EXPECT_EQ(again.reader->imported, 0);
    EXPECT_EQ(again.reader->rejected, 3);

    // Four of the five lines are malformed: too few fields, a lower-case sgx prefix, a quantity in
    // words and a five-digit quantity. They stop the whole file from being committed.
    const auto bad = import(writeLines({QStringLiteral("x,1,x,USDINR 26-MAR-2012,x,x,5,74.25"), QStringLiteral("x,1,x"),
                                        QStringLiteral("x,1,x,sgx USDINR 26-MAR-2012,x,x,5,74.25"),
                                        QStringLiteral("x,1,x,USDINR 26-MAR-2012,x,x,five,74.25"),
                                        QStringLiteral("x,1,x,USDINR 26-MAR-2012,x,x,12345,74.25")},
                                       QStringLiteral("manual-bad.txt")),
                            FileType::EkvMnul);
    EXPECT_FALSE(bad.committed);
    // Stops the test here if there is no reader, since the next check dereferences it.
    ASSERT_TRUE(bad.reader);
    EXPECT_EQ(bad.reader->badLines.count(), 4);
    EXPECT_EQ(staged(QStringLiteral("1 = 1")), 3);
}

TEST_F(CustomerFileTest, FillFileStagesUsdInrFillsOfTheCurrencySegmentOnly) {
    // Only the first two fills qualify. The others differ by contract, by the lower-case segment
    // name and by the blank account.
    const QStringList lines{
        QStringLiteral("Account,Type,Side,Market,a,b,Qty,Contract,Price,c,Filled,FillRef"),
        QStringLiteral("CL001,LMT,Buy,NSECDS,,,2,USDINR 28MAR12,51.25,,1001,5001"),
        QStringLiteral("CL002,LMT,Sell,NSECDS,,,3,USDINR 28MAR12,51.50,,1002,5002"),
        QStringLiteral("CL002,LMT,Sell,NSECDS,,,3,EURINR 28MAR12,68.50,,1003,5003"),
        QStringLiteral("CL002,LMT,Sell,nsecds,,,3,USDINR 28MAR12,51.50,,1004,5004"),
        QStringLiteral(",LMT,Sell,NSECDS,,,3,USDINR 28MAR12,51.50,,1005,5005"),
    };
    const QString path = writeLines(lines, QStringLiteral("fills.csv"));
    const auto first = import(path, FileType::Gej);
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    EXPECT_EQ(first.procedure, QStringLiteral("kelbrin"));
    EXPECT_EQ(first.reader->imported, 2);
    // The count in the message covers the EURINR fill alone; the lower-case segment and the blank
    // account are passed over without mention.
    EXPECT_EQ(first.message.text,
              QStringLiteral("File Successfully Imported\n\n1 fill(s) of other contracts than USDINR left out."));
    // A sell is stored with negative quantities, 3 lots giving -3000, and here its side is '2'
    // where the manual file stores 'S'.
    EXPECT_EQ(staged(QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000 AND UNIT = -3 AND BUYSELLIND = '2' "
                                    "AND SECURITYNAME = 'FUTCURUSDINR28MAR2012' AND MKT_TYPE = 'RL'")),
              1);
    const auto again = import(path, FileType::Gej);
    EXPECT_EQ(again.reader->imported, 0);
    // Only the two known fills count as rejected; lines that were filtered out do not.
    EXPECT_EQ(again.reader->rejected, 2);

    // Layout B: the expiry month first in field 14, the order id in field 1.
    const auto layoutB =
        import(writeLines({lines[0], QStringLiteral("CL001,7001,Buy,NSECDS,,,1,USDINR,51.25,,1,5009,,,03/28/2012")},
                          QStringLiteral("fills-b.csv")),
               FileType::Gej, true);
    // Fields count from zero, so 7001 is field 1 and the date is field 14. Its 28 can only be a
    // day, which fixes the month-first order.
    EXPECT_EQ(layoutB.reader->imported, 1);
    EXPECT_EQ(staged(QStringLiteral("ORDERNO = 7001 AND EXPIRYDATE IS NOT NULL AND CLIENTCODE = 'CL001'")), 1);
}

TEST_F(CustomerFileTest, DelimitedFileStagesSignedContractsAndRefusesAnotherDay) {
    // The client code is stored without its blanks and NSE-CDS becomes NSE. The three CL002 lines
    // together yield one trade.
    const QStringList lines{
        QStringLiteral(" CL001 ,26-03-2012,NSE-CDS,USDINR,FX,28-03-2012,a,b,S,4,51.25,c"),
        QStringLiteral("CL002,26-03-2012,NSE,USDINR,FX,28-03-2012,a,b,B,1,51.25,c"),
        QStringLiteral("CL002,26-03-2012,NSE,USDINR ,FX,28-03-2012,a,b,B,1,51.25,c"),
        QStringLiteral("CL002,26-03-2012,NSE,EURINR,FX,28-03-2012,a,b,B,1,51.25,c"),
    };
    const QString path = writeLines(lines, QStringLiteral("us.csv"));
    const auto first = import(path, FileType::Us);
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    EXPECT_EQ(first.procedure, QStringLiteral("qajimp"));
    EXPECT_EQ(first.message.text, QStringLiteral("SUCCESSFULL IMPORTED"));
    EXPECT_EQ(first.message.title, QStringLiteral("Message"));
    EXPECT_EQ(first.message.icon, ui::Icon::Information);
    EXPECT_EQ(first.reader->imported, 2);
    // The signed contracts are staged, so validation keeps the quantity.
    EXPECT_EQ(staged(QStringLiteral("CLIENTCODE = 'CL001' AND EXCHANGE = 'NSE' AND TRN_QTY = -4000 AND UNIT = -4 "
                                    "AND BUYSELLIND = '2' AND SECURITYNAME = 'FUTIDXUSDINR28MAR2012'")),
              1);
    const auto again = import(path, FileType::Us);
    EXPECT_EQ(again.reader->imported, 0);

    // One line of another day refuses the whole file. Quantity 9 occurs only on that line, so the
    // last count looks for exactly that trade.
    const QString late =
        writeLines({lines[1], QStringLiteral("CL001,27-03-2012,NSE,USDINR,FX,28-03-2012,a,b,B,9,51,c")},
                   QStringLiteral("us-late.csv"));
    const auto otherDay = import(late, FileType::Us);
    EXPECT_EQ(otherDay.message.text, test::otherDayShown(late));
    EXPECT_FALSE(otherDay.committed);
    EXPECT_EQ(staged(QStringLiteral("UNIT = 9")), 0);
}

}  // namespace
}  // namespace velto::test
