/*
 * Runs one generated day through every stage with a single call, then reads the resulting ledger
 * in three ways: by direct queries, through the balance sheet and through the profit and loss. The
 * direct queries give figures that the two reports must agree with.
 */
#include "DemoBillsTest.h"
#include "accounts/FinalAccounts.h"

// The demo company's books after a whole day on the batch's road: every
// account the day posts to has its account-master row, so the balance sheet
// balances and the profit and loss carries the day's brokerage.
namespace velto::test {
namespace {

class FinalAccountsDayTest : public DemoBillsTest {};

TEST_F(FinalAccountsDayTest, AfterTheDayTheSheetBalancesAndTheProfitIsTheDaysBrokerage) {
    const demo::DemoDay day(21, kTrades);
    demo::DayRoad road(session, day, day.writeFiles(folder.filePath(QStringLiteral("files"))),
                       folder.filePath(QStringLiteral("work")));
    // An empty string is the expected result; any other text is printed and ends the test, as the
    // figures below need the posted day.
    ASSERT_EQ(road.run(), QString());

    // Lists the ledger codes without a master row instead of counting them, so a failure names the
    // accounts.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT p.PARTY_CD FROM %1 p WHERE NOT EXISTS (SELECT 1 FROM %2 m "
                                  "WHERE m.PAR_CODE = p.PARTY_CD) ORDER BY p.PARTY_CD")
                       .arg(table(tables::PARTYTRN), table(tables::CUPARTYMST))),
              QStringList());
    const accounts::BalanceSheetGrid sheet = accounts::balanceSheetGrid(session, {QDate(), day.day()});
    EXPECT_FALSE(sheet.difference.has_value()) << sheet.difference.value_or(Paise{}).text().toStdString();
    EXPECT_EQ(sheet.liabilities, sheet.assets);
    EXPECT_GT(sheet.liabilities, Paise{}) << "a sheet of nothing balances too";

    // The alias handed to balancePaiseSql must match the one in the FROM clause.
    const Paise brokerage{
        db().scalar(QStringLiteral("SELECT %1 FROM %2 p WHERE p.PARTY_CD = ?")
                        .arg(balancePaiseSql(db().dialect(), QStringLiteral("p")), table(tables::PARTYTRN)),
                    {QStringLiteral("BROKERAGE")})
            .toLongLong()};
    EXPECT_GT(brokerage, Paise{});
    QStringList revenue;
    // Rows are flattened to text with the amount rounded through Paise, so 1234.5 reads "1234.50"
    // and can be matched exactly against the ledger's figure.
    accounts::profitLossRows(session, QStringLiteral("All"), day.day()).open([&](const QVariantList& row) {
        revenue << row.at(0).toString() + u'|' + row.at(1).toString() + u'|' +
                       QString::number(Paise::fromAmount(row.at(2).toDouble()).amount(), 'f', 2);
    });
    EXPECT_TRUE(
        revenue.contains(QStringLiteral("Revenue|Brokerage Income|") + QString::number(brokerage.amount(), 'f', 2)))
        << revenue.join(u'\n').toStdString();
    EXPECT_EQ(accounts::profitLossResult(session, QStringLiteral("All"), day.day()), sheet.profitLoss);
    // At least, not equal: other income may add to the profit.
    EXPECT_GE(sheet.profitLoss, brokerage) << "the day's brokerage is in the profit";
}

}  // namespace
}  // namespace velto::test
