#include "BillingTest.h"
#include "billing/BillSetup.h"
#include "billing/DayBills.h"
#include "billing/ScripRates.h"
#include "billing/WorkTables.h"

using namespace velto;
using namespace velto::billing;

namespace {

// A bill and its contract-wise detail are built from the day's trades
// grouped once: a contract's row adds up trades of both sides, of two
// multipliers, at a price of six decimals and at none, as trade by trade.
class TradeGroupsTest : public test::BillingTest {
protected:
    TradeGroupsTest() {
        prepareWorkTables(session);
        prepareScripRates(session);
        rate(QStringLiteral("TAX2"), QStringLiteral("ZZZZZZ"), {{"FIXAMT", "Y"}, {"TAXPER", 2}});
        client(QStringLiteral("C001"));
    }
    void build() {
        db::Transaction t(db());
        BuildBillsAll(session, BillSetup::load(session, day, exchange), {}, BillType::DlyMtm, day, false);
        t.commit();
    }
};

TEST_F(TradeGroupsTest, AContractsRowAddsUpTradesAsTheyCame) {
    // Amount prices 83.1235 (rounded to four decimals), 83.2, 83.25, 83.3, 0.
    trade({.price = 83.123456, .qty = 10, .tradeNo = 201});
    trade({.price = 83.2, .qty = 5, .brok = 2, .tradeNo = 202});
    trade({.price = 83.25, .qty = -4, .tradeNo = 201});  // the other side of the same trade number
    trade({.price = 83.3, .qty = 3, .multiplier = 100, .tradeNo = 203});
    trade({.price = 0, .qty = 1, .brok = 7, .tradeNo = 204});
    build();
    // Bought 831,235 + 416,000 + 24,990 + 0, sold 333,000; the average of
    // 939,225 over 15; four trade numbers at 2 each.
    EXPECT_EQ(rows(QStringLiteral("SELECT C_TRN_QTY, C_TRADEPRICE, GROSSAMT, BROK, TAX2, BUY_TURN, SALE_TURN FROM %1")
                       .arg(table(tables::SCRIPSUMCUR))),
              QStringList{QStringLiteral("15|62615|-939225|9|8|1272225|333000")});
    // The bill's turnover of its priced trades alone; its brokerage, as the
    // contract's row and the stock line carry it, of every trade.
    EXPECT_EQ(rows(QStringLiteral("SELECT GROSSAMT, TURNOVER, BROK FROM %1").arg(table(tables::CUBILL))),
              QStringList{QStringLiteral("-939225|1605225|9")});
}

TEST_F(TradeGroupsTest, ACrossPairsNetPriceIsInItsOwnCurrencyAndTakesTheReferenceRateWhole) {
    // EURUSD at 1.0850 and 83.25 rupees a dollar, with 0.25 rupees of
    // brokerage a unit, which the trade's net price holds in dollars
    // (0.003 a unit): 1.0880 x 83.25 = 90.576, against 90.32625 traded.
    trade({.symbol = QStringLiteral("EURUSD"),
           .price = 1.085,
           .qty = 1000,
           .multiplier = 1,
           .netPrice = 1.088,
           .refPrice = 83.25});
    trade({.symbol = QStringLiteral("USDINR"), .price = 83.2, .qty = 1000, .multiplier = 1, .netPrice = 83.2025});
    build();
    EXPECT_EQ(rows(QStringLiteral("SELECT C_SYMBOL, C_TRADEPRICE, C_NETPRICE FROM %1 ORDER BY C_SYMBOL")
                       .arg(table(tables::SCRIPSUMCUR))),
              (QStringList{QStringLiteral("EURUSD|90.33|90.58"), QStringLiteral("USDINR|83.2|83.2")}));
}

// The groups keep their amounts as doubles: 10 x 0.2675 is 2.675, which a
// double holds as 2.67499...; the detail and the bill round it, as every
// half paisa, away from zero on either engine.
TEST_F(TradeGroupsTest, HalfPaiseRoundAwayFromZeroWhateverTheirDoubles) {
    trade({.price = 0.2675, .qty = 10, .multiplier = 1});
    trade({.symbol = QStringLiteral("EURINR"), .price = 1.0005, .qty = -10, .multiplier = 1});  // 10.005
    build();
    EXPECT_EQ(rows(QStringLiteral("SELECT C_SYMBOL, GROSSAMT, BUY_TURN, SALE_TURN FROM %1 ORDER BY C_SYMBOL")
                       .arg(table(tables::SCRIPSUMCUR))),
              (QStringList{QStringLiteral("EURINR|10.01|0|10.01"), QStringLiteral("USDINR|-2.68|2.68|0")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT GROSSAMT FROM %1").arg(table(tables::CUBILL))), QStringList{"7.33"});
}

}  // namespace
