#include "DemoBillsTest.h"

#include <cmath>

// The demo company's futures expiry bills with "Brokerage on Expiry" ticked,
// as the daily batch posts them: the close-out trades of the "LOT" scheme's
// clients carry the scheme's amount a lot, and each bill carries the
// brokerage of its trades.
namespace velto::test {
namespace {

using billing::BillRunEnd;
using billing::BillType;

class ExpiryBrokerageDayTest : public DemoBillsTest {};

TEST_F(ExpiryBrokerageDayTest, CloseOutsOfTheLotSchemeCarryItsAmountALot) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    const demo::DemoDay first(21, kTrades, days[0]), second(21, kTrades, days[1]);  // the roads hold them
    for (const demo::DemoDay* day : {&first, &second}) {
        demo::DayRoad road = takeIn(*day);
        const billing::BillRunResult futures = road.postBills();
        ASSERT_EQ(futures.end, BillRunEnd::Committed) << futures.message.text.toStdString();
    }
    QMap<QString, double> perLot;
    for (const demo::DemoClient& c : second.clients())
        if (c.scheme == QLatin1String("LOT"))
            perLot.insert(c.code, c.schemePerLot);
    ASSERT_FALSE(perLot.isEmpty());

    int charged = 0;
    db::Query q = db().query(
        QStringLiteral("SELECT t.CLIENTCODE, t.TRADESTATUS, t.TRN_QTY, (SELECT MAX(COALESCE(k.MKTLOT, 1)) FROM %1 k "
                       "WHERE k.CONTNAME = t.SECURITYNAME AND k.EXCHANGE = t.EXCHANGE), t.TRN_BROK, t.SECURITYNAME "
                       "FROM %2 t WHERE t.TRADE_DATE = ? AND t.TRADESTATUS = 'CL' AND "
                       "t.TRADEPRICE <> 0")
            .arg(table(tables::CUCONTRACTS), table(tables::CUTRNMAST)),
        {days[1]});
    while (q.next()) {
        const auto amount = perLot.constFind(q.text(0));
        if (amount == perLot.cend())
            continue;
        SCOPED_TRACE((q.text(0) + u' ' + q.text(5) + u' ' + q.text(1)).toStdString());
        ASSERT_FALSE(q.isNull(3)) << "the demo day's contracts are all listed";
        EXPECT_EQ(paise(q.number(4)), paise(std::fabs(q.number(2)) / q.number(3) * *amount));
        ++charged;
    }
    EXPECT_GT(charged, 0);
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyExp));
}

}  // namespace
}  // namespace velto::test
