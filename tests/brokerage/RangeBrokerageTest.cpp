#include "BrokerageFixture.h"
#include "brokerage/RecalcDriver.h"

using namespace velto;
using namespace velto::brokerage;

namespace {

class RangeBrokerageTest : public test::BrokerageFixture {};

// Figures worked by hand from the range formulas.
TEST_F(RangeBrokerageTest, PricesEachTradeByItsSlab) {
    settings("C1", "Pay", 4);
    settings("C2", "Charge", 2);
    settings("C3", "Pay", 4);
    slab({.owner = "C1", .fixedBrok = 0.003, .fixMin = 0});   // 83.25 x 0.003 % = 0.0024975 -> 0.0025
    slab({.owner = "C3", .fixedBrok = 0.0034, .fixMin = 0});  // 74.1234 x 0.0034 % = 0.0025202 -> 0.0025
    slab({.owner = "C2", .fixedBrok = 0.02, .fixMin = 0.02, .shareRate = 80, .fixBrokNew = 0.01, .fixMinNew = 0});
    const qint64 payBuy = trade({.client = "C1", .qty = 1000, .price = 83.25});
    const qint64 paySale = trade({.client = "C3", .qty = -1000, .price = 74.1234});
    const qint64 minimum = trade({.client = "C2", .qty = -2000, .price = 82.5});  // 0.0165 < 0.02
    const qint64 atShare = trade({.client = "C2", .qty = 1000, .price = 80});     // up-to pair: 0.008 -> 0.01
    // The band compares the price itself (up-to pair); the rate applies to 89.5125: 0.00895 -> 0.01
    // rupees a unit, 0.000121 dollars on the net price.
    const qint64 cross = trade({.client = "C2", .qty = 1000, .price = 1.085, .refPrice = 82.5});
    const qint64 zero = trade({.client = "C2", .qty = 1000, .price = 0});
    ASSERT_EQ(recalc(range()).outcome, Outcome::Done);

    struct Case {
        qint64 serial;
        double brok, round, net;
    } cases[] = {
        {payBuy, -2.5, 0.0025, 83.2475}, {paySale, -2.5, 0.0025, 74.1259}, {minimum, 40.0, 0.02, 82.48},
        {atShare, 10.0, 0.01, 80.01},    {cross, 10.0, 0.01, 1.0851},
    };
    for (const Case& c : cases) {
        const Priced p = priced(c.serial);
        EXPECT_DOUBLE_EQ(p.brok, c.brok) << c.serial;
        EXPECT_DOUBLE_EQ(p.round, c.round) << c.serial;
        EXPECT_DOUBLE_EQ(p.net, c.net) << c.serial;
        EXPECT_EQ(p.recal, "Y") << c.serial;
    }
    // Price 0: marked priced at 0, its net price kept.
    EXPECT_EQ(brokerageOf(zero), "0|0|1.5|Y|NN|1");
}

TEST_F(RangeBrokerageTest, TradeAndOrderBases) {
    slab({.owner = "C1", .basis = "Order", .fixedBrok = 0, .fixMin = 20});
    slab({.owner = "C2", .basis = "Order", .fixedBrok = 0.001, .fixMin = 20});  // 0.001 % of 82,500 = 0.825 < 20
    slab({.owner = "C3", .instrument = "AllTyp", .basis = "Trade", .fixMin = 15});
    const qint64 a = trade({.client = "C1", .qty = 400, .orderNo = 7});
    const qint64 b = trade({.client = "C1", .qty = 400, .orderNo = 7});
    const qint64 c = trade({.client = "C1", .qty = 200, .orderNo = 7});
    const qint64 noOrder = trade({.client = "C1", .qty = 200});
    QList<qint64> percent;
    for (qint64 q : {400, 400, 200})
        percent << trade({.client = "C2", .qty = q, .price = 82.5, .orderNo = 8});
    const qint64 perTrade = trade({.client = "C3", .qty = 5000, .price = 0});
    ASSERT_EQ(recalc(range()).outcome, Outcome::Done);

    EXPECT_DOUBLE_EQ(priced(a).brok, 8);
    EXPECT_DOUBLE_EQ(priced(b).brok, 8);
    EXPECT_DOUBLE_EQ(priced(c).brok, 4);
    EXPECT_DOUBLE_EQ(priced(a).net, 83.27);
    // No order number, no work row: it keeps the slab pricing (none: zero, priced).
    EXPECT_EQ(priced(noOrder).recal, "Y");
    double sum = 0;
    for (qint64 serial : percent)
        sum += priced(serial).brok;
    EXPECT_NEAR(sum, 0.825, 1e-9);
    // At price 0 and charged by the trade: its net price moves by the amount.
    EXPECT_EQ(brokerageOf(perTrade), "15|0|0.003|Y|NN|5");
}

// Client slabs apply on each trade's own date; a run across a rate change
// prices each day at its own rate.
TEST_F(RangeBrokerageTest, EachTradeTakesTheSlabOfItsOwnDate) {
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0, .to = kDay});
    slab({.owner = "C1", .fixedBrok = 0.02, .fixMin = 0, .from = kNextDay});
    slab({.owner = "C2", .basis = "Unit", .fixMin = 20});
    const qint64 first = trade({.client = "C1", .price = 100});
    const qint64 second = trade({.client = "C1", .price = 100, .date = kNextDay});
    // The second day's per-lot trade gets its lot count too.
    const qint64 lots = trade({.client = "C2", .qty = 2000, .price = 100, .date = kNextDay});
    ASSERT_EQ(recalc(range(kDay, kNextDay)).outcome, Outcome::Done);
    EXPECT_DOUBLE_EQ(priced(first).brok, 10);
    EXPECT_DOUBLE_EQ(priced(second).brok, 20);
    EXPECT_EQ(brokerageOf(lots), "40|0.02|100.02|Y|NN|2");
}

// A client missing from the settings table is priced as "Charge" with 2
// decimals; one on a scheme that day, or missing from the client master,
// or the own account under "Charge", stays reset for the checks to list.
TEST_F(RangeBrokerageTest, WhoIsLeftUnpriced) {
    slab({.owner = "COMMON", .instrument = "AllTyp", .fixedBrok = 0.01, .fixMin = 0});
    const qint64 noSettings = trade({.client = "C1", .price = 83.255});  // 0.0083255 -> 0.01
    insert(tables::SCHEMEMST, {{"CLIENTCD", "C2"}, {"SCHEME", "OB"}, {"DATEFR", kDay}, {"DATETO", kDay}});
    db().execute(
        QStringLiteral("UPDATE %1 SET INTERNET_INTRODATE_FO = ? WHERE PAR_CODE = 'C2'").arg(table(tables::CUPARTYMST)),
        {QDate(2024, 1, 1)});
    const qint64 scheme = trade({.client = "C2"});
    const qint64 schemeLater = trade({.client = "C2", .date = kNextDay});
    const qint64 stranger = trade({.client = "NOBODY"});
    const qint64 own = trade({.client = "OWN"});
    brokerage::RecalcRequest r = range(kDay, kNextDay);
    r.igmsg = false;
    const RecalcResult result = recalc(r);
    ASSERT_EQ(result.outcome, Outcome::Done);
    EXPECT_EQ(brokerageOf(noSettings), "10|0.01|83.265|Y|NN|1");
    EXPECT_EQ(brokerageOf(scheme), "0|0|1.5|~|NN|1");
    EXPECT_EQ(priced(schemeLater).recal, "Y");
    EXPECT_EQ(priced(stranger).recal, "");
    EXPECT_EQ(priced(own).recal, "");

    ASSERT_GE(result.notices.size(), 2);
    EXPECT_EQ(result.notices[0].message->text, "Brokerage Calculated Successfully");
    const CheckList& notDefined = *result.notices[1].list;
    EXPECT_EQ(rows(notDefined.sql, notDefined.params),
              (QStringList{"C2|Brokerage Not Defined", "NOBODY|Brokerage Not Defined"}));
}

// The trades the pass does not price are reset in the run that prices the
// others: the own account's mirror of a client's trade, a trade without a
// client code or an instrument type, one without a price. A second run
// leaves a reset trade as it is, but still drops a charge mark that came
// onto it meanwhile. An own account that is paid brokerage is priced like
// any client, its mirror of a sale at the rate paid back.
TEST_F(RangeBrokerageTest, TradesItDoesNotPriceAreResetWithThePricedOnes) {
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    slab({.owner = "COMMON", .instrument = "AllTyp", .fixedBrok = 0.02, .fixMin = 0});
    const qint64 client = trade({.client = "C1", .price = 100});  // 100 x 0.01 % = 0.01 a unit
    const qint64 mirror = trade({.client = "OWN", .qty = -1000, .price = 100});
    const qint64 noClient = trade({.client = QString()});
    const qint64 noInstrument = trade({.instrument = QString()});
    const qint64 noPrice = trade({.client = "C2", .price = 0});
    ASSERT_EQ(recalc(range()).outcome, Outcome::Done);

    EXPECT_EQ(brokerageOf(client), "10|0.01|100.01|Y|NN|1");
    struct Case {
        qint64 serial;
        const char* brokerage;
    } cases[] = {{mirror, "0|0|1.5|~|NN|-1"},
                 {noClient, "0|0|1.5|~|NN|1"},
                 {noInstrument, "0|0|1.5|~|NN|1"},
                 {noPrice, "0|0|1.5|Y|NN|1"}};
    for (const Case& c : cases)
        EXPECT_EQ(brokerageOf(c.serial), c.brokerage) << c.serial;

    const QString remarkOf = QStringLiteral("SELECT REMARK FROM %1 WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST));
    db().execute(QStringLiteral("UPDATE %1 SET REMARK = 'C' WHERE TRN_SLNO IN (?, ?)").arg(table(tables::CUTRNMAST)),
                 {mirror, noClient});
    ASSERT_EQ(recalc(range()).outcome, Outcome::Done);
    for (const Case& c : cases)
        EXPECT_EQ(brokerageOf(c.serial), c.brokerage) << c.serial;
    EXPECT_TRUE(value(remarkOf, {mirror}).isNull());
    EXPECT_TRUE(value(remarkOf, {noClient}).isNull());

    settings("OWN", "Pay", 4);
    ASSERT_EQ(recalc(range()).outcome, Outcome::Done);
    EXPECT_EQ(brokerageOf(mirror), "-20|0.02|100.02|Y|NN|-1");
    EXPECT_EQ(brokerageOf(client), "10|0.01|100.01|Y|NN|1");
}

// The own account's trades are left out of the day's sets, but what they
// lack is still filled: here only the mirror has no lot count.
TEST_F(RangeBrokerageTest, TheOwnAccountsTradesAreFilledWhenOnlyTheyLackALotCount) {
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    const qint64 client = trade({.client = "C1", .price = 100, .unit = 1});
    const qint64 mirror = trade({.client = "OWN", .qty = -2000, .price = 100});
    ASSERT_EQ(recalc(range()).outcome, Outcome::Done);
    EXPECT_EQ(brokerageOf(client), "10|0.01|100.01|Y|NN|1");
    EXPECT_EQ(brokerageOf(mirror), "0|0|1.5|~|NN|-2");
}

// Posted trades, the five generated statuses, other exchanges and dates
// keep every brokerage column.
TEST_F(RangeBrokerageTest, LeavesTradesOutOfScopeAlone) {
    slab({.owner = "C1", .basis = "Order", .fixMin = 20});
    slab({.owner = "COMMON", .instrument = "AllTyp", .fixedBrok = 0.01, .fixMin = 0});
    QList<qint64> untouched{trade({.posted = "Y", .orderNo = 1}), trade({.date = kNextDay})};
    for (const char* status : {"BF", "CF", "CL", "EX", "AS"})
        untouched << trade({.status = QString::fromLatin1(status), .orderNo = 1});
    const qint64 inScope = trade({.orderNo = 1});
    ASSERT_EQ(recalc(range()).outcome, Outcome::Done);
    for (qint64 serial : untouched)
        EXPECT_EQ(brokerageOf(serial), "9.99|0.99|1.5|X|SD|~") << serial;
    EXPECT_EQ(priced(inScope).recal, "Y");
}

TEST_F(RangeBrokerageTest, ALockedDateOrAFailureChangesNothing) {
    slab({.owner = "C1", .fixedBrok = 0.01, .fixMin = 0});
    const qint64 serial = trade({});
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kDay});
    RecalcResult locked = recalc(range());
    EXPECT_EQ(locked.outcome, Outcome::Refused);
    EXPECT_EQ(locked.message.text, "Data is Locked for this date! Contact ADMIN to Release Lock ");
    EXPECT_TRUE(locked.notices.isEmpty());
    EXPECT_EQ(brokerageOf(serial), "9.99|0.99|1.5|X|SD|~");

    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = NULL").arg(table(tables::CUPARA)));
    RecalcDriver driver(session, range());
    driver.progress = [](const QString&, const QString&) { throw db::DbError(db::ora::Other, "forced"); };
    const RecalcResult failed = driver.run();
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_EQ(brokerageOf(serial), "9.99|0.99|1.5|X|SD|~");

    // A contract named twice stops the lot counts, naming it.
    contract(kUsdInr, "USDINR", 1000);
    const RecalcResult twice = recalc(range());
    EXPECT_EQ(twice.outcome, Outcome::Failed);
    EXPECT_TRUE(twice.error.contains(kUsdInr)) << twice.error.toStdString();
}

TEST_F(RangeBrokerageTest, StatementsDoNotGrowWithTheDay) {
    slab({.owner = "COMMON", .instrument = "AllTyp", .fixedBrok = 0.01, .fixMin = 0});
    slab({.owner = "C1", .basis = "Order", .fixMin = 20});
    for (int i = 0; i < 100; ++i)
        trade({.client = i % 2 ? "C1" : "C2", .qty = 1000 + i, .orderNo = i});
    const auto statements = [&] {
        // Every run has lot counts to fill, as the first run of a day has.
        db().execute(QStringLiteral("UPDATE %1 SET UNIT = NULL").arg(table(tables::CUTRNMAST)));
        const qint64 before = db().statementCount();
        EXPECT_EQ(recalc(range()).outcome, Outcome::Done);
        return db().statementCount() - before;
    };
    statements();  // the session's work tables are made by its first run
    const qint64 small = statements();
    // Doubling the book seven times: 12,800 trades.
    for (int i = 0; i < 7; ++i)
        db().execute(QStringLiteral("INSERT INTO %1 (TRN_SLNO, TRADE_DATE, EXCHANGE, CLIENTCODE, SECURITYNAME, SYMBOL, "
                                    "INSTRUMENT_TYPE, TRADEPRICE, TRN_QTY, MULTIPLIER, ORDERNO) SELECT TRN_SLNO + ?, "
                                    "TRADE_DATE, EXCHANGE, CLIENTCODE, SECURITYNAME, SYMBOL, INSTRUMENT_TYPE, "
                                    "TRADEPRICE, TRN_QTY, MULTIPLIER, ORDERNO FROM %1")
                         .arg(table(tables::CUTRNMAST)),
                     {100000 * (i + 1)});
    ASSERT_EQ(count(tables::CUTRNMAST), 12800);
    EXPECT_EQ(statements(), small);
}

}  // namespace
