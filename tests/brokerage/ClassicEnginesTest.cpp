#include "BrokerageFixture.h"
#include "brokerage/CloseOutBrokerage.h"
#include "brokerage/FutirtConversion.h"
#include "brokerage/PerTradeBrokerage.h"
#include "brokerage/SameDayMatcher.h"
#include "brokerage/SameDayPricer.h"
#include "brokerage/SchemeBrokerage.h"

using namespace velto;
using namespace velto::brokerage;

namespace {

Slab valueSlab(double fixedBrok, double fixMin, std::optional<double> sale = std::nullopt) {
    Slab s;
    s.basis = QStringLiteral("Value");
    s.fixedBrok = fixedBrok;
    s.fixMin = fixMin;
    s.fixedBrokSale = sale;
    return s;
}

PricingSet setOf(const QString& method, int decimals, bool strike = false) {
    PricingSet set;
    set.settings.method = method;
    set.settings.decimals = decimals;
    set.strikePremium = strike;
    return set;
}

// Trade by trade: the stored rate rounds half to even, the amount and the
// net price are built from the database's rounding.
TEST(PerTradeBrokerage, HandWorkedFigures) {
    struct Case {
        const char* name;
        PerTradeBrokerage::Trade trade;
        Slab slab;
        PricingSet set;
        double round;
        std::optional<double> brok, net;
        const char* type;
    } cases[] = {
        {"tie", {62.50, 1000, {}, 1, {}, {}}, valueSlab(0.2, 0), setOf("Charge", 2), 0.12, 130.0, 62.63, "V"},
        {"minimum", {82.50, -2000, {}, 1, {}, {}}, valueSlab(0.02, 0.02), setOf("Charge", 2), 0.02, 40.0, 82.48, "V"},
        {"strike", {0.50, 1000, 82.0, 1, {}, {}}, valueSlab(0.02, 0), setOf("Charge", 2, true), 0.02, 20.0, 0.52, "V"},
        {"no strike", {0.50, 1000, 82.0, 1, {}, {}}, valueSlab(0.02, 0), setOf("Charge", 2), 0.0, 0.0, 0.50, "V"},
        {"four decimals",
         {82.50, 1000, {}, 1, {}, {}},
         valueSlab(0.0031, 0),
         setOf("Pay", 4),
         0.0026,
         -2.6,
         82.4974,
         "V"},
        {"ignore", {82.50, 1000, {}, 1, {}, {}}, valueSlab(0.02, 0), setOf("Ignore", 2), 0.02, 0.0, {}, "V"},
        // 1.0852 dollars at 83.2 rupees: 90.2886 x 0.0025 % = 0.00225722; the
        // net price in dollars, 0.0023 / 83.2 = 0.0000276 a unit on 1.0852.
        {"cross", {1.0852, 2000, {}, 1, {}, 83.2}, valueSlab(0.0025, 0), setOf("Charge", 4), 0.0023, 4.6, 1.0852, "V"},
        // 149.50 yen at 0.5575 rupees: 83.3463 x 0.05 % = 0.0417 rupees, 0.0748 yen.
        {"yen", {149.5, 1000, {}, 1, {}, 0.5575}, valueSlab(0.05, 0), setOf("Charge", 4), 0.0417, 41.7, 149.5748, "V"},
    };
    for (const Case& c : cases) {
        const auto r = PerTradeBrokerage::price(c.trade, &c.slab, c.set);
        ASSERT_TRUE(r.priced) << c.name;
        EXPECT_DOUBLE_EQ(r.round, c.round) << c.name;
        EXPECT_EQ(r.brok, c.brok) << c.name;
        EXPECT_EQ(r.net, c.net) << c.name;
        EXPECT_EQ(r.brokType, QString::fromLatin1(c.type)) << c.name;
    }
    // Per lot: the lots times the minimum is the whole brokerage, 150 / 3000
    // = 0.05 a unit on the net price (none where it is ignored).
    Slab unit = valueSlab(0, 50);
    unit.basis = QStringLiteral("Unit");
    const struct {
        const char* method;
        double brok, net;
    } perLot[] = {{"Charge", 150, 83.05}, {"Pay", -150, 82.95}, {"Ignore", 0, 83.0}};
    for (const auto& c : perLot) {
        const auto r = PerTradeBrokerage::price({83.0, 3000, {}, 1, -3, {}}, &unit, setOf(c.method, 2));
        EXPECT_DOUBLE_EQ(r.round, 150);
        EXPECT_EQ(r.brok, c.brok) << c.method;
        EXPECT_EQ(r.net, c.net) << c.method;
        EXPECT_EQ(r.brokType, "U");
    }
    // No lots on the lot basis, no multiplier on the value basis: left as it was.
    EXPECT_FALSE(PerTradeBrokerage::price({83.0, 3000, {}, 1, {}, {}}, &unit, setOf("Charge", 2)).priced);
    EXPECT_FALSE(PerTradeBrokerage::price({83.0, 3000, {}, {}, 3, {}}, nullptr, setOf("Charge", 2)).priced);
}

TEST(SameDayPricer, HandWorkedFigures) {
    const BrokerageSettings four{QStringLiteral("Charge"), 4};
    // Below the minimum: the minimum, unrounded (9 decimals).
    auto r = SameDayPricer::price({75.25, 5000, 1, 1000, {}}, valueSlab(0.005, 0.005), four);
    EXPECT_DOUBLE_EQ(r.round, 0.005);
    EXPECT_EQ(r.brok, 25.0);
    EXPECT_EQ(r.net, 75.255);
    r = SameDayPricer::price({75.25, 5000, 1, 1000, {}}, valueSlab(0.008, 0.005), four);
    EXPECT_DOUBLE_EQ(r.round, 0.006);
    EXPECT_EQ(r.brok, 30.0);
    EXPECT_EQ(r.net, 75.256);
    // Per lot: the buy's FIXMIN and the sale's FIXEDBROKSALE over the lot.
    Slab unit = valueSlab(0, 20, 25);
    unit.basis = QStringLiteral("Unit");
    // The rate a unit moves the net price as the value basis' does.
    r = SameDayPricer::price({75.0, 3000, 1, 1000, {}}, unit, {});
    EXPECT_DOUBLE_EQ(r.round, 0.02);
    EXPECT_EQ(r.brok, 60.0);
    EXPECT_DOUBLE_EQ(r.net.value_or(0), 75.02);
    r = SameDayPricer::price({75.0, -3000, 1, 1000, {}}, unit, {});
    EXPECT_DOUBLE_EQ(r.round, 0.025);
    EXPECT_EQ(r.brok, 75.0);
    EXPECT_DOUBLE_EQ(r.net.value_or(0), 74.975);
    // A tie rounds half to even in BROKROUND, away from zero in the amount.
    r = SameDayPricer::price({62.5, 1000, 1, 1000, {}}, valueSlab(0.2, 0), {});
    EXPECT_DOUBLE_EQ(r.round, 0.12);
    EXPECT_EQ(r.brok, 130.0);
    // "Pay": negative amount, the net price the other way.
    r = SameDayPricer::price({75.25, -5000, 1, 1000, {}}, valueSlab(0.008, 0, 0.008), {QStringLiteral("Pay"), 4});
    EXPECT_EQ(r.brok, -30.0);
    EXPECT_EQ(r.net, 75.256);
}

TEST(SameDayMatcher, MatchesInSerialOrderAndSplitsTheStraddlingTrade) {
    struct Case {
        QList<qint64> quantities;
        QStringList flags;
        QList<qint64> kept, remainders;
    } cases[] = {
        {{10, 20, 5, -8, -12}, {"SD", "SD", "NN", "SD", "SD"}, {10, 10, 5, -8, -12}, {0, 10, 0, 0, 0}},
        {{10, 10, 10, -25}, {"SD", "SD", "SD", "SD"}, {10, 10, 5, -25}, {0, 0, 5, 0}},
        {{-15, -10, 12}, {"SD", "NN", "SD"}, {-12, -10, 12}, {-3, 0, 0}},
        {{10, 10, -20}, {"SD", "SD", "SD"}, {10, 10, -20}, {0, 0, 0}},
        {{10, -10, 5, -5}, {"SD", "SD", "SD", "SD"}, {10, -10, 5, -5}, {0, 0, 0, 0}},
        {{10, 20}, {"NN", "NN"}, {10, 20}, {0, 0}},
    };
    for (const Case& c : cases) {
        QList<GroupTrade> group;
        for (qsizetype i = 0; i < c.quantities.size(); ++i)
            group.append({i, c.quantities[i]});
        const QList<MatchedTrade> matched = matchGroup(group);
        for (qsizetype i = 0; i < matched.size(); ++i) {
            EXPECT_EQ(matched[i].flag, c.flags[i]) << i;
            EXPECT_EQ(matched[i].quantity, c.kept[i]) << i;
            EXPECT_EQ(matched[i].remainder, c.remainders[i]) << i;
        }
    }
    // Side "S" with equal sides marks the buys alone.
    const auto sides = matchGroup({{1, 10}, {2, -10}}, QStringLiteral("S"));
    EXPECT_EQ(sides[0].flag, "SD");
    EXPECT_EQ(sides[1].flag, "NN");
}

class ClassicEnginesTest : public test::BrokerageFixture {
protected:
    brokerage::RecalcRequest classic(bool bySet) const {
        brokerage::RecalcRequest r = range();
        r.newSystem1 = false;
        r.newSystem = bySet;
        return r;
    }
};

// A client whose own slab names only another symbol, under a "COMMON" slab of
// 20 per lot: each trade's minimum is spread over its own contract's lot.
TEST_F(ClassicEnginesTest, SetBySetSpreadsTheMinimumOverTheTradesOwnLot) {
    settings("C1", "Charge", 2);
    slab({.owner = "C1", .symbol = "EURINR", .fixedBrok = 0.01, .fixMin = 0});
    slab({.owner = "COMMON", .instrument = "AllTyp", .basis = "Unit", .fixedBrok = 0, .fixMin = 20});
    const qint64 usd = trade({.client = "C1", .qty = 2000, .price = 83.25});
    const qint64 eur = trade({.client = "C1", .qty = 1000, .price = 90, .contract = kEurInr, .symbol = "EURINR"});
    ASSERT_EQ(recalc(classic(true)).outcome, Outcome::Done);
    EXPECT_EQ(brokerageOf(usd), "40|0.02|83.27|Y|NN|2");
    EXPECT_EQ(brokerageOf(eur), "10|0.01|90.01|Y|NN|1");  // 90 x 0.01 % = 0.009, to 2 decimals 0.01
}

TEST_F(ClassicEnginesTest, TradeByTradeAndZeroRates) {
    settings("C1", "Charge", 2);
    settings("C2", "Charge", 2);
    slab({.owner = "C1", .fixedBrok = 0.2, .fixMin = 0});
    slab({.owner = "C2", .fixedBrok = 0, .fixMin = 0});
    const qint64 tie = trade({.client = "C1", .qty = 1000, .price = 62.5});
    const qint64 zero = trade({.client = "C2", .qty = 1000, .price = 62.5});
    ASSERT_EQ(recalc(classic(false)).outcome, Outcome::Done);
    EXPECT_EQ(brokerageOf(tie), "130|0.12|62.63|Y|NN|1");
    EXPECT_EQ(brokerageOf(zero), "0|0|62.5|Y|NN|1");
}

TEST_F(ClassicEnginesTest, SameDayPassSplitsAndPricesTheSquaredOffQuantity) {
    settings("C1", "Charge", 4);
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    slab({.owner = "C1", .type = "SD", .fixedBrok = 0.005, .fixMin = 0.005, .fixedBrokSale = 0.005});
    const qint64 buy1 = trade({.client = "C1", .qty = 5000, .price = 75.25, .unit = 5});
    const qint64 buy2 = trade({.client = "C1", .qty = 3000, .price = 75.25, .unit = 3});
    const qint64 sale = trade({.client = "C1", .qty = -6000, .price = 75.25, .unit = -6});
    brokerage::RecalcRequest r = range();
    r.newSystem1 = false;
    r.pass = RecalcPass::SameDay;
    ASSERT_EQ(recalc(r).outcome, Outcome::Done);
    EXPECT_EQ(brokerageOf(buy1), "25|0.005|75.255|Y|SD|5");
    EXPECT_EQ(brokerageOf(buy2), "5|0.005|75.255|Y|SD|1");
    EXPECT_EQ(brokerageOf(sale), "30|0.005|75.245|Y|SD|-6");
    // The remainder: 2000 bought at the normal rate, 75.25 x 0.01 % = 0.007525 -> 0.0075.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRN_QTY, UNIT, BROKFLAG, TRN_BROK, BROKROUND, NETPRICE FROM %1 WHERE "
                                  "TRN_SLNO > ?")
                       .arg(table(tables::CUTRNMAST)),
                   {sale}),
              (QStringList{"2000|2|NN|15|0.0075|75.2575"}));
    // A second run changes nothing.
    ASSERT_EQ(recalc(r).outcome, Outcome::Done);
    EXPECT_EQ(count(tables::CUTRNMAST), 4);
    EXPECT_EQ(brokerageOf(buy2), "5|0.005|75.255|Y|SD|1");
}

// A close-out, exercise or assignment of the day squares the day's own
// trades off: the day's buy pays the same-day rate. The generated trade,
// priced by the bill run, is split like any other and shares its brokerage
// with its remainder; a second pass changes nothing.
TEST_F(ClassicEnginesTest, SameDayMatchingCountsCloseOutsExercisesAndAssignments) {
    settings("C1", "Charge", 4);
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    slab({.owner = "C1", .type = "SD", .fixedBrok = 0.005, .fixMin = 0.005, .fixedBrokSale = 0.005});
    brokerage::RecalcRequest r = range();
    r.newSystem1 = false;
    r.pass = RecalcPass::SameDay;
    for (const char* status : {"CL", "EX", "AS"}) {
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
        const qint64 buy = trade({.qty = 1000, .price = 75.25, .unit = 1});
        const qint64 generated =
            trade({.qty = -3000, .price = 75.25, .status = QString::fromLatin1(status), .unit = -3});
        db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = 30 WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)),
                     {generated});
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_EQ(recalc(r).outcome, Outcome::Done) << status;
            EXPECT_EQ(brokerageOf(buy), "5|0.005|75.255|Y|SD|1") << status << " " << pass;
            EXPECT_EQ(rows(QStringLiteral("SELECT TRN_QTY, UNIT, BROKFLAG, TRN_BROK, TRADESTATUS FROM %1 WHERE "
                                          "TRN_SLNO <> ? ORDER BY TRN_SLNO")
                               .arg(table(tables::CUTRNMAST)),
                           {buy}),
                      (QStringList{QStringLiteral("-1000|-1|SD|10|%1").arg(QLatin1String(status)),
                                   QStringLiteral("-2000|-2|NN|20|%1").arg(QLatin1String(status))}))
                << status << " " << pass;
        }
    }
}

TEST_F(ClassicEnginesTest, CloseOutBrokerage) {
    settings("C1", "Charge", 4);
    settings("C2", "Pay", 2);
    slab({.owner = "C1", .symbol = "USDINR", .fixMin = 0.01, .optionExpiry = 0.05});
    slab({.owner = "C2", .fixMin = 0.1, .optionExpiry = 0.1});
    slab({.owner = "C3", .instrument = "AllTyp", .basis = "Unit", .optionExpiry = 2.5});
    const qint64 value = trade({.client = "C1", .qty = -3000, .price = 74.1225, .status = "CL", .posted = "Y"});
    const qint64 minimum = trade({.client = "C2", .qty = 2000, .price = 80, .status = "EX", .posted = "Y"});
    const qint64 perLot = trade({.client = "C3", .qty = 250000, .price = 0.6, .symbol = "JPYINR", .status = "AS"});
    const qint64 other = trade({.client = "C1", .qty = 1000, .price = 74});
    prepareCloseOutBrokerage(session);
    {
        db::Transaction posting(db());
        CalcCloseOutBrokerage(session, kDay, QStringLiteral("NSE"), {});
        posting.commit();
    }
    EXPECT_EQ(brokerageOf(value), "111.3|0.0371|74.0854|X|SD|~");
    EXPECT_EQ(brokerageOf(minimum), "-200|0.1|79.9|X|SD|~");
    EXPECT_EQ(brokerageOf(perLot), "6.25|6.25|0.6|X|SD|~");
    EXPECT_EQ(brokerageOf(other), "9.99|0.99|1.5|X|SD|~");
}

TEST_F(ClassicEnginesTest, FutirtPricesAreConvertedOnce) {
    const qint64 serial = trade({.price = 92.5, .instrument = "FUTIRT"});
    const qint64 posted = trade({.price = 92.5, .instrument = "FUTIRT", .posted = "Y"});
    EXPECT_EQ(FutirtConversion(session, kDay, kDay), 1);
    EXPECT_EQ(FutirtConversion(session, kDay, kDay), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADEPRICE, NETPRICE, FUTFLAG FROM %1 WHERE TRN_SLNO IN (?, ?) ORDER BY "
                                  "TRN_SLNO")
                       .arg(table(tables::CUTRNMAST)),
                   {serial, posted}),
              (QStringList{"98.125|98.125|Y", "92.5|1.5|~"}));
}

// Every pass leaves posted trades, the five generated statuses and other
// days alone.
TEST_F(ClassicEnginesTest, EveryPassLeavesTradesOutOfScopeAlone) {
    slab({.owner = "C1", .type = "SD", .fixedBrok = 0.005, .fixMin = 0});
    slab({.owner = "COMMON", .instrument = "AllTyp", .fixedBrok = 0.01, .fixMin = 0});
    QList<qint64> untouched{trade({.posted = "Y"}), trade({.qty = -1000, .posted = "Y"}), trade({.date = kNextDay})};
    for (const char* status : {"BF", "CF", "CL", "EX", "AS"})
        untouched << trade({.qty = -1000, .status = QString::fromLatin1(status)});
    trade({.qty = -400});
    for (int pass = 0; pass < 4; ++pass) {
        brokerage::RecalcRequest r = range();
        r.newSystem1 = pass == 0;
        r.newSystem = pass == 1;
        if (pass == 3)
            r.pass = RecalcPass::SameDay;
        ASSERT_EQ(recalc(r).outcome, Outcome::Done) << pass;
        for (qint64 serial : untouched)
            EXPECT_EQ(brokerageOf(serial), "9.99|0.99|1.5|X|SD|~") << pass << " " << serial;
    }
}

// Brok Calc charges a call-and-trade order once; every recalculation writes
// the carrier's brokerage anew, so the next Brok Calc charges it again and
// the day ends with the same charges however often it was recalculated.
TEST_F(ClassicEnginesTest, ACallAndTradeChargeSurvivesEveryRecalculation) {
    settings("C1", "Charge", 2);
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    slab({.owner = "C1", .type = "SD", .fixedBrok = 0.005, .fixMin = 0});
    insert(tables::CALL_TRADE_MST, {{"EXCHANGE", "NSE"},
                                    {"CTCLID", "T1"},
                                    {"SLBFROM", QDate(2024, 1, 1)},
                                    {"SLBTO", QDate(2024, 12, 31)},
                                    {"AMT", 20}});
    const qint64 carrier = trade({.qty = 1000, .price = 80, .orderNo = 7, .ctclId = "T1"});
    const qint64 other = trade({.qty = 1000, .price = 80, .orderNo = 7, .ctclId = "T1"});
    const auto brokCalc = [this] {
        SchemeBrokerage engine(session);
        engine.prepare();
        engine.run({QStringLiteral("NSE"), kDay, kDay, {}});
    };
    const auto charged = [this, carrier, other] {
        return rows(QStringLiteral("SELECT TRN_BROK, REMARK FROM %1 WHERE TRN_SLNO IN (?, ?) ORDER BY TRN_SLNO")
                        .arg(table(tables::CUTRNMAST)),
                    {carrier, other});
    };
    struct Case {
        const char* engine;
        bool newSystem1, newSystem;
        RecalcPass second;
    };
    for (const Case& c :
         {Case{"range", true, false, RecalcPass::Normal}, Case{"set by set", false, true, RecalcPass::Normal},
          Case{"trade by trade", false, false, RecalcPass::Normal},
          Case{"same day", false, false, RecalcPass::SameDay}}) {
        brokerage::RecalcRequest r = range();
        r.newSystem1 = c.newSystem1;
        r.newSystem = c.newSystem;
        ASSERT_EQ(recalc(r).outcome, Outcome::Done) << c.engine;
        brokCalc();
        // 80 x 0.01 % = 0.008 a unit, 0.01 to two decimals, on 1000 units; and
        // the charge on the order's first trade.
        EXPECT_EQ(charged(), (QStringList{"30|C", "10|~"})) << c.engine;
        // Nothing squares off: the same-day pass prices both buys at the
        // normal rate anew.
        r.pass = c.second;
        ASSERT_EQ(recalc(r).outcome, Outcome::Done) << c.engine;
        EXPECT_EQ(charged(), (QStringList{"10|~", "10|~"})) << c.engine;
        brokCalc();
        EXPECT_EQ(charged(), (QStringList{"30|C", "10|~"})) << c.engine;
    }
}

}  // namespace

namespace {

// A client whose same-day slab has ended pays the normal rate on his
// squared-off trades, not nothing.
TEST_F(ClassicEnginesTest, SquaredOffTradesWithoutAValidSameDaySlabKeepTheNormalPrice) {
    settings("C1", "Charge", 4);
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    slab({.owner = "C1", .type = "SD", .fixedBrok = 0.005, .fixMin = 0.005, .to = kDay.addDays(-1)});
    const qint64 buy = trade({.client = "C1", .qty = 1000, .price = 75.25, .unit = 1});
    const qint64 sale = trade({.client = "C1", .qty = -1000, .price = 75.25, .unit = -1});
    brokerage::RecalcRequest r = range();
    r.newSystem1 = false;
    r.pass = RecalcPass::SameDay;
    ASSERT_EQ(recalc(r).outcome, Outcome::Done);
    EXPECT_EQ(brokerageOf(buy), "7.5|0.0075|75.2575|Y|SD|1");
    EXPECT_EQ(brokerageOf(sale), "7.5|0.0075|75.2425|Y|SD|-1");
}

// The zero-brokerage list per client and day, and the slabs with rates no
// currency client pays.
TEST_F(ClassicEnginesTest, TheChecksListZeroDaysAndImplausibleSlabs) {
    slab({.owner = "C1", .fixedBrok = 0, .fixMin = 0});
    slab({.owner = "C2", .fixedBrok = 6, .fixMin = 0});
    trade({.client = "C1"});
    const RecalcResult result = recalc(range());
    QStringList shown;
    for (const RecalcNotice& n : result.notices) {
        if (n.message)
            shown << n.message->text;
        if (n.list) {
            // Code, then the day where the list has one.
            db::Query q = db().query(n.list->sql, n.list->params);
            while (q.next())
                shown << q.text(0) + QLatin1Char('|') +
                             (q.columnCount() == 3 ? q.date(1).toString(Qt::ISODate) : q.text(1));
        }
    }
    EXPECT_EQ(shown, (QStringList{"C1|2024-04-15", "Wrong Brok Defined", "C2|NSE"}));
}

// "PAVRU*": ten per cent off the rate of flagged clients' terminal trades.
TEST_F(ClassicEnginesTest, TheCustomerDiscount) {
    session.vars.companyName = QStringLiteral("PAVRU TRADING");
    db().execute(
        QStringLiteral("UPDATE %1 SET BROK_10_DISC = 'Y' WHERE PAR_CODE = 'C1'").arg(table(tables::CUPARTYMST)));
    settings("C1", "Charge", 4);
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    const qint64 flagged = trade({.client = "C1", .qty = 1000, .price = 100, .ctclId = "111111111111001"});
    const qint64 other = trade({.client = "C1", .qty = 1000, .price = 100, .ctclId = "222222222222001"});
    const RecalcResult result = recalc(range());
    ASSERT_EQ(result.outcome, Outcome::Done) << result.error.toStdString();
    EXPECT_EQ(brokerageOf(flagged), "9|0.009|100.009|Y|NN|1");
    EXPECT_EQ(brokerageOf(other), "10|0.01|100.01|Y|NN|1");
}

}  // namespace
