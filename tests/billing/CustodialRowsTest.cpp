/*
 * Checks the charge rows a custodial run writes: which slab prices a trade, how the rate is
 * rounded, which charges are added and where service tax goes. A case pairs a seeding method with
 * the expected rows, the clients left unpriced and, where needed, a change to the request. The
 * shared test seeds, adjusts the request, runs without posting and compares. The fixed trading day
 * lies before GST, so the service tax and charge figures stand alone.
 */
#include "CustodialTest.h"

using namespace velto;

namespace {

const QString kFut = QStringLiteral("FUTCURUSDINR26JAN2024");
const QString kOpt = QStringLiteral("OPTCURUSDINR26JAN2024CE83");

// Only declared here: the fixture needs the name for its base class, and the struct needs the
// fixture for its method pointer.
struct RowCase;

// Each case seeds a day of its own; none is in the GST period, so the rows
// keep the figures the slabs and trades give them.
class CustodialRowsTest : public test::CustodialTest, public ::testing::WithParamInterface<RowCase> {
public:
    // Set before any seeding method runs, since trades, slab periods and the request all take
    // their dates from day.
    CustodialRowsTest() { day = QDate(2017, 6, 15); }

    void feesAndStamp() { customer("K1", {}, true, {{"TRANSACTIONFEEAPPLIED", "Y"}, {"STAMPDUTYAPPLIED", "Y"}}); }
    void allTypes(double rate, const QString& client = QStringLiteral("K1")) {
        // The rate is a percentage of price: 0.1 on 100 at 50 gives a brokerage of 5.
        slab(client, "NN", "AllTyp", "Value", {{"FIXEDBROK", rate}});
    }
    void buyAndSell() {
        custodialTrade({.qty = 100, .price = 50});
        custodialTrade({.qty = 0, .price = 51});
        custodialTrade({.qty = -100, .price = 52});
    }

    void generalRows() {
        feesAndStamp();
        allTypes(0.1);
        buyAndSell();
    }
    void instrumentBesideAllTypes() {
        feesAndStamp();
        allTypes(0.1);
        // The futures row takes 0.2% of 5000 = 10 and the option falls back to 0.1% of 200 = 0.2.
        // Although fees and stamp are switched on, the futures row is expected without them,
        // unlike the same purchase in generalRows.
        slab("K1", "NN", "FUTCUR", "Value", {{"FIXEDBROK", 0.2}});
        custodialTrade({.qty = 100, .price = 50});
        custodialTrade({.qty = 100, .price = 2, .contract = kOpt, .instrument = "OPTCUR", .optionType = "CE"});
    }
    void unitSlabs() {
        customer("K1");
        customer("K2");
        // Only the January contract is entered, because the lot size comes from here: 3000 / 1000
        // = 3 lots at 2 make 6. K2 trades a contract with no entry, so it gets no row and is
        // reported as unpriced.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange}, {"CONTNAME", kFut}, {"MKTLOT", 1000}});
        for (const char* c : {"K1", "K2"})
            slab(c, "NN", "FUTCUR", "Unit", {{"FIXMIN", 2}});
        custodialTrade({.qty = 3000, .price = 50});
        custodialTrade({.client = "K2", .qty = 3000, .price = 50, .contract = "FUTCURUSDINR23FEB2024"});
    }
    void sameDayUnderAllTypes() {
        feesAndStamp();
        allTypes(0.1);
        // Equal buys and sales make the whole day same-day: 0.05% of 5000 = 2.5 and 0.03% of 5200
        // = 1.56, in place of the general 5 and 5.2.
        slab("K1", "SD", "AllTyp", "Value", {{"FIXEDBROK", 0.05}, {"FIXEDBROKSALE", 0.03}});
        buyAndSell();
    }
    void noSettingsRow() {
        // The client exists but has no settings row for the exchange; it must still be priced.
        customer("K1", {}, false);
        allTypes(0.1);
        custodialTrade({.qty = 100, .price = 50});
    }
    void overlappingSlabs() {
        customer("K1");
        // Both slabs cover the same dates, so the order of these two calls decides the result: the
        // later 0.2 gives 10, the earlier one would give 5.
        allTypes(0.1);
        allTypes(0.2);
        custodialTrade({.qty = 100, .price = 50});
    }
    void roundedAndCut() {
        customer("K1", {{"STP_BROKROUND_FO", "Y"}});
        customer("K2");
        for (const char* c : {"K1", "K2"}) {
            // Per unit this is 0.12567: K1 rounds it to 0.1257 and pays 12.57, K2 cuts it to
            // 0.1256 and pays 12.56.
            allTypes(0.12567, c);
            custodialTrade({.client = c, .qty = 100, .price = 100});
        }
    }
    void cutOfTheSecondMethod() {
        customer("K2");
        // Nine decimals keep 0.12567 whole, so 100 units come to 12.567 and are stored as 12.57,
        // where the first method gives this client 12.56.
        allTypes(0.12567, "K2");
        custodialTrade({.client = "K2", .qty = 100, .price = 100});
    }
    void multiplierOfTheSecondMethod() {
        customer("K1");
        allTypes(0.12567);
        // 0.12567 x 100 x 1000 = 12567; the turnover carries the multiplier too.
        custodialTrade({.qty = 100, .price = 100, .multiplier = 1000});
    }
    void serviceTax() {
        // The brokerage is 5 either way. Held inside, the tax leaves 5 / 1.15 = 4.35 and 0.65; put
        // on top, it adds 0.75 and the client pays 5.75.
        parameters({{"STAXPER", 15}});
        customer("K1");
        allTypes(0.1);
        custodialTrade({.qty = 100, .price = 50});
    }
    void tradeBrokerage() {
        customer("K1");
        // The weighted rate is 17 / 400 = 0.0425, which gives back 17 on 400 units; a plain
        // average of 0.035 would give 14. Both sides share one row, so BSFLAG is unset.
        custodialTrade({.qty = 100, .price = 50, .brokround = 0.02, .brok = 2});
        custodialTrade({.qty = -300, .price = 50, .brokround = 0.05, .brok = 15});
        // Brokerage that sums to nothing gives no row, whatever its rate.
        custodialTrade({.qty = 100, .price = 2, .contract = kOpt, .instrument = "OPTCUR", .brokround = 0.1});
    }
};

struct RowCase {
    const char* name;
    void (CustodialRowsTest::*seed)();
    QStringList
        expected;  // CLIENTCD|CONTNAME|BSFLAG|DEBIT|BROK|STAX|CUST_TRXN|CUST_SEBI|CUST_STAMP|TOTAL_BROK|TURNOVER
    QStringList unpriced = {};
    // Optional hook, called after the request has its defaults and before the run. Lambdas used
    // here cannot capture, as they must convert to a plain function pointer.
    void (*request)(billing::CustodialRequest&) = nullptr;
};

// Puts client and contract in front, so a case spells out only the columns from BSFLAG on. The
// contract comes before the client in the arguments, though not in the result.
QString row(const QString& rest, const QString& contract = kFut, const QString& client = QStringLiteral("K1")) {
    return client + QLatin1Char('|') + contract + QLatin1Char('|') + rest;
}

const RowCase kCases[] = {
    // A sale keeps its brokerage and charges but no stamp duty; a zero trade adds nothing.
    {"GeneralRowsCarryTheCharges",
     &CustodialRowsTest::generalRows,
     {row("BUY|5.17|5|0|0.06|0.01|0.1|5|5000"), row("SELL|5.27|5.2|0|0.06|0.01|0|5.2|5200")}},
    // The instrument's slab prices its trades; the "AllTyp" one still prices the others.
    {"InstrumentSlabBesideAllTypes",
     &CustodialRowsTest::instrumentBesideAllTypes,
     {row("BUY|10|10|0|0|0|0|10|5000"), row("BUY|0.2|0.2|0|0|0|0|0.2|200", kOpt)}},
    {"UnitSlabPerLotNoRowWithoutItsContract", &CustodialRowsTest::unitSlabs, {row("BUY|6|6|0|0|0|0|6|150000")}, {"K2"}},
    // Same-day trades under an "AllTyp" same-day slab are priced at its buy and sale rates.
    {"SameDayUnderAnAllTypSlab",
     &CustodialRowsTest::sameDayUnderAllTypes,
     {row("BUY|2.67|2.5|0|0.06|0.01|0.1|2.5|5000"), row("SELL|1.63|1.56|0|0.06|0.01|0|1.56|5200")}},
    {"NoSettingsRowPricedWithoutCharges", &CustodialRowsTest::noSettingsRow, {row("BUY|5|5|0|0|0|0|5|5000")}},
    {"OverlappingSlabsTheOneStoredLastWins", &CustodialRowsTest::overlappingSlabs, {row("BUY|10|10|0|0|0|0|10|5000")}},
    {"RoundedForYElseCutToFourDecimals",
     &CustodialRowsTest::roundedAndCut,
     {row("BUY|12.57|12.57|0|0|0|0|12.57|10000"), row("BUY|12.56|12.56|0|0|0|0|12.56|10000", kFut, "K2")}},
    {"SecondMethodCutsToNineDecimals",
     &CustodialRowsTest::cutOfTheSecondMethod,
     {row("BUY|12.57|12.57|0|0|0|0|12.57|10000", kFut, "K2")},
     {},
     [](billing::CustodialRequest& r) { r.secondMethod = true; }},
    // BROK is the rupee brokerage, multiplier and all, even before GST.
    {"SecondMethodMultipliesTheSlabBrokerage",
     &CustodialRowsTest::multiplierOfTheSecondMethod,
     {row("BUY|12567|12567|0|0|0|0|12567|10000000")},
     {},
     [](billing::CustodialRequest& r) { r.secondMethod = true; }},
    {"ServiceTaxInsideTheBrokerage", &CustodialRowsTest::serviceTax, {row("BUY|5|4.35|0.65|0|0|0|5|5000")}},
    {"GoxiPutsTheServiceTaxOnTop",
     &CustodialRowsTest::serviceTax,
     {row("BUY|5.75|5|0.75|0|0|0|5|5000")},
     {},
     [](billing::CustodialRequest& r) { r.goxi = true; }},
    // The day's rate is weighted by quantity: (100 x 0.02 + 300 x 0.05) / 400.
    {"TradeModeWeighsTheRatesByQuantity",
     &CustodialRowsTest::tradeBrokerage,
     {row("~|17|17|0|~|~|~|17|20000")},
     {},
     [](billing::CustodialRequest& r) { r.slabMode = false; }},
};

TEST_P(CustodialRowsTest, ChargeRowsOfTheDay) {
    const RowCase& c = GetParam();
    (this->*c.seed)();
    billing::CustodialRequest r = request();
    r.noPosting = true;
    if (c.request)
        c.request(r);
    const billing::CustodialResult result = run(r);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(chargeRows(), c.expected);
    // Compared in all cases, so a client that unexpectedly goes unpriced fails the test even where
    // the rows match.
    EXPECT_EQ(result.unpriced, c.unpriced);
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("SCRIPCD = 'CDS'")), 0) << "\"VUDRA\" posts nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, CustodialRowsTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
