#include "DemoBillsTest.h"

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
    EXPECT_GT(expectExpiryBrokerage(second, {QStringLiteral("CL")}), 0);
    ASSERT_NO_FATAL_FAILURE(expectBooked(days[1], BillType::DlyExp));
}

}  // namespace
}  // namespace velto::test
