/*
 * Runs an interest calculation at 10% for three clients over 1 to 4 July 2024, then checks the
 * reports made from it. The fixture's constructor seeds the balances and calculates, so a test
 * only asks for reports. One test compares rendered text with stored files, the other reads the
 * rows directly.
 */
#include "DataCase.h"
#include "InterestFixture.h"
#include "accounts/interest/InterestReports.h"

using namespace velto;

namespace {

// Two branches: in Mumbai one client owes and one is owed more, so the
// branch's net balance is a credit; the other's client owes from the third.
class InterestReportsTest : public test::InterestFixture {
protected:
    InterestReportsTest() {
        insert(tables::BRANCHMST, {{"CODE", "MUM"}, {"NAME", "MUMBAI"}});
        client("R1", QStringLiteral("MUM"));
        client("R2", QStringLiteral("MUM"));
        client("R3");
        // A negative amount is owed by the client. MUM nets to -36500 + 40000 = 3500, a credit,
        // while R3 has no balance until 3 July.
        move("R1", QDate(2024, 6, 28), -36500);
        move("R2", QDate(2024, 6, 28), 40000);
        move("R3", QDate(2024, 7, 3), -73000);
        accounts::InterestRequest r = july();
        r.to = QDate(2024, 7, 4);
        r.rate = 10;
        calculate(r);
    }
    QString text(accounts::InterestForm form, const QString& rate) {
        return accounts::interestReport(session, form, QStringLiteral("01-07-2024"), QStringLiteral("04-07-2024"), rate)
            ->text(accounts::kInterestText);
    }
};

TEST_F(InterestReportsTest, TheThreeFormsOfTheLastCalculation) {
    const test::DataCase files("accounts/interest/reports");
    files.expectText("detail.txt", text(accounts::InterestForm::Detail, QStringLiteral("10")));
    files.expectText("summary.txt", text(accounts::InterestForm::Summary, QStringLiteral("10")));
    files.expectText("consolidated-12.5.txt", text(accounts::InterestForm::Consolidated, QStringLiteral("12.5%")));
    files.expectText("consolidated-no-rate.txt", text(accounts::InterestForm::Consolidated, QString()));
}

TEST_F(InterestReportsTest, ConsolidatedInterestIsOnTheBranchsNetDebitAtTheScreensRate) {
    const report::ReportData data =
        accounts::interestReportRows(session, accounts::InterestForm::Consolidated, 12.5).collect();
    ASSERT_EQ(data.rows.size(), 8u) << "two branches, four days, zero balances included";
    // R3's days come to -73000 * 12.5 / 100 / 365 = -25 each, although the calculation ran at 10%:
    // this form applies the rate passed to it.
    for (const QVariantList& row : data.rows) {
        if (row[0].toString() == QLatin1String("MUM")) {
            EXPECT_EQ(row[4].toDouble(), 0) << "a net credit of the branch: no interest";
        } else if (row[1].toDate() >= QDate(2024, 7, 3)) {
            EXPECT_DOUBLE_EQ(row[4].toDouble(), -73000 * 12.5 / 100 / 365);
        }
    }
    // R1 and R2 have a balance on four days each and R3 on two: 4 + 4 + 2 = 10 rows.
    const report::ReportData detail =
        accounts::interestReportRows(session, accounts::InterestForm::Detail, 0).collect();
    EXPECT_EQ(detail.rows.size(), 10u) << "R3's days without a balance are left out";
}

}  // namespace
