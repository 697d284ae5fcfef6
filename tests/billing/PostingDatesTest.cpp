#include "BillingTest.h"
#include "billing/PostingDates.h"

using namespace velto;
using namespace velto::billing;

namespace {

using PostingDatesTest = test::BillingTest;

// One rule for a single day, a range and the batch: the settlement after
// the MTM days, the expiry bills a working day after it, and the previous
// trading day (a special session counting as one, whatever HOLIDAY says).
TEST_F(PostingDatesTest, OneRuleForTheBillDatesAndThePreviousDay) {
    insert(tables::HOLIDAY, {{"HDATE", QDate(2022, 11, 14)}, {"EXCHANGE", exchange}});
    insert(tables::HOLIDAY, {{"HDATE", QDate(2024, 10, 7)}, {"EXCHANGE", QStringLiteral("BSE")}});
    struct Case {
        QDate trade;
        int mtmDays;
        QDate bill, expiryBill, previous;
    } cases[] = {
        // Thursday, a working Friday: the expiry bills the working day after,
        // past another exchange's holiday on Monday.
        {QDate(2024, 10, 3), 1, QDate(2024, 10, 4), QDate(2024, 10, 8), QDate(2024, 10, 2)},
        // Friday; another exchange's holiday on Monday stops the settlement.
        {QDate(2024, 10, 4), 1, QDate(2024, 10, 8), QDate(2024, 10, 9), QDate(2024, 10, 3)},
        // Settled on the day: the expiry bills too.
        {QDate(2024, 10, 4), 0, QDate(2024, 10, 4), QDate(2024, 10, 4), QDate(2024, 10, 3)},
        // The days after the special sessions, a Sunday and a holiday.
        {QDate(2023, 11, 13), 0, QDate(2023, 11, 13), QDate(2023, 11, 13), QDate(2023, 11, 12)},
        {QDate(2019, 10, 28), 0, QDate(2019, 10, 28), QDate(2019, 10, 28), QDate(2019, 10, 27)},
        {QDate(2022, 11, 15), 0, QDate(2022, 11, 15), QDate(2022, 11, 15), QDate(2022, 11, 14)},
        // Monday after an ordinary weekend.
        {QDate(2023, 11, 20), 0, QDate(2023, 11, 20), QDate(2023, 11, 20), QDate(2023, 11, 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trade.toString(Qt::ISODate).toStdString() + " MTM days " + std::to_string(c.mtmDays));
        parameters({{"MTMDAYS", c.mtmDays}});
        const PostingDates d = PostingDates::of(session, c.trade, exchange);
        EXPECT_EQ(d.billDate, c.bill);
        EXPECT_EQ(d.expiryBillDate, c.expiryBill);
        EXPECT_EQ(d.postingDate(BillType::DlyExp), c.expiryBill);
        EXPECT_EQ(d.previousDay, c.previous);
    }
}

}  // namespace
