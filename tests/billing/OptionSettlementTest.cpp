/*
 * Seeds trade books in a test database and checks what closing option positions on their expiry
 * day writes into them. The tests insert trades, closing prices, contracts and rates through small
 * fixture helpers. They then call settle() for the closing trades alone, run() for a daily or
 * expiry pass, or PerLotBrokerage::apply() for the fixed brokerage on generated trades. Results
 * are read back from the trade table as pipe-joined rows in which "~" stands for an empty column.
 * One shared day serves as expiry, price date and default trade date, so the seeded rows fit
 * together only while they agree on it.
 */
#include "BillingTest.h"
#include "billing/OptionSettlement.h"
#include "billing/PerLotBrokerage.h"
#include "brokerage/NetPrice.h"
#include "masters/ContractName.h"

using namespace velto;
using namespace velto::billing;

namespace {

// One row of the trade book, options by default.
struct Row {
    QString client = QStringLiteral("C001");
    double strike = 83;
    QString type = QStringLiteral("CE");
    // Signed: bought is positive, sold is negative. The default of 0 opens no position, so a test
    // has to give a quantity.
    double qty = 0;
    double multiplier = 1;
    QDate tradeDate{};  // the expiry day when invalid
    QString status = QStringLiteral("11");
    double price = 0.1;
    QString symbol = QStringLiteral("USDINR");
    QString instrument = QStringLiteral("OPTCUR");
    // Reads back as 7 in the expected rows wherever nothing has repriced the trade.
    double brok = 7;
};

class OptionSettlementTest : public test::BillingTest {
protected:
    // The expected security name OPTCURUSDINR29JAN2024 spells this date out, so a change of day
    // has to change that text as well.
    OptionSettlementTest() { day = QDate(2024, 1, 29); }

    // NETPRICE, BROKRECAL, UNIT and REF_PRICE are not written, so they stay empty until the code
    // under test fills them. Both state codes are 27, and the test of the generated trades'
    // columns expects to find them carried over.
    void row(const Row& r) {
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++serial_},
                                   {"TRADE_DATE", r.tradeDate.isValid() ? r.tradeDate : day},
                                   {"INSTRUMENT_TYPE", r.instrument},
                                   {"SYMBOL", r.symbol},
                                   {"EXPIRYDATE", day},
                                   {"STRIKEPRICE", r.strike},
                                   {"OPTIONTYPE", r.type},
                                   {"SECURITYNAME", masters::contractName(r.instrument, r.symbol, day)},
                                   {"TRADEPRICE", r.price},
                                   {"TRN_QTY", r.qty},
                                   {"MULTIPLIER", r.multiplier},
                                   {"CLIENTCODE", r.client},
                                   {"EXCHANGE", exchange},
                                   {"TRADESTATUS", r.status},
                                   {"TRN_BROK", r.brok},
                                   {"CLIENT_STATECD", "27"},
                                   {"DEALING_STATECD", "27"}});
    }
    // Nothing here stops a second price for the same symbol and day; two calls are how the
    // doubled-price case is set up.
    void expiryPrice(const QString& symbol, double price) {
        insert(tables::CUSYMBOLCLOSPRICE,
               {{"WDATE", day}, {"SYMBOL", symbol}, {"EXCHANGE", exchange}, {"CLOSPRICE", price}});
    }
    // An empty client settles all clients. brokerageOnExpiry is not touched here, so a test that
    // needs the expiry brokerage turns it on before run().
    OptionSettlement settlement(const QString& client = {}) {
        OptionSettlement run;
        run.tradeDate = day;
        run.exchange = exchange;
        run.client = client;
        return run;
    }

    // Covers all clients and dates. MULTIPLIER ends the sort because C005 gets two trades alike in
    // client, type and strike, which would otherwise come back in no fixed order.
    QStringList generated() {
        return rows(QStringLiteral("SELECT CLIENTCODE, OPTIONTYPE, STRIKEPRICE, TRADESTATUS, BUYSELLIND, TRN_QTY, "
                                   "TRADEPRICE, NETPRICE, MULTIPLIER FROM %1 WHERE TRADESTATUS IN ('EX', 'AS') "
                                   "ORDER BY CLIENTCODE, OPTIONTYPE, STRIKEPRICE, MULTIPLIER")
                        .arg(table(tables::CUTRNMAST)));
    }
    // Reads imported and generated trades alike, so two equal snapshots mean that no trade was
    // added and no listed column changed.
    QStringList book() {
        return rows(QStringLiteral("SELECT CLIENTCODE, TRADESTATUS, TRN_QTY, TRADEPRICE, TRN_BROK, BROKRECAL, UNIT, "
                                   "REF_PRICE FROM %1 ORDER BY CLIENTCODE, TRADESTATUS, STRIKEPRICE, TRN_QTY")
                        .arg(table(tables::CUTRNMAST)));
    }

private:
    // Incremented before use: the trades a test inserts are numbered 1, 2, 3 and so on, with no
    // TRN_SLNO repeated among them.
    int serial_ = 0;
};

// A call is worth close less strike, any other type strike less close, and neither goes below
// zero: 83.25 - 83 gives 0.25 for CE, while CE 84 gives 0 and not -0.75. An unknown or empty type
// follows the put side.
TEST_F(OptionSettlementTest, IntrinsicValueOfCallsAndEveryOtherType) {
    struct Case {
        const char* type;
        double strike, close, value;
    };
    for (const Case& c : {Case{"CE", 83, 83.25, 0.25}, Case{"CE", 83.25, 83.25, 0}, Case{"CE", 84, 83.25, 0},
                          Case{"PE", 83.5, 83.25, 0.25}, Case{"PE", 83, 83.25, 0}, Case{"XX", 83.5, 83.25, 0.25},
                          Case{"", 83.5, 83.25, 0.25}})
        EXPECT_DOUBLE_EQ(intrinsicValue(QLatin1String(c.type), c.strike, c.close), c.value) << c.type << c.strike;
}

// USDINR settles at 83.2500 on its expiry day.
TEST_F(OptionSettlementTest, EveryOpenPositionClosedAtItsIntrinsicValue) {
    expiryPrice("USDINR", 83.25);
    row({.qty = 10000, .tradeDate = day.addDays(-5)});                    // bought 10,000 CE 83.00 ...
    row({.qty = -4000});                                                  // ... sold 4,000 on the day: EX -6,000
    row({.client = "C002", .strike = 83.5, .type = "PE", .qty = -4000});  // short put in the money: AS +4,000
    row({.client = "C003", .strike = 83.25, .qty = 1000});                // at the money: price 0
    row({.client = "C003", .strike = 84, .qty = -2000});                  // out of the money: price 0
    row({.client = "C004", .qty = 3000});                                 // netted to nothing
    row({.client = "C004", .qty = -3000});
    row({.client = "C005", .qty = 1000});  // one series, two multipliers: two trades
    row({.client = "C005", .qty = 2000, .multiplier = 2});
    row({.client = "C006", .strike = 83.5, .type = "XX", .qty = 1000});  // any other type is a put
    // An open position without a price would stop the whole run. These two trades net to zero, so
    // the missing EURINR price must not matter.
    row({.client = "C007", .qty = 1000, .symbol = "EURINR"});            // the day's other symbol, no price...
    row({.client = "C007", .qty = -1000, .symbol = "EURINR"});           // ... but no position either
    row({.client = "C008", .qty = 5000, .instrument = "FUTCUR"});        // futures are not settled here

    // One trade each for C001, C002 and C006 and two each for C003 and C005 make seven.
    EXPECT_EQ(settlement().settle(session), 7);
    // A long position is closed by a sale: EX, BUYSELLIND 1, negative quantity. A short one is
    // closed by a purchase: AS, BUYSELLIND 2, positive quantity. Worthless positions get their
    // closing trade too, at price 0.
    EXPECT_EQ(generated(), (QStringList{
                               "C001|CE|83|EX|1|-6000|0.25|0.25|1",
                               "C002|PE|83.5|AS|2|4000|0.25|0.25|1",
                               "C003|CE|83.25|EX|1|-1000|0|0|1",
                               "C003|CE|84|AS|2|2000|0|0|1",
                               "C005|CE|83|EX|1|-1000|0.25|0.25|1",
                               "C005|CE|83|EX|1|-2000|0.25|0.25|2",
                               "C006|XX|83.5|EX|1|-1000|0.25|0.25|1",
                           }));
    // The columns every generated trade carries.
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT SECURITYNAME, BOOKTYPE, BOOKTYPENAME, MKT_TYPE, BROKTYPE, "
                                  "POSTINGFLAG, TRN_BROK, BROKROUND, EXCHANGE, CLIENT_STATECD, DEALING_STATECD FROM %1 "
                                  "WHERE TRADESTATUS IN ('EX', 'AS') AND TRADE_DATE = ?")
                       .arg(table(tables::CUTRNMAST)),
                   {day}),
              QStringList{"OPTCURUSDINR29JAN2024|01|RL|01|V|~|0|0|NSE|27|27"});
    // Seven distinct numbers for seven trades: no two generated trades share a TRN_SLNO.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1 WHERE TRADESTATUS IN ('EX', 'AS')")
                        .arg(table(tables::CUTRNMAST)))
                  .toInt(),
              7);
    // The closing trades count towards the position: 10000 - 4000 - 6000 leaves C001 at 0, so
    // settling again adds nothing.
    EXPECT_EQ(settlement().settle(session), 0) << "settled positions net to nothing";
}

TEST_F(OptionSettlementTest, ASelectiveClientSettlesHisPositionsAlone) {
    expiryPrice("USDINR", 83.25);
    row({.qty = 1000});
    row({.client = "C002", .qty = 2000});
    EXPECT_EQ(settlement("C002").settle(session), 1);
    // generated() is not limited to C002, so the single row also shows that the open 1,000 of C001
    // was left alone.
    EXPECT_EQ(generated(), QStringList{"C002|CE|83|EX|1|-2000|0.25|0.25|1"});
}

TEST_F(OptionSettlementTest, MissingOrDoubledPricesStopBeforeAnyTrade) {
    // A series bought days ago and not traded on its expiry day still needs its price.
    row({.qty = 1000, .tradeDate = day.addDays(-3), .symbol = "GBPINR"});
    // This position has its price and could be settled, yet it must stay open as well: one bad
    // symbol stops the run for all.
    row({.qty = 1000});
    expiryPrice("USDINR", 83.25);
    const OptionSettlement run = settlement();
    // The positions are held first, since heldPrices() reports on the symbols held for the
    // session.
    inTransaction([&] { run.holdPositions(session); });
    EXPECT_EQ(run.heldPrices(session).missing, QStringList{"GBPINR"});
    // Compared again after both failures, to show that the price check comes before the first
    // write.
    const QStringList before = book();
    try {
        run.settle(session);
        ADD_FAILURE() << "settled without a price";
    } catch (const SettlementError& e) {
        EXPECT_STREQ(e.what(), "Closing Rates Not Found For:GBPINR");
    }
    // Two prices turn GBPINR from missing into doubled. They differ, 105 and 106, so the intrinsic
    // value would depend on which one was taken.
    expiryPrice("GBPINR", 105);
    expiryPrice("GBPINR", 106);
    EXPECT_EQ(run.heldPrices(session).doubled, QStringList{"GBPINR"});
    try {
        run.settle(session);
        ADD_FAILURE() << "settled twice over";
    } catch (const SettlementError& e) {
        EXPECT_STREQ(e.what(), "Duplicate Closing Rates Found For:GBPINR");
    }
    EXPECT_EQ(book(), before);
}

TEST_F(OptionSettlementTest, DailyRunFillsLotsAndReferenceRatesOnly) {
    insert(
        tables::CUCONTRACTS,
        {{"EXCHANGE", exchange}, {"CONTNAME", masters::contractName("OPTCUR", "USDINR", day)}, {"MKTLOT", QVariant()}});
    insert(tables::CUCONTRACTS,
           {{"EXCHANGE", exchange}, {"CONTNAME", masters::contractName("OPTCUR", "EURUSD", day)}, {"MKTLOT", 1000}});
    insert(tables::RBIREFRATE, {{"SYMB", "EURUSD"}, {"TRDATE", day}, {"REF_RATE", 83.25}});
    expiryPrice("USDINR", 83.25);
    row({.qty = -3000});                                       // empty lot: 1000, UNIT -3
    row({.client = "C002", .qty = 1500, .symbol = "EURUSD"});  // a part lot stored whole: 2; the day's rate
    row({.client = "C003", .qty = 1000, .symbol = "GBPINR"});  // no contract: UNIT stays empty
    // USDINR has its closing price and the options expire on this very day, but OptDly generates
    // no EX or AS trade. The three imported trades keep price and brokerage and gain only UNIT and
    // REF_PRICE.
    settlement().run(session, BillType::OptDly);
    EXPECT_EQ(book(),
              (QStringList{"C001|11|-3000|0.1|7|~|-3|~", "C002|11|1500|0.1|7|~|2|83.25", "C003|11|1000|0.1|7|~|~|~"}));
}

// A EURUSD exercise takes the day's reference rate before its brokerage on
// expiry: 2 % of 0.01 dollars at 83.25 (0.8325 rupees) is 0.0167 a unit,
// 33.40 on 2000; on the dollar value it would be 0.40.
TEST_F(OptionSettlementTest, ACrossPairsExercisePaysItsExpiryRateOnTheRupeeValue) {
    insert(tables::RBIREFRATE, {{"SYMB", "EURUSD"}, {"TRDATE", day}, {"REF_RATE", 83.25}});
    // The four decimals decide the result: 0.01665 a unit is rounded to 0.0167 before it is
    // multiplied by 2000, giving 33.40 where the unrounded figure would give 33.30.
    insert(tables::CUPARTYMST_FIXES,
           {{"PARTY_CD", "C001"}, {"EXCHANGE", exchange}, {"BROKERAGEMETHOD", "Charge"}, {"BROKUPTODECIMAL", 4}});
    expirySlab(QStringLiteral("C001"), QStringLiteral("OPTCUR"), 2);
    expiryPrice("EURUSD", 1.09);
    row({.strike = 1.08, .qty = 2000, .price = 0.004, .symbol = "EURUSD"});
    // Called ahead of run() and outside its transaction, as in the other test that turns
    // brokerageOnExpiry on.
    OptionSettlement::prepare(session);
    OptionSettlement run = settlement();
    run.brokerageOnExpiry = true;
    inTransaction([&] { run.run(session, BillType::OptExp); });
    // The generated trade is priced at 1.09 - 1.08 = 0.01 dollars, not at the 0.004 first paid.
    // TRADEPRICE stays in dollars; the rate in REF_PRICE enters only the brokerage.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRN_QTY, TRADEPRICE, REF_PRICE, TRN_BROK FROM %1 WHERE TRADESTATUS = 'AS' "
                                  "OR TRADESTATUS = 'EX'")
                       .arg(table(tables::CUTRNMAST))),
              QStringList{"-2000|0.01|83.25|33.4"});
}

// Adds what a charge per lot depends on: the client's scheme, an amount in force on the day and a
// listed contract with its lot. C001 to C003 are on LOT and C004 is not, so his trades must keep
// their brokerage.
class PerLotBrokerageTest : public OptionSettlementTest {
protected:
    PerLotBrokerageTest() {
        for (const char* client : {"C001", "C002", "C003", "C004"}) {
            insert(tables::CUPARTYMST, {{"PAR_CODE", client}, {"INTERNET_INTRODATE_FO", day.addYears(-1)}});
            insert(tables::SCHEMEMST, {{"CLIENTCD", client},
                                       {"SCHEME", client == QLatin1String("C004") ? "NN" : "LOT"},
                                       {"DATEFR", day.addDays(-30)},
                                       {"DATETO", day.addDays(30)}});
        }
        // The ZZZZZZ row is the default for clients without an amount of their own: C002 pays 20 a
        // lot, C001 his own 50.
        lotRate("ZZZZZZ", 20);
        lotRate("C001", 50);
        lotRate("C001", 60, day.addDays(1));  // not yet in force
        contract("USDINR", 1000);
        // Listed with an empty lot, which is not the same as unlisted: EURINR trades are charged,
        // GBPINR trades are not.
        contract("EURINR", QVariant());
    }
    // Without a start date the amount has been in force for 30 days. Every amount ends 30 days
    // after the day, so only the start tells a current one from a later one.
    void lotRate(const QString& client, double amount, const QDate& from = {}) {
        insert(tables::FIXBROKMAST, {{"BROKTYPE", "LOT"},
                                     {"CLIENTCD", client},
                                     {"DATEFR", from.isValid() ? from : day.addDays(-30)},
                                     {"DATETO", day.addDays(30)},
                                     {"FIXAMT", amount}});
    }
    void contract(const QString& symbol, const QVariant& lot) {
        insert(tables::CUCONTRACTS,
               {{"EXCHANGE", exchange}, {"CONTNAME", masters::contractName("OPTCUR", symbol, day)}, {"MKTLOT", lot}});
    }
    QStringList brokerage() {
        return rows(QStringLiteral("SELECT CLIENTCODE, SYMBOL, TRADESTATUS, TRN_BROK, BROKRECAL FROM %1 "
                                   "ORDER BY CLIENTCODE, SYMBOL, TRADESTATUS")
                        .arg(table(tables::CUTRNMAST)));
    }
};

TEST_F(PerLotBrokerageTest, FixedAmountPerLotOnTheGeneratedTrades) {
    row({.qty = -3000, .status = "EX", .price = 0.25});                                        // own 50 x 3 lots
    row({.qty = 500, .status = "11"});                                                         // imported: untouched
    // An empty lot counts as a lot of one unit here, so 3000 lots at 20 make 60000. The daily run
    // differs: it reads an empty lot as 1000 when it fills UNIT.
    row({.client = "C002", .qty = -3000, .status = "AS", .price = 0.25, .symbol = "EURINR"});  // default 20, no lot
    row({.client = "C002",
         .qty = 2500,
         .status = "EX",
         .price = 0,
         .symbol = "USDINR",
         .brok = 0});  // at 0, charged all the same: he has one priced (2.5 lots at 20)
    row({.client = "C003", .qty = -3000, .status = "EX", .price = 0});      // all his at 0: left as it is
    row({.qty = -1000, .status = "EX", .price = 0.1, .symbol = "GBPINR"});  // contract not listed: kept
    row({.client = "C004", .qty = -3000, .status = "EX", .price = 0.25});   // another scheme
    // The three are C001's USDINR exercise and both trades of C002. Lots come from the quantity
    // without its sign and are not rounded, so 2500 is 2.5 lots and costs 50. BROKRECAL is set to
    // "Y" on the charged trades only.
    EXPECT_EQ((PerLotBrokerage{day, exchange, {"EX", "AS"}, {}}.apply(session)), 3);
    EXPECT_EQ(brokerage(),
              (QStringList{"C001|GBPINR|EX|7|~", "C001|USDINR|11|7|~", "C001|USDINR|EX|150|Y", "C002|EURINR|AS|60000|Y",
                           "C002|USDINR|EX|50|Y", "C003|USDINR|EX|7|~", "C004|USDINR|EX|7|~"}));
}

TEST_F(PerLotBrokerageTest, AClientWithoutAmountPaysNothingAndAChosenClientAlone) {
    // With the default row gone too, no amount can be found for anyone. The trade is still
    // repriced, from 7 to 0, and counted.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::FIXBROKMAST)));
    row({.qty = -3000, .status = "EX", .price = 0.25});
    row({.client = "C002", .qty = -3000, .status = "EX", .price = 0.25});
    EXPECT_EQ((PerLotBrokerage{day, exchange, {"EX", "AS"}, "C002"}.apply(session)), 1);
    EXPECT_EQ(brokerage(), (QStringList{"C001|USDINR|EX|7|~", "C002|USDINR|EX|0|Y"}));
}

// Fault mended: with a client chosen, the expiry brokerage reprices his
// trades alone, never another client's already billed ones.
TEST_F(PerLotBrokerageTest, BrokerageOnExpiryForTheRunsClientOnly) {
    expiryPrice("USDINR", 83.25);
    row({.qty = 3000});
    row({.client = "C002", .qty = 3000});
    OptionSettlement::prepare(session);
    OptionSettlement all = settlement();
    all.brokerageOnExpiry = true;
    inTransaction([&] { all.run(session, BillType::OptExp); });
    // A figure the rates cannot give, 3 lots at 50 being 150, so any repricing of C001 in the
    // second run would show.
    db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = 1 WHERE CLIENTCODE = 'C001' AND TRADESTATUS = 'EX'")
                     .arg(table(tables::CUTRNMAST)));
    // Without its closing trade the position of 3000 is open again, and the second run has
    // something to settle for C002.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCODE = 'C002' AND TRADESTATUS = 'EX'")
                     .arg(table(tables::CUTRNMAST)));
    OptionSettlement one = settlement("C002");
    one.brokerageOnExpiry = true;
    inTransaction([&] { one.run(session, BillType::OptExp); });
    EXPECT_EQ(brokerage(),
              (QStringList{"C001|USDINR|11|7|~", "C001|USDINR|EX|1|Y", "C002|USDINR|11|7|~", "C002|USDINR|EX|60|Y"}));
}

// An assignment at price 0 that pays per-lot brokerage moves its net price
// by the amount as every other trade, a buy up and a sale down; one at 0
// that pays nothing keeps its net price.
TEST_F(PerLotBrokerageTest, TradesAtNoPriceMoveTheirNetPriceByTheirBrokerage) {
    // The priced trade that makes C002's trades at 0 chargeable. C003 has none, so his is passed
    // over and its net price stays empty.
    row({.client = "C002", .qty = 100, .status = "AS", .price = 0.25});
    row({.client = "C002", .qty = 2500, .status = "EX", .price = 0, .brok = 0});
    // Lots ignore the multiplier, the net price does not: 500 is half a lot and costs 10, and 10 /
    // (500 x 2) moves the price by 0.01, down because it is a sale.
    row({.client = "C002", .qty = -500, .multiplier = 2, .status = "EX", .price = 0, .brok = 0});
    row({.client = "C003", .qty = -3000, .status = "EX", .price = 0});
    EXPECT_EQ((PerLotBrokerage{day, exchange, {"EX", "AS"}, {}}.apply(session)), 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, TRN_QTY, TRN_BROK, NETPRICE FROM %1 WHERE TRADEPRICE = 0 "
                                  "ORDER BY CLIENTCODE, TRN_QTY")
                       .arg(table(tables::CUTRNMAST))),
              (QStringList{"C002|-500|10|-0.01", "C002|2500|50|0.02", "C003|-3000|7|~"}));
    // Arguments follow the -500 trade above: quantity, price 0, brokerage 10, multiplier 2. The
    // stored and the computed net price have to stay in step.
    const double computed = brokerage::amountNetPrice(QStringLiteral("Charge"), -500, 0, 10, 2);
    EXPECT_DOUBLE_EQ(computed, -0.01) << "the same move as the one computed in memory";
}

}  // namespace
