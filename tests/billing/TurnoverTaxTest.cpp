/*
 * Checks turnover tax along two paths: the figure the bill builder computes, and the one the
 * set-based UpdateBillTurnTax writes over an existing bill. A test enters rates, clients and
 * trades, then reads the first path through builtTax and the second through rewritten, which
 * plants a bill when there is none and runs the update in a transaction. Both work from the same
 * tables, so rates and trades must be in place before either is called. The last two tests deal
 * mainly with the rewrite: rates by the trade's exchange, bills left alone, and the service tax
 * that follows.
 */
#include "BillingTest.h"
#include "billing/TurnoverTax.h"

using namespace velto;
using namespace velto::billing;

namespace {

// Tax code the rate rows are entered under; client ZZZZZZ marks the default row, a client's own
// code a row that overrides it.
const QString kTrxn = QStringLiteral("TRXNTAX");

class TurnoverTaxTest : public test::BillingTest {
protected:
    // The turnover tax as the bill builder leaves it; NULL as nullopt.
    std::optional<double> builtTax(const QString& client, BillType type) {
        const QVariant tax = built(client, type, QStringLiteral("NSETAX"));
        return tax.isNull() ? std::nullopt : std::optional<double>(tax.toDouble());
    }
    // The figure the set-based rewrite leaves on the bill.
    double rewritten(const QString& client, BillType type, bool staxOn = true) {
        // No case expects the planted 999, so a rewrite that skipped the bill would show up at
        // once.
        if (!billValue(client, type, QStringLiteral("BILLNO")).isValid())
            bill(client, type, {{"NSETAX", 999}});
        const BillSetup s = setup();
        // The empty client code runs the update over all clients' bills of this type, not just the
        // one read back below; SetBasedPricesEachTradeWhereItWasDone relies on that for C2.
        inTransaction([&] { TurnoverTax::UpdateBillTurnTax(session, s, type, {}, staxOn); });
        return billValue(client, type, QStringLiteral("NSETAX")).toDouble();
    }
};

// 10 bought at 83.1250 x 1000 = 831,250 at 0.0009 % = 7.48125.
TEST_F(TurnoverTaxTest, FuturesOnBothPathsWithTheClientsSwitch) {
    rate(kTrxn, QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0009}});
    struct {
        const char* fee;
        double built, rewritten;
    } cases[] = {{nullptr, 7.48, 7.48}, {"C", 7.48, 7.48}, {"P", -7.48, -7.48}, {"N", 0, 0}};
    // Each switch value gets a client of its own, C1 to C4, so one case's trade never adds to the
    // next one's sum.
    int i = 0;
    for (const auto& c : cases) {
        const QString code = QStringLiteral("C%1").arg(++i);
        client(code, {{"TRANSACTIONFEEAPPLIED", c.fee ? QVariant(c.fee) : QVariant()}});
        trade({.client = code, .price = 83.1250, .qty = 10});
        // Were the CF trade charged too, the sum would be 1,663,250 and the tax 14.97 instead of
        // 7.48.
        trade({.client = code, .price = 83.2, .qty = -10, .status = QStringLiteral("CF")});  // not charged
        EXPECT_EQ(builtTax(code, BillType::DlyMtm), c.built) << (c.fee ? c.fee : "NULL");
        EXPECT_DOUBLE_EQ(rewritten(code, BillType::DlyMtm), c.rewritten) << (c.fee ? c.fee : "NULL");
    }
}

TEST_F(TurnoverTaxTest, TheDaysSumIsRoundedOnceToThePaisa) {
    rate(kTrxn, QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.0004}});
    client(QStringLiteral("C1"));
    // Three trades of 1,000 make 0.012, rounded to 0.01. Rounding trade by trade would turn each
    // 0.004 into 0 and lose the charge.
    for (int i = 0; i < 3; ++i)
        trade({.client = QStringLiteral("C1"), .price = 1, .qty = 1});  // 0.004 each
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyMtm), 0.01);
    trade({.client = QStringLiteral("C1"), .price = 82.12345, .qty = 1, .multiplier = 1000});
    // 3,000 + 82,123.50 (the price taken as 82.1235) at 0.0004 % = 0.34049
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyMtm), 0.34);
}

// One option sold: 2 x 1000 at a premium of 0.25, strike 83, at 0.002 %:
// its basis, the premium where the row names none; a client row read whole.
TEST_F(TurnoverTaxTest, OptionBasesAndTheRowsEachPathTakes) {
    // With 2,000 units the strike basis S is 166,000, taxed 3.32; SP adds the premium for 166,500
    // and 3.33; P takes the 500 of premium, 0.01.
    struct {
        const char* spFlag;
        std::optional<double> built;
        double rewritten;
    } cases[] = {{"S", 3.32, 3.32}, {"SP", 3.33, 3.33}, {"P", 0.01, 0.01}, {nullptr, 0.01, 0.01}};
    for (const auto& c : cases) {
        // Rates and bills are cleared per case so that one default row is in force and rewritten
        // plants its 999 afresh instead of meeting the previous case's figure.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::TAXMASTER)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUBILL)));
        rate(kTrxn, QStringLiteral("ZZZZZZ"),
             {{"OPTPER", 0.002}, {"SPFLAG", c.spFlag ? QVariant(c.spFlag) : QVariant()}});
        if (!count(tables::CUPARTYMST, QStringLiteral("PAR_CODE = ?"), {QStringLiteral("C1")})) {
            client(QStringLiteral("C1"));
            trade({.client = QStringLiteral("C1"),
                   .instrument = QStringLiteral("OPTCUR"),
                   .price = 0.25,
                   .qty = -2,
                   .strike = 83});
        }
        EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::OptDly), c.built) << c.spFlag;
        EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::OptDly), c.rewritten) << c.spFlag;
    }

    // A client row in force whose OPTPER and TAXPER are empty: no charge,
    // not the default row's rate.
    rate(kTrxn, QStringLiteral("C1"), {{"CODETYPE", "CLIENT"}, {"FUTPER", 0.5}});
    // An exact 0, not NULL. Falling back to the default row would give 0.01 on the 500 of premium.
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::OptDly), 0);
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::OptDly), 0);
}

// Interest-rate futures pay FUTINT, else TAXPER, on both paths alike.
TEST_F(TurnoverTaxTest, InterestRateFuturesAtTheirOwnRate) {
    rate(kTrxn, QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}, {"FUTPER", 0.002}, {"OPTPER", 0.05}});
    client(QStringLiteral("C1"));
    trade({.client = QStringLiteral("C1"),
           .instrument = QStringLiteral("FUTIRD"),
           .price = 100,
           .qty = 20000,
           .multiplier = 1});  // 2,000,000
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyMtm), 20) << "FUTINT empty: TAXPER";
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::DlyMtm), 20) << "FUTINT empty: TAXPER";
    db().execute(QStringLiteral("UPDATE %1 SET FUTINT = 0.0005").arg(table(tables::TAXMASTER)));
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyMtm), 10);
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::DlyMtm), 10);
}

TEST_F(TurnoverTaxTest, ExpiryBillsWithoutTurnoverTaxOnExpiry) {
    rate(kTrxn, QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.001}, {"OPTPER", 0.001}, {"SPFLAG", "P"}});
    client(QStringLiteral("C1"));
    // With expiry on the bill day the three futures trades fall on the expiry bill: 1,000,000 +
    // 500,000 + 500,000 at 0.001 % = 20. The option trade, 500,000, makes 5 on the option expiry
    // bill.
    trade({.client = QStringLiteral("C1"), .expiry = day, .price = 100, .qty = 10000, .multiplier = 1});
    trade({.client = QStringLiteral("C1"),
           .expiry = day,
           .price = 100,
           .qty = -5000,
           .multiplier = 1,
           .status = QStringLiteral("CL")});
    trade({.client = QStringLiteral("C1"),
           .expiry = day,
           .price = 100,
           .qty = 5000,
           .multiplier = 1,
           .status = QStringLiteral("EX")});
    trade({.client = QStringLiteral("C1"),
           .instrument = QStringLiteral("OPTCUR"),
           .price = 100,
           .qty = 5000,
           .multiplier = 1,
           .status = QStringLiteral("EX")});
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyExp), 20);  // 2,000,000
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::OptExp), 5);
    parameters({{"TURNTAXONEXPIRY", "N"}});
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyExp), 15) << "without the close-outs";
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::DlyExp), 15) << "without the close-outs";
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::OptExp), 0);
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::OptExp), 0);
}

TEST_F(TurnoverTaxTest, CrossCurrencyPairsFreeBefore2019April) {
    // One rate row spans both dates, so the jump from 1 to 11 comes from the trade date and not
    // from a change of rate.
    rate(kTrxn, QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.001}}, QDate(2019, 1, 1), QDate(2019, 12, 31));
    client(QStringLiteral("C1"));
    for (const QDate& d : {QDate(2019, 3, 29), QDate(2019, 4, 1)}) {
        day = d;
        trade({.client = QStringLiteral("C1"),
               .symbol = QStringLiteral("EURUSD"),
               .price = 100,
               .qty = 10000,
               .multiplier = 1});
        trade({.client = QStringLiteral("C1"), .price = 100, .qty = 1000, .multiplier = 1});
    }
    // The loop leaves day on 1 April, and both paths work on day, so it is set back before the
    // March bill: 100,000 taxed, 1,000,000 of EURUSD free.
    day = QDate(2019, 3, 29);
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyMtm), 1);
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::DlyMtm), 1);
    day = QDate(2019, 4, 1);
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyMtm), 11);
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::DlyMtm), 11);
}

TEST_F(TurnoverTaxTest, SetBasedPricesEachTradeWhereItWasDone) {
    // Rate rows are filed under the fixture's exchange at the time of the call, hence the
    // switching; the trades and bills below belong to BSE.
    exchange = QStringLiteral("BSE");
    rate(kTrxn, QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.005}});
    exchange = QStringLiteral("NSE");
    rate(kTrxn, QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.001}});
    exchange = QStringLiteral("BSE");
    client(QStringLiteral("C1"));
    client(QStringLiteral("C2"));
    trade(
        {.client = QStringLiteral("C1"), .price = 100, .qty = 10000, .multiplier = 1});  // empty EXCH_NEW: NSE's rates
    trade({.client = QStringLiteral("C1"),
           .price = 100,
           .qty = 10000,
           .multiplier = 1,
           .exchNew = QStringLiteral("BSE")});
    trade({.client = QStringLiteral("C1"), .price = 0, .qty = 10});  // no price: left out
    trade({.client = QStringLiteral("C2"), .price = 100, .qty = 1000, .multiplier = 1});
    bill(QStringLiteral("C2"), BillType::DlyMtm, {{"NSETAX", 7}});
    bill(QStringLiteral("C3"), BillType::DlyMtm, {{"NSETAX", 5}});  // no trades: kept

    const BillSetup s = setup();
    // This narrowed run has to come before rewritten: C1 has no bill yet and the update must not
    // create one, while C2 keeps its 7.
    inTransaction([&] { TurnoverTax::UpdateBillTurnTax(session, s, BillType::DlyMtm, QStringLiteral("C1"), true); });
    EXPECT_FALSE(billValue(QStringLiteral("C1"), BillType::DlyMtm, QStringLiteral("NSETAX")).isValid()) << "no bill";
    EXPECT_DOUBLE_EQ(billValue(QStringLiteral("C2"), BillType::DlyMtm, QStringLiteral("NSETAX")).toDouble(), 7)
        << "another client's bill untouched";
    // Now all clients are rewritten: C1 gets 1,000,000 at 0.001 % plus 1,000,000 at 0.005 %, and
    // C2 100,000 at 0.001 % = 1 in place of 7.
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::DlyMtm), 60);  // 10 + 50
    EXPECT_DOUBLE_EQ(billValue(QStringLiteral("C2"), BillType::DlyMtm, QStringLiteral("NSETAX")).toDouble(), 1);
    EXPECT_DOUBLE_EQ(billValue(QStringLiteral("C3"), BillType::DlyMtm, QStringLiteral("NSETAX")).toDouble(), 5);
    // The builder takes BSE's 0.005 % for both trades, 2,000,000 in all, and so arrives at 100
    // where the rewrite has 60.
    EXPECT_EQ(builtTax(QStringLiteral("C1"), BillType::DlyMtm), 100) << "the bill builder: the bill's exchange";
}

// The service tax on a rewritten turnover tax is rewritten with it.
TEST_F(TurnoverTaxTest, SetBasedRewritesItsServiceTax) {
    parameters({{"NSETAXCD", "TRXN"}});
    staxRate(QStringLiteral("TRXN"), 12.36, day.addDays(-1), day);
    rate(kTrxn, QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0009}});
    client(QStringLiteral("C1"));
    client(QStringLiteral("C2"), {{"STAXTURNFLAG", "N"}});
    for (const char* code : {"C1", "C2"}) {
        trade({.client = QString::fromLatin1(code), .price = 83.1250, .qty = 10});
        bill(QString::fromLatin1(code), BillType::DlyMtm, {{"NSETAX", 100}, {"STAX_TURN", 12.36}});
    }
    EXPECT_DOUBLE_EQ(rewritten(QStringLiteral("C1"), BillType::DlyMtm), 7.48);
    // 7.48125 at 12.36 % = 0.9246825
    EXPECT_DOUBLE_EQ(billValue(QStringLiteral("C1"), BillType::DlyMtm, QStringLiteral("STAX_TURN")).toDouble(), 0.92);
    EXPECT_DOUBLE_EQ(billValue(QStringLiteral("C2"), BillType::DlyMtm, QStringLiteral("STAX_TURN")).toDouble(), 0);
    // C1 has its bill already, so nothing is planted; with staxOn false the 0.92 of the earlier
    // run is set to 0.
    rewritten(QStringLiteral("C1"), BillType::DlyMtm, false);
    EXPECT_DOUBLE_EQ(billValue(QStringLiteral("C1"), BillType::DlyMtm, QStringLiteral("STAX_TURN")).toDouble(), 0)
        << "the exchange's switch off";
}

}  // namespace
