#include "DemoBillsTest.h"
#include "accounts/TrialReport.h"

// The demo company's trial balance after a day on the batch's road: the bill
// runs balanced their entries over the ledger and the stock ledger, so with
// the stock ledger under its account the trial balance has no difference.
namespace velto::test {
namespace {

class TrialBalanceDayTest : public DemoBillsTest {};

TEST_F(TrialBalanceDayTest, AfterTheDaysBillsTheTrialBalanceBalances) {
    const demo::DemoDay day(21, kTrades);
    demo::DayRoad road(session, day, day.writeFiles(folder.filePath(QStringLiteral("files"))),
                       folder.filePath(QStringLiteral("work")));
    ASSERT_EQ(road.run(), QString());
    accounts::TrialRequest r;
    r.to = day.day();
    r.ignoreNil = false;  // the day's stock lines may net to nil
    const QList<accounts::TrialRow> rows = accounts::trialRows(session, r);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(accounts::trialDifference(rows), Paise{});
    EXPECT_GT(count(tables::CUSTOCKTRN), 0) << "the day's bills wrote stock lines";
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row.code == "STKDIF"; }));
}

}  // namespace
}  // namespace velto::test
