/*
 * Checks the four charges TAX1 to TAX4 on a client's bill, by two routes. Percentage charges are
 * tested through tax(), which has the bill built from the seeded trades and reads one column.
 * Fixed amounts per trade are tested through fixedCharges(), which updates bills already stored,
 * so those tests insert trades and bills first and read the result with billed(). Clients, rates
 * and parameters have to be in place before either route is taken, and a rate row under ZZZZZZ is
 * the default for clients without a row that holds.
 */
#include "BillingTest.h"
#include "billing/OtherCharges.h"

using namespace velto;
using namespace velto::billing;

namespace {

class OtherChargesTest : public test::BillingTest {
protected:
    // TAXn as the bill builder leaves it; "~" for none.
    QString tax(int n, const QString& client, BillType type) {
        // An empty column and a charge of 0 mean different things here: "~" is a charge with no
        // rate row at all, "0" one that was worked out and came to nothing.
        const QVariant v = built(client, type, QStringLiteral("TAX%1").arg(n));
        return v.isNull() ? QStringLiteral("~") : QString::number(v.toDouble());
    }
    // The setup is read on every call, so parameters set earlier in the test take effect. An empty
    // client updates the bills of all clients.
    void fixedCharges(BillType type, const QString& client = {}) {
        const BillSetup s = setup();
        inTransaction([&] { OtherCharges::UpdateBillTax123(session, s, type, client); });
    }
    // Reads the DlyMtm bill only. An empty column comes back as 0, so a 0 from here does not prove
    // that the column was written.
    double billed(const QString& client, const char* column) {
        return billValue(client, BillType::DlyMtm, QString::fromLatin1(column)).toDouble();
    }
};

// One option sold: 2 x 1000 at a premium of 0.25, strike 83, at 0.002 %:
// TAX1 on its basis, the premium where the row names none.
TEST_F(OtherChargesTest, OptionBasesOfTax1AndTheSign) {
    // SP charges strike and premium: 2000 x 83.25 = 166,500, at 0.002 % 3.33. S takes the strike
    // alone, 166,000 and 3.32; P or no flag the premium alone, 500 and 0.01. TAX1APPLIED turns the
    // sign with "P" and gives 0 with "N"; empty charges like "C".
    struct {
        const char* spFlag;
        const char* applied;
        const char* tax1;
    } cases[] = {{"SP", nullptr, "3.33"},    {"S", "C", "3.32"},   {"P", nullptr, "0.01"},
                 {nullptr, nullptr, "0.01"}, {"SP", "P", "-3.33"}, {"SP", "N", "0"}};
    int i = 0;
    for (const auto& c : cases) {
        // A client of his own for each case keeps its rate row and trade apart from those of the
        // other cases, which stay in the database.
        const QString code = QStringLiteral("C%1").arg(++i);
        client(code, {{"TAX1APPLIED", c.applied ? QVariant(c.applied) : QVariant()}});
        rate(QStringLiteral("TAX1"), code, {{"OPTPER", 0.002}, {"SPFLAG", c.spFlag ? QVariant(c.spFlag) : QVariant()}});
        trade({.client = code, .instrument = QStringLiteral("OPTCUR"), .price = 0.25, .qty = -2, .strike = 83});
        EXPECT_EQ(tax(1, code, BillType::OptDly), QLatin1String(c.tax1)) << c.spFlag << " " << c.applied;
        EXPECT_EQ(tax(3, code, BillType::OptDly), QStringLiteral("~")) << "no TAX3 rate";
    }
}

// Each charge's rate from the row that holds for the client, rounded once
// on the total: an interest-rate future pays TAX2 and TAX3 at FUTINT, else
// TAXPER, and TAX1 and TAX4 at the futures rate; a client row in force with
// its rates empty charges him nothing.
TEST_F(OtherChargesTest, RatesFromTheRowThatHoldsRoundedOnceOnTheTotal) {
    client(QStringLiteral("C1"), {{"TAX4APPLIED", "C"}});  // TAX4 applies to no one by default
    for (int n = 1; n <= 4; ++n)
        rate(QStringLiteral("TAX%1").arg(n), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}, {"FUTPER", 0.002}});
    trade({.client = QStringLiteral("C1"),
           .instrument = QStringLiteral("FUTIRD"),
           .price = 100,
           .qty = 20000,
           .multiplier = 1});  // 2,000,000
    // On 2,000,000 the futures rate of 0.002 % gives 40 and TAXPER at 0.001 % gives 20. The rows
    // have no FUTINT, so TAX2 and TAX3 fall back to TAXPER.
    const char* const interestRate[] = {"40", "20", "20", "40"};
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(tax(n, QStringLiteral("C1"), BillType::DlyMtm), QLatin1String(interestRate[n - 1])) << "TAX" << n;

    client(QStringLiteral("C2"));
    // This row has no FUTPER, so its TAXPER is used: 0.004 on each trade of 1,000. Rounding trade
    // by trade would give 0; the total of 0.012 gives 0.01.
    rate(QStringLiteral("TAX1"), QStringLiteral("C2"), {{"TAXPER", 0.0004}});
    // Ended the day before, so the default row holds again: 3,000 at its FUTPER of 0.002 % is
    // 0.06.
    rate(QStringLiteral("TAX2"), QStringLiteral("C2"), {{"TAXPER", 0.5}}, day.addDays(-9), day.addDays(-1));  // ended
    rate(QStringLiteral("TAX3"), QStringLiteral("C2"), {{"CODETYPE", "CLIENT"}});  // in force, empty
    for (int i = 0; i < 3; ++i)
        trade({.client = QStringLiteral("C2"), .price = 1, .qty = 1});  // 1,000 each
    EXPECT_EQ(tax(1, QStringLiteral("C2"), BillType::DlyMtm), QStringLiteral("0.01")) << "0.004 three times";
    EXPECT_EQ(tax(2, QStringLiteral("C2"), BillType::DlyMtm), QStringLiteral("0.06")) << "the default row";
    EXPECT_EQ(tax(3, QStringLiteral("C2"), BillType::DlyMtm), QStringLiteral("0"))
        << "an empty client row in force: nothing, not the default's rate";
}

TEST_F(OtherChargesTest, CloseOutsOfAFuturesExpiry) {
    client(QStringLiteral("C1"), {{"TAX4APPLIED", "C"}});
    for (int n = 1; n <= 4; ++n)
        rate(QStringLiteral("TAX%1").arg(n), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}});
    trade({.client = QStringLiteral("C1"), .expiry = day, .price = 100, .qty = 10000, .multiplier = 1});
    trade({.client = QStringLiteral("C1"),
           .expiry = day,
           .price = 100,
           .qty = -10000,
           .multiplier = 1,
           .status = QStringLiteral("CL")});
    // Each trade is worth 1,000,000 and costs 10; the close-out adds to the turnover despite its
    // negative quantity, making 20. Each "N" takes the CL trade out of one charge only, TAX1 or
    // TAX3.
    parameters({{"TAX1ONCL", "N"}, {"TAX3ONEXP", "N"}});
    const char* const expected[] = {"10", "20", "10", "20"};  // without the close-outs where "N"
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(tax(n, QStringLiteral("C1"), BillType::DlyExp), QLatin1String(expected[n - 1])) << "TAX" << n;
}

TEST_F(OtherChargesTest, Tax4FromPercentageRowsOnly) {
    client(QStringLiteral("C1"), {{"TAX4APPLIED", "C"}});
    client(QStringLiteral("C2"), {{"TAX4APPLIED", "N"}});
    client(QStringLiteral("C4"), {{"TAX4APPLIED", "C"}});
    rate(QStringLiteral("TAX4"), QStringLiteral("C1"),
         {{"FIXAMT", "Y"}, {"TAXPER", 5}});  // a fixed amount: passed over
    rate(QStringLiteral("TAX4"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}});
    for (const char* code : {"C1", "C2", "C4"})
        trade({.client = QString::fromLatin1(code), .price = 100, .qty = 10000, .multiplier = 1});
    // The trade row stays but has no turnover, and the charge comes out as 0, not empty.
    db().execute(QStringLiteral("UPDATE %1 SET TRN_QTY = 0 WHERE CLIENTCODE = 'C4'").arg(table(tables::CUTRNMAST)));
    EXPECT_EQ(tax(4, QStringLiteral("C1"), BillType::DlyMtm), QStringLiteral("10")) << "the default's rate";
    EXPECT_EQ(tax(4, QStringLiteral("C2"), BillType::DlyMtm), QStringLiteral("0"));
    EXPECT_EQ(tax(4, QStringLiteral("C4"), BillType::DlyMtm), QStringLiteral("0")) << "nothing traded";
}

// Fixed TAX1 of 2 a trade: trade numbers 101, 101 and 102 count 2.
TEST_F(OtherChargesTest, FixedAmountsPerTradeSetBased) {
    // TAX1CONTROL names the code under which the 18 % on TAX1 is found, so the two lines have to
    // use the same one.
    parameters({{"TAX1CONTROL", "T1AC"}});
    staxRate(QStringLiteral("T1AC"), 18, day, day);
    rate(QStringLiteral("TAX1"), QStringLiteral("ZZZZZZ"), {{"FIXAMT", "Y"}, {"FUTPER", 2}});
    rate(QStringLiteral("TAX2"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.001}});
    // With FIXAMT empty the row takes the default's "Y", and its own 3 is then an amount per
    // trade: 2 trades cost 6.
    rate(QStringLiteral("TAX1"), QStringLiteral("C3"), {{"CODETYPE", "CLIENT"}, {"TAXPER", 3}, {"FIXAMT", QVariant()}});
    client(QStringLiteral("C1"));
    client(QStringLiteral("C2"), {{"TAX1APPLIED", "P"}, {"STAXTAX1APPLIED", "N"}});
    client(QStringLiteral("C3"));
    client(QStringLiteral("C5"));
    for (const char* code : {"C1", "C2", "C3", "C5"}) {
        const QString c = QString::fromLatin1(code);
        trade({.client = c, .price = 100, .qty = 1, .tradeNo = 101});
        trade({.client = c, .price = 100, .qty = 1, .tradeNo = 101});
        trade({.client = c, .price = 100, .qty = 1, .tradeNo = 102});
        // A BF trade is not counted. Its number 103 would otherwise make three trades and raise
        // TAX1 from 4 to 6.
        trade({.client = c, .price = 100, .qty = 1, .status = QStringLiteral("BF"), .tradeNo = 103});
        // Starting figures that differ from the expected ones, so a bill left alone can be told
        // from an updated one. The new charge replaces the old: 4, not 4.5.
        bill(c, BillType::DlyMtm, {{"TAX1", 0.5}, {"STAX_TAX1", 0.09}, {"TAX2", 7}, {"STAX_TAX2", 1}});
    }
    bill(QStringLiteral("C4"), BillType::DlyMtm, {{"TAX1", 0.5}});  // no trades
    db().execute(QStringLiteral("DELETE FROM %1 WHERE PARTY_CD = 'C5'").arg(table(tables::CUPARTYMST_FIXES)));
    // Has to come before the run for all clients, which changes C1's bill too. C2 gets 2 x 2 with
    // the sign turned by "P", and "N" in STAXTAX1APPLIED clears the 0.09.
    fixedCharges(BillType::DlyMtm, QStringLiteral("C2"));
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C1"), "TAX1"), 0.5) << "another client's bill untouched";
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C2"), "TAX1"), -4);
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C2"), "STAX_TAX1"), 0);

    fixedCharges(BillType::DlyMtm);
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C1"), "TAX1"), 4);
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C1"), "STAX_TAX1"), 0.72);
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C1"), "TAX2"), 7) << "a percentage charge keeps its figure";
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C1"), "STAX_TAX2"), 1);
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C3"), "TAX1"), 6) << "the default row's FIXAMT, the client's rate";
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C3"), "STAX_TAX1"), 1.08);
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C4"), "TAX1"), 0.5);
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C5"), "TAX1"), 4) << "no settings row reads as empty settings";
    EXPECT_DOUBLE_EQ(billed(QStringLiteral("C5"), "STAX_TAX1"), 0.72);
}

}  // namespace
