/*
 * Checks the GST a custodial run puts on brokerage, transaction charge and SEBI fee, with the
 * split between CGST, SGST, UTT and IGST. A case names a method that seeds one client's day, and
 * the shared test runs it without posting and compares the stored charge row. The separate day
 * tests cover a change of date, a company without stamp duty, and masters that lack a branch or
 * state. Masters and account parameters come from the base fixture, so the seeders add just what
 * differs.
 */
#include "CustodialTest.h"

using namespace velto;

namespace {

// Declared ahead because the fixture's base takes it as a template argument, while the full type
// holds a pointer to a fixture method and so must follow the fixture.
struct GstCase;

// Trade-mode days of one client whose brokerage comes to `brokerage` on a
// turnover of 100,000 (1000 units at 100), in the GST period.
class CustodialGstTest : public test::CustodialTest, public ::testing::WithParamInterface<GstCase> {
public:
    // Gives the trade both its rate per unit and the matching total, since trade mode takes the
    // brokerage from the trade. The seeders are public because kCases takes their addresses.
    void brokerage(double perUnit, const Values& client = {}) {
        customer("K1", client);
        custodialTrade({.qty = 1000, .price = 100, .brokround = perUnit, .brok = perUnit * 1000});
    }
    void exclusive() { brokerage(1); }
    // 1.18 a unit makes 1180 with GST inside; 1180 / 1.18 gives back the 1000 of the exclusive
    // case.
    void inclusive() { brokerage(1.18, {{"INCLUDE_STAX", "Y"}}); }
    void inclusiveWithCharge() {
        // The charge of 10 and its GST of 1.8 come out first: (1180 - 10 - 1.8) / 1.18 = 990, with
        // 89.1 for each half of the GST. The client still pays 1180 in all.
        brokerage(1.18, {{"INCLUDE_STAX", "Y"}, {"CUST_TRXN_CHRG", "Y"}});
        // No futures rate: the futures take the general one.
        rate("TRXNTAX", "ZZZZZZ", {{"TAXPER", 0.01}, {"OPTPER", 5}});
    }
    // Client and branch must both be in state 04: the same state keeps the tax local, and its
    // union territory mark turns SGST into UTT. Moving the client alone would make it IGST.
    void unionTerritory() { brokerage(1, {{"GSTSTATECODE", "04"}, {"BRANCHIND", "B04"}}); }
    void otherState() { brokerage(1, {{"GSTSTATECODE", "29"}}); }
    void strikeBasisOnASlabRow() {
        customer("K1", {{"CUST_TRXN_CHRG", "Y"}});
        slab("K1", "NN", "AllTyp", "Value", {{"FIXEDBROK", 0.1}});
        custodialTrade({.qty = 100, .price = 50});
        // "S" bases the charge on the strike, which adds nothing on this slab-priced row: only the
        // brokerage of 5 and its GST of 0.9 are left.
        rate("TRXNTAX", "ZZZZZZ", {{"TAXPER", 0.01}, {"SPFLAG", "S"}});
    }
    // Charges beyond an inclusive brokerage leave it and its GST negative.
    void chargesBeyondTheBrokerage() {
        // A brokerage of 10 faces a charge of 20 with GST of 3.6: (10 - 23.6) / 1.18 = -11.52. The
        // debit still comes to the 10 agreed.
        brokerage(0.01, {{"INCLUDE_STAX", "Y"}, {"CUST_TRXN_CHRG", "Y"}});
        rate("TRXNTAX", "ZZZZZZ", {{"TAXPER", 0.02}});
    }
    void partlyOnBse() {
        customer("K1", {{"CUST_TRXN_CHRG", "Y"}});
        custodialTrade({.qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
        // The sale counts towards the BSE turnover: 0.01% of 100000 and 0.02% of 50000 give 10
        // each, so a charge of 20. One rate for both parts would give 15 or 30.
        custodialTrade({.qty = -500, .price = 100, .brokround = 1, .brok = 500, .exchNew = "BSE"});
        rate("TRXNTAX", "ZZZZZZ", {{"TAXPER", 0.01}});
        insert(tables::TAXMASTER, {{"CLIENTCD", "ZZZZZZ"},
                                   {"EXCHANGE", "BSE"},
                                   {"TAXTYPE", "TRXNTAX"},
                                   {"DATEFROM", day.addDays(-10)},
                                   {"DATETO", day.addDays(10)},
                                   {"TAXPER", 0.02}});
    }
};

// The two switches go straight into the request; by default a case runs in trade mode with the
// first method.
struct GstCase {
    const char* name;
    void (CustodialGstTest::*seed)();
    QStringList expected;  // CLIENTCD|BSFLAG|BROK|CGST|SGST|IGST|UTT|TRXN_CHRG_CGST..UTT|CUST_TRXN|DEBIT
    bool slabMode = false;
    bool secondMethod = false;
};

const GstCase kCases[] = {
    {"TaxOnTopWithinTheState", &CustodialGstTest::exclusive, {"K1|~|1000|90|90|0|0|0|0|0|0|0|1180"}},
    {"TaxInsideTheBrokerage", &CustodialGstTest::inclusive, {"K1|~|1000|90|90|0|0|0|0|0|0|0|1180"}},
    {"ChargesComeOutOfAnInclusiveBrokerage",
     &CustodialGstTest::inclusiveWithCharge,
     {"K1|~|990|89.1|89.1|0|0|0.9|0.9|0|0|10|1180"}},
    {"UnionTerritoryTakesUtt", &CustodialGstTest::unionTerritory, {"K1|~|1000|90|0|0|90|0|0|0|0|0|1180"}},
    {"AnotherStateTakesIgst", &CustodialGstTest::otherState, {"K1|~|1000|0|0|180|0|0|0|0|0|0|1180"}},
    {"StrikeBasisOfASlabRowIsNothing",
     &CustodialGstTest::strikeBasisOnASlabRow,
     {"K1|BUY|5|0.45|0.45|0|0|0|0|0|0|0|5.9"},
     true},
    {"ChargesBeyondTheBrokerageLeaveItNegative",
     &CustodialGstTest::chargesBeyondTheBrokerage,
     {"K1|~|-11.52|-1.04|-1.04|0|0|1.8|1.8|0|0|20|10"}},
    {"BsePartChargedAtBseRates",
     &CustodialGstTest::partlyOnBse,
     {"K1|~|1500|135|135|0|0|1.8|1.8|0|0|20|1793.6"},
     false,
     true},
};

TEST_P(CustodialGstTest, GstOfTheDayRows) {
    const GstCase& c = GetParam();
    (this->*c.seed)();
    billing::CustodialRequest r = request();
    r.noPosting = true;
    r.slabMode = c.slabMode;
    r.secondMethod = c.secondMethod;
    const billing::CustodialResult result = run(r);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(gstColumns(), c.expected);
    // The older service tax columns must stay empty once GST applies. NULL passes this test as
    // well as zero.
    EXPECT_EQ(count(tables::CUST_CUCHARGES, QStringLiteral("STAX <> 0 OR SBC_TAX <> 0 OR KKC_TAX <> 0")), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CustodialGstTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

using CustodialGstDayTest = test::CustodialTest;

// The SEBI fee carries GST from 18-07-2022 on.
TEST_F(CustodialGstDayTest, SebiFeeTaxedFromTheEighteenthOfJuly2022) {
    customer("K1", {{"CUST_SEBI_CHRG", "Y"}});
    for (const QDate& d : {QDate(2022, 7, 17), QDate(2022, 7, 18)}) {
        // The helpers read day when they are called, so it has to move before the trade, the rate
        // and the request are made.
        day = d;
        custodialTrade({.qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
        // Each rate row covers a single day, so the two never overlap. The fee is 0.001% of 100000
        // = 1, and its GST of 0.09 + 0.09 lifts the second debit from 1181 to 1181.18.
        insert(tables::TAXMASTER, {{"CLIENTCD", "K1"},
                                   {"EXCHANGE", exchange},
                                   {"TAXTYPE", "CUST_SEBI"},
                                   {"DATEFROM", d},
                                   {"DATETO", d},
                                   {"TAXPER", 0.001}});
        billing::CustodialRequest r = request();
        r.slabMode = false;
        r.noPosting = true;
        ASSERT_EQ(run(r).outcome, Outcome::Done);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT CUST_SEBI, SEBI_CHRG_CGST, SEBI_CHRG_SGST, DEBIT FROM %1 "
                                  "ORDER BY TRADE_DATE")
                       .arg(table(tables::CUST_CUCHARGES))),
              (QStringList{"1|0|0|1181", "1|0.09|0.09|1181.18"}));
}

TEST_F(CustodialGstDayTest, KuvoChargesNoStampDuty) {
    customer("K1", {{"CUST_STAMP_DUTY", "Y"}});
    custodialTrade({.qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
    rate("STAMP", "ZZZZZZ", {{"TAXPER", 0.002}});
    billing::CustodialRequest r = request();
    r.slabMode = false;
    r.noPosting = true;
    const QString stamp = QStringLiteral("SELECT CUST_STAMP FROM %1").arg(table(tables::CUST_CUCHARGES));
    ASSERT_EQ(run(r).outcome, Outcome::Done);
    // 0.002% of 100000. This first run proves that the duty is due, so the zero after the name
    // changes can come from the name alone.
    EXPECT_EQ(value(stamp).toDouble(), 2);
    session.vars.companyName = QStringLiteral("KUVO CAPITAL");
    ASSERT_EQ(run(r).outcome, Outcome::Done);
    EXPECT_EQ(value(stamp).toDouble(), 0);
}

// A row whose dealing branch or state the masters lack would be posted
// without GST: the run refuses, naming the client and the code.
TEST_F(CustodialGstDayTest, MissingBranchOrStateRefusesTheRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"B99", "GST of K1 cannot be charged: branch B99 is not in the branch master."},
        {"B33", "GST of K1 cannot be charged: state 33 is not in the state master."}};
    // B33 is a known branch with an unknown state, while B99 is left out of the branch master
    // altogether; that way each lookup fails on its own.
    insert(tables::BRANCHMST, {{"CODE", "B33"}, {"STCODE", "33"}});
    customer("K1");
    custodialTrade({.qty = 1000, .price = 100, .brokround = 1, .brok = 1000});
    billing::CustodialRequest r = request();
    r.slabMode = false;
    // A good run comes first, so that there are stored rows which a refused run could damage.
    ASSERT_EQ(run(r).outcome, Outcome::Done);
    const QStringList before = chargeRows();
    for (const auto& [branch, message] : cases) {
        db().execute(QStringLiteral("UPDATE %1 SET BRANCHIND = ?").arg(table(tables::CUPARTYMST)), {branch});
        const billing::CustodialResult result = run(r);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, QLatin1String(message));
        EXPECT_EQ(chargeRows(), before) << "the earlier run stays";
    }
}

}  // namespace
