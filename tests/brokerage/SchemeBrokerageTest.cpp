/*
 * Stores charges and trades in the fixture's tables, runs the scheme engine over one day and reads
 * the brokerage and marks back from the trades. The tests share the tables of their fixture, so a
 * second run in the same test starts from what the first one wrote, and several tests depend on
 * that. Each expected amount can come from one rule only: a trade the engine leaves alone still
 * shows the 9.99 it was stored with. The last test needs no database and calls the order formula
 * directly.
 */
#include "SchemeFixture.h"
#include "brokerage/OrderBrokerage.h"
#include "brokerage/SchemeBrokerage.h"

using namespace velto;
using namespace velto::test;
using brokerage::AdhocRate;

namespace {

class SchemeBrokerageTest : public SchemeFixture {
protected:
    // A new engine is built and prepared for every run, so whatever one run passes on to the next
    // goes through the session and its tables. The exchange is fixed to NSE and both ends of the
    // range are kDay; an empty client leaves the run open to all clients.
    brokerage::SchemeResult run(const QString& client = {}) {
        brokerage::SchemeBrokerage engine(session);
        engine.prepare();
        return engine.run({QStringLiteral("NSE"), kDay, kDay, client});
    }
};

TEST_F(SchemeBrokerageTest, LotBrokerageIsTheClientsOwnAmountPerLotElseEveryClientsElseNothing) {
    charge({QStringLiteral("LOT1"), QStringLiteral("LOT"), 50});
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("LOT"), 40});
    // A sale of 3000 at 1000 a lot is 3 lots: 3 x 50 = 150 for LOT1 by its own row, and 3 x 40 =
    // 120 for LOT2, which falls back to the ZZZZZZ row. The minus sign of the quantity does not
    // reach the brokerage.
    trade({1, QStringLiteral("LOT1"), -3000});
    trade({2, QStringLiteral("LOT2"), -3000});
    const auto result = run();
    EXPECT_TRUE(result.lotCalculated());
    EXPECT_DOUBLE_EQ(brokerage(1), 150);
    EXPECT_DOUBLE_EQ(brokerage(2), 120);
    EXPECT_EQ(marks(1), QStringLiteral("Y|~"));

    // Without any charge row the trade is still priced: its 150 from the first run must go to 0
    // and the mark stay Y, rather than the old amount being kept.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::FIXBROKMAST)));
    run();
    EXPECT_DOUBLE_EQ(brokerage(1), 0);
    EXPECT_EQ(marks(1), QStringLiteral("Y|~"));
}

TEST_F(SchemeBrokerageTest, OfSeveralRowsTheLatestStartThenTheOneStoredLastApplies) {
    // The rows are told apart by amount. The start of 2000 loses to the two of 2024, and of those
    // the row inserted last wins. The trade is exactly one lot, so the brokerage equals the amount
    // of the row chosen, 30.
    charge({QStringLiteral("LOT1"), QStringLiteral("LOT"), 10, {}, {}, QStringLiteral("Value"), {}, QDate(2000, 1, 1)});
    charge({QStringLiteral("LOT1"), QStringLiteral("LOT"), 20, {}, {}, QStringLiteral("Value"), {}, QDate(2024, 1, 1)});
    charge({QStringLiteral("LOT1"), QStringLiteral("LOT"), 30, {}, {}, QStringLiteral("Unit"), {}, QDate(2024, 1, 1)});
    trade({1, QStringLiteral("LOT1"), 1000});
    run();
    EXPECT_DOUBLE_EQ(brokerage(1), 30);
}

TEST_F(SchemeBrokerageTest, PostedTradesClientsOffTheirSchemeAndPositionTradesAreLeftAsTheyWere) {
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("LOT"), 40});
    // Each of the first four trades is kept out by one reason alone: posted, status BF, a client
    // whose introduction date is the next day, a client on no scheme. Trade 5 has none of these
    // and shows that the pass did run, at 1 lot x 40.
    trade({1, QStringLiteral("LOT1"), 1000, 74.5, 0, kFuture, 0, {}, {}, QStringLiteral("Y")});
    trade({2, QStringLiteral("LOT1"), 1000, 74.5, 0, kFuture, 0, {}, QStringLiteral("BF")});
    trade({3, QStringLiteral("LATE"), 1000});  // on the scheme only from tomorrow
    trade({4, QStringLiteral("PLAIN"), 1000});
    trade({5, QStringLiteral("LOT1"), 1000});
    run();
    for (qint64 serial : {1, 2, 3, 4}) {
        EXPECT_DOUBLE_EQ(brokerage(serial), 9.99) << serial;
        EXPECT_EQ(marks(serial), QStringLiteral("~|~")) << serial;
    }
    EXPECT_DOUBLE_EQ(brokerage(5), 40);
}

TEST_F(SchemeBrokerageTest, TheSelectiveClientNarrowsThePassesButNotTheCheckList) {
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("LOT"), 40});
    trade({1, QStringLiteral("LOT1"), 1000});
    trade({2, QStringLiteral("LOT2"), 1000});
    const auto result = run(QStringLiteral("LOT2"));
    EXPECT_DOUBLE_EQ(brokerage(1), 9.99);
    EXPECT_DOUBLE_EQ(brokerage(2), 40);
    // LOT1 was outside this run, yet its trade has no brokerage, so the result still reports
    // unpriced trades and the list names LOT1. LOT2 is gone from the list because the run has just
    // priced it.
    EXPECT_TRUE(result.unpriced);
    EXPECT_EQ(rows(result.checkList.sql, result.checkList.params), QStringList{"LOT1|Brokerage Not Defined"});
}

TEST_F(SchemeBrokerageTest, AContractMissingOnTheExchangeStopsTheLotPassOnlyAndOnceWhileOtherExchangesDoNot) {
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("LOT"), 40});
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("OB"), 20});
    contract(QStringLiteral("FUTCUREURINR26APR2024"), QVariant(), QStringLiteral("BSE"));  // no lot, other exchange
    trade({1, QStringLiteral("LOT1"), 1000});
    trade({2, QStringLiteral("OB1"), 1000});
    EXPECT_TRUE(run().lotCalculated());
    EXPECT_DOUBLE_EQ(brokerage(1), 40);

    // PLAIN is on no scheme, but its trade in a contract without a master row is enough to refuse
    // the lot pass for the whole exchange. The order pass goes on: OB1's order has no rate, so it
    // pays the fixed 20.
    trade({3, QStringLiteral("PLAIN"), 1000, 74.5, 0, QStringLiteral("FUTCURGBPINR26APR2024")});
    auto result = run();
    EXPECT_EQ(result.lotRefusal, QStringLiteral("Contracts Missing in Contracts Master! Import Contract Master"));
    EXPECT_EQ(result.lotRefusalTitle, QStringLiteral("Validate"));
    EXPECT_EQ(result.orders, 1);
    EXPECT_DOUBLE_EQ(brokerage(2), 20);

    // Once the contract exists with a lot of 0, the refusal changes to the other text and title. A
    // missing contract and a missing lot size are separate cases that the caller can tell apart.
    contract(QStringLiteral("FUTCURGBPINR26APR2024"), 0);
    result = run();
    EXPECT_EQ(result.lotRefusal, QStringLiteral("Lot Size not Defined for Some Contracts!"));
    EXPECT_EQ(result.lotRefusalTitle, QStringLiteral("Confirm"));
}

TEST_F(SchemeBrokerageTest, OneTradeOfAnOrderCarriesItsBrokerageTheLowestSerial) {
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("OB"), 20, 0.01, 0.02, QStringLiteral("Value"),
            QStringLiteral("Higher")});
    // Serial 12 is inserted first, so that carrying the amount on the lowest serial cannot be
    // mistaken for carrying it on the first row stored. Even on the turnover of both trades,
    // 149,000 x 0.01 % = 14.90 stays below 20, and "Higher" takes the 20. The other trade gets 0
    // but is marked priced too, which keeps it off the check list.
    trade({12, QStringLiteral("OB1"), 1000, 74.5, 7});
    trade({11, QStringLiteral("OB1"), 1000, 74.5, 7});
    const auto result = run();
    EXPECT_EQ(result.orders, 1);
    EXPECT_DOUBLE_EQ(brokerage(11), 20);
    EXPECT_DOUBLE_EQ(brokerage(12), 0);
    EXPECT_EQ(marks(12), QStringLiteral("Y|~"));
}

TEST_F(SchemeBrokerageTest, AnOptionsTurnoverTakesTheStrikeAndTheOptionsRate) {
    // The figures separate the possible mistakes: the futures rate of 0.5 % would give 750, so
    // "Lower" would take the fixed 100, and a turnover without the strike would be only 500,
    // giving 0.05.
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("OB"), 100, 0.5, 0.01, QStringLiteral("Value"),
            QStringLiteral("Lower")});
    trade({1, QStringLiteral("OB1"), 2000, 0.25, 0, kOption, 74.75});
    run();
    EXPECT_DOUBLE_EQ(brokerage(1), 15);  // 2000 x 75.00 x 0.01 %
}

TEST_F(SchemeBrokerageTest, AnOrderWithoutAPriceStaysUnpricedForTheCheckList) {
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("OB"), 20, 0.01});
    // One trade without a price holds back its whole order: trade 2 has a price but shares order
    // 5, so it stays unmarked as well. The two trades make a single line in the check list.
    trade({1, QStringLiteral("OB1"), 1000, QVariant(), 5});
    trade({2, QStringLiteral("OB1"), 1000, 74.5, 5});
    const auto result = run();
    EXPECT_EQ(result.orders, 0);
    EXPECT_EQ(marks(1), QStringLiteral("~|~"));
    EXPECT_EQ(marks(2), QStringLiteral("~|~"));
    EXPECT_EQ(rows(result.checkList.sql, result.checkList.params), QStringList{"OB1|Brokerage Not Defined"});
}

TEST_F(SchemeBrokerageTest, ACallAndTradeOrderPaysItsChargeOnceOverTwoRunsUnlessTheExchangePostsIt) {
    insert(tables::CALL_TRADE_MST, {{"EXCHANGE", QStringLiteral("NSE")},
                                    {"CTCLID", QStringLiteral("T1")},
                                    {"SLBFROM", QDate(2024, 1, 1)},
                                    {"SLBTO", QDate(2024, 12, 31)},
                                    {"AMT", 25}});
    // Both windows cover kDay for the same terminal, so a plain join would find the charge twice.
    // The order must still pay 25 once: 9.99 + 25 = 34.99, not 59.99.
    insert(tables::CALL_TRADE_MST, {{"EXCHANGE", QStringLiteral("NSE")},
                                    {"CTCLID", QStringLiteral("T1")},
                                    {"SLBFROM", QDate(2024, 4, 1)},
                                    {"SLBTO", QDate(2024, 4, 30)},
                                    {"AMT", 25}});
    charge({QStringLiteral("ZZZZZZ"), QStringLiteral("OB"), 20});
    trade({1, QStringLiteral("PLAIN"), 1000, 74.5, 9, kFuture, 0, QStringLiteral("T1")});
    trade({2, QStringLiteral("PLAIN"), 1000, 74.5, 9, kFuture, 0, QStringLiteral("T1")});
    trade({3, QStringLiteral("OB1"), 1000, 74.5, 8, kFuture, 0, QStringLiteral("T1")});
    // The second pass runs over trades that already carry the charge. PLAIN's order is not priced
    // anew, so its mark C has to stop a second 25. OB1's order is reset to 20 by its own pricing
    // and needs the charge again, 20 + 25 = 45. That is why the count of charged orders falls from
    // 2 to 1 while the amounts stay the same.
    for (int pass = 0; pass < 2; ++pass) {
        const auto result = run();
        EXPECT_DOUBLE_EQ(brokerage(1), 34.99) << pass;  // 9.99 as it was, and the charge once
        EXPECT_EQ(marks(1), QStringLiteral("Y|C")) << pass;
        EXPECT_DOUBLE_EQ(brokerage(2), 9.99) << pass;
        EXPECT_DOUBLE_EQ(brokerage(3), 45) << pass;  // the order's 20 anew, then its charge
        EXPECT_EQ(result.chargedOrders, pass == 0 ? 2 : 1) << pass;
    }
    // With a control account on the exchange's row the charge is no longer added to the trade, and
    // the order is back at its plain 20.
    db().execute(
        QStringLiteral("UPDATE %1 SET CLTR_CONTROLAC = 'CTRL' WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    run();
    EXPECT_DOUBLE_EQ(brokerage(3), 20);
}

TEST_F(SchemeBrokerageTest, TheCheckListLeavesOutTheMembersOwnCodeOnlyWhenThereIsOne) {
    trade({1, QStringLiteral("PLAIN"), 1000});
    trade({2, QStringLiteral("OWN"), 1000});
    trade({3, QStringLiteral("LOT1"), 1000, 74.5, 0, kFuture, 0, {}, QStringLiteral("CL")});
    // In SQL a comparison with NULL is never true, so a bare "not the own code" condition would
    // empty the list here. OWN and PLAIN must both appear; LOT1's trade stays out because of its
    // status CL, not because it was priced.
    db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL").arg(table(tables::CUPARA)));
    auto result = run();
    EXPECT_EQ(rows(result.checkList.sql, result.checkList.params),
              QStringList({"OWN|Brokerage Not Defined", "PLAIN|Brokerage Not Defined"}));
    db().execute(QStringLiteral("UPDATE %1 SET COMCMID = 'OWN'").arg(table(tables::CUPARA)));
    result = run();
    EXPECT_EQ(rows(result.checkList.sql, result.checkList.params), QStringList{"PLAIN|Brokerage Not Defined"});
}

TEST(OrderBrokerage, FixedAmountAgainstTheRateAmount) {
    auto rate = [](QVariant fut, QString calculation, QString category, std::optional<double> amount = 20) {
        AdhocRate r;
        r.amount = amount;
        // A null argument leaves the rate unset, while 0 is kept as a rate of 0. The cases below
        // cover both, and both end at the fixed amount.
        r.futuresRate = fut.isNull() ? std::nullopt : std::optional<double>(fut.toDouble());
        r.optionsRate = 0.02;
        r.calculation = calculation;
        r.category = category;
        return r;
    };
    // Turnover and lots are given separately to show which one a calculation uses: the "Unit" case
    // has a turnover of 0, so its 60 can only be 3 lots x 20, which is below the fixed 100.
    struct Case {
        AdhocRate rate;
        double turnover, lots;
        bool future;
        double expected;
    } cases[] = {
        {rate(0.01, "Value", "Lower"), 149000, 2, true, 14.90},
        {rate(0.01, "Value", "Higher"), 149000, 2, true, 20},
        {rate(20, "Unit", "Lower", 100), 0, 3, true, 60},
        {rate(0, "Value", "Higher"), 149000, 2, true, 20},  // no rate amount: the fixed amount
        {rate(QVariant(), "Value", "Lower"), 149000, 2, true, 20},
        {rate(0.01, "Value", ""), 149000, 2, true, 0},                // no category: nothing
        {rate(0.01, "Value", "lower"), 149000, 2, true, 0},           // compared exactly
        {rate(0.01, "", "Lower"), 149000, 2, true, 14.90},            // empty calculation: the turnover's
        {rate(0.01, "Value", "Lower"), 150000, 2, false, 20},         // an option takes its own rate: 30 > 20
        {rate(0.00005, "Value", "Higher", 0), 10000, 0, true, 0.01},  // 0.005 rounds half away from zero
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(brokerage::orderBrokerage(c.rate, c.turnover, c.lots, c.future), c.expected)
            << c.turnover << " " << c.rate.category.toStdString();
}

}  // namespace
