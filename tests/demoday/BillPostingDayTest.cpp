#include "DemoBillsTest.h"
#include "billing/BillType.h"
#include "billing/MissingPostings.h"

// The demo company's futures bills over two days, as the daily batch posts
// them: the daily bills of an ordinary day, then the daily and the expiry
// bills of the March expiry. Each bill is checked against the trades it
// is made of, each client's ledger line against his bill, and every bill's
// lines against each other.
namespace velto::test {
namespace {

using billing::BillType;

class BillPostingDayTest : public DemoBillsTest {
protected:
    // What a run writes, without the time it wrote it.
    QStringList books(const QDate& day) {
        return rows(QStringLiteral("SELECT BILLNO, GROSSAMT, BROK, NSETAX, STAMP, STAX, NETAMT FROM %1 WHERE BDATE = ? "
                                   "ORDER BY BILLNO")
                        .arg(table(tables::CUBILL)),
                    {day}) +
               rows(QStringLiteral("SELECT PARTY_CD, BILLNO, DEBIT, CREDIT, NARR FROM %1 WHERE TR_DATE = ? ORDER BY "
                                   "BILLNO, PARTY_CD, DEBIT, CREDIT")
                        .arg(table(tables::PARTYTRN)),
                    {day}) +
               rows(QStringLiteral(
                        "SELECT CLIENTCODE, BILLNO, SYMBOL, DEBIT, CREDIT FROM %1 WHERE VALUE_DATE = ? ORDER BY "
                        "BILLNO, CLIENTCODE, SYMBOL, EXPIRYDATE, DEBIT")
                        .arg(table(tables::CUSTOCKTRN)),
                    {day}) +
               rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, TRADESTATUS, TRN_QTY, TRADEPRICE FROM %1 WHERE "
                                   "TRADE_DATE = ? AND TRADESTATUS IN ('BF', 'CF', 'CL') ORDER BY 1, 2, 3")
                        .arg(table(tables::CUTRNMAST)),
                    {day});
    }
};

TEST_F(BillPostingDayTest, TwoDaysOfBillsBalanceToThePaisa) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    const demo::DemoDay first(21, kTrades, days[0]), second(21, kTrades, days[1]);  // the roads hold them
    {
        demo::DayRoad road = takeIn(first);
        const billing::BillRunResult r = road.postBills();
        ASSERT_EQ(r.end, billing::BillRunEnd::Committed) << r.message.text.toStdString();
        EXPECT_EQ(r.trialDifference, 0);
        ASSERT_NO_FATAL_FAILURE(expectBooked(days[0], BillType::DlyMtm));
    }
    demo::DayRoad road = takeIn(second);
    const billing::BillRunResult r = road.postBills();
    ASSERT_EQ(r.end, billing::BillRunEnd::Committed) << r.message.text.toStdString();
    ASSERT_EQ(count(tables::CUBILL, QStringLiteral("BDATE = ? AND BILLTYPE = 'DLYEXP'"), {days[1]}) > 0, true);
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyMtm));
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyExp));

    // The month expiring ends flat; every brought-forward position is the
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME FROM %1 WHERE TRADE_DATE = ? AND EXPIRYDATE = "
                                  "TRADE_DATE AND INSTRUMENT_TYPE LIKE 'FUT%' GROUP BY CLIENTCODE, SECURITYNAME "
                                  "HAVING SUM(TRN_QTY) <> 0")
                       .arg(table(tables::CUTRNMAST)),
                   {days[1]}),
              QStringList());
    // open one of the day before (options are not carried).
    for (const billing::MissingPostings::BfMismatch& m : billing::MissingPostings::bfMismatches(session, days[1]))
        EXPECT_FALSE(m.contract.startsWith(QLatin1String("FUT")))
            << m.client.toStdString() << " " << m.contract.toStdString();

    // Posted again, the day comes out the same.
    const QStringList once = books(days[1]);
    const billing::BillRunResult again = road.postBills();
    ASSERT_EQ(again.end, billing::BillRunEnd::Committed) << again.message.text.toStdString();
    EXPECT_EQ(books(days[1]), once);
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyMtm));
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyExp));
}

}  // namespace
}  // namespace velto::test
