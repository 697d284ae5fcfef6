#include "DemoBillsTest.h"
#include "trades/editing/CfTradeFile.h"

// The positions the futures bills carry forward, written to the
// carried-forward file and read back: however often a file is read, the
// book holds each position once, for the next day to bring forward.
namespace velto::test {
namespace {

class CarriedForwardFileDayTest : public DemoBillsTest {
protected:
    // The day's carried-forward positions: client, contract, quantity, price.
    QStringList carried(const QDate& day) {
        return rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, SUM(TRN_QTY), MAX(TRADEPRICE), COUNT(*) FROM %1 "
                                   "WHERE TRADE_DATE = ? AND TRADESTATUS = 'CF' GROUP BY CLIENTCODE, SECURITYNAME "
                                   "ORDER BY CLIENTCODE, SECURITYNAME")
                        .arg(table(tables::CUTRNMAST)),
                    {day});
    }
};

TEST_F(CarriedForwardFileDayTest, TheFileReadTwiceBooksTheCarriedPositionsOnce) {
    const QDate day = demo::tradingDays(1, demo::DemoDay::kFirstDay)[0];
    // The road reads its day at every step: the day outlives it.
    const demo::DemoDay generated(21, kTrades, day);
    demo::DayRoad road = takeIn(generated);
    const billing::BillRunResult bills = road.postBills();
    ASSERT_EQ(bills.end, billing::BillRunEnd::Committed) << bills.message.text.toStdString();
    const QStringList posted = carried(day);
    ASSERT_FALSE(posted.isEmpty());

    const QString file = folder.filePath(QStringLiteral("AllClient.csv"));
    trades::CfTradeFile cf(session);
    ASSERT_EQ(cf.exportTrades({QStringLiteral("All"), day, file}).outcome, Outcome::Done);
    // Into the book that holds them: each line is the trade it was written from.
    const trades::CfImportResult back = cf.importTrades({{}, day, file});
    EXPECT_EQ(back.outcome, Outcome::Done) << back.message.text.toStdString();
    EXPECT_EQ(back.rows, 0);
    EXPECT_EQ(back.rejected, posted.size());
    EXPECT_EQ(carried(day), posted);

    // Into a book without them (another installation's), once however often.
    db().execute(
        QStringLiteral("DELETE FROM %1 WHERE TRADE_DATE = ? AND TRADESTATUS = 'CF'").arg(table(tables::CUTRNMAST)),
        {day});
    EXPECT_EQ(cf.importTrades({{}, day, file}).rows, posted.size());
    EXPECT_EQ(cf.importTrades({{}, day, file}).rows, 0);
    EXPECT_EQ(carried(day), posted);
}

}  // namespace
}  // namespace velto::test
