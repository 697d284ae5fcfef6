#include "CommodityPositionFixture.h"
#include "reports/positions/CommodityNetPosition.h"

using namespace velto;
using namespace velto::test;
using namespace velto::reports::positions;

namespace {

struct Case {
    const char* name;
    std::function<void(CommodityPositionFixture&)> trades;
    std::function<void(CommodityNetPositionRequest&)> choose;
    std::vector<std::string> rows;
};

class CommodityNetPositionQuery : public CommodityPositionFixture, public ::testing::WithParamInterface<Case> {};

CommodityNetPositionRequest asOnTheDay() {
    CommodityNetPositionRequest r;
    r.exchange = QStringLiteral("MCX");
    r.dateFrom = r.closingDate = kDay;
    return r;
}

void overTheTwoDays(CommodityNetPositionRequest& r) {
    r.chooseDates(CommodityDates::Range);
    r.dateFrom = kBefore;
    r.dateTo = kDay;
}

// C1 ("Charge" everywhere) bought two the day before the new tax rate and
// sold one on its first day without brokerage; a PS03 trade and a trade of a
// client without settings at MCX do not count.
void c1Future(CommodityPositionFixture& f) {
    f.trade({"C1", kGoldFut, 2, 60000, 10.0, kBefore});
    f.trade({"C1", kGoldFut, -1, 60200, QVariant()});
    f.trade({"C1", kGoldFut, 5, 60000, 0.0, kDay, "11", "MCX", "PS03"});
    f.trade({"C3", kGoldFut, 1, 60000});
}

// C4 ("Charge", the other methods empty) bought two silver carried in and
// closed a fresh pair on the day.
void c4Silver(CommodityPositionFixture& f) {
    f.trade({"C4", kSilver, 2, 71000, 0.0, kBefore, "BF"});
    f.trade({"C4", kSilver, 1, 71500, 4.0});
    f.trade({"C4", kSilver, -1, 71800, 4.0});
}

void ownTrades(CommodityPositionFixture& f) {
    f.trade({"OWN", kGoldFut, 1, 60000});
    f.trade({"OWN", kCastor, 1, 5000, 0.0, kDay, "11", "NCDEX"});
}

const auto kNothing = [](CommodityNetPositionRequest&) {};

// CODE symbol optiontype STRIKEPRICE close_rate | purqty pur_value saleqty
// sale_value net_qty net_value avgrate mtm expo | brok stax turnover stamp turnper
const QStringList kFields{"CODE",    "symbol",     "optiontype", "STRIKEPRICE", "close_rate", "purqty", "pur_value",
                          "saleqty", "sale_value", "net_qty",    "net_value",   "avgrate",    "mtm",    "expo",
                          "brok",    "stax",       "turnover",   "stamp",       "turnper"};

TEST_P(CommodityNetPositionQuery, RowsAsWorkedByHand) {
    const Case& c = GetParam();
    c.trades(*this);
    CommodityNetPositionRequest r = asOnTheDay();
    c.choose(r);
    EXPECT_EQ(lines(commodityNetPosition(session, r), kFields), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommodityNetPositionQuery,
    ::testing::Values(
        // The empty brokerage counts 0, so the sale keeps its value; the tax
        // of the day before the switch is at the old rate; C1's latest own
        // fee row with a rate (5) serves.
        Case{"ChargeClientFutureTaxedAsTheBills",
             c1Future,
             kNothing,
             {"C1 GOLD FF 0.00 60500.00 2.00 120010.00 1.00 60200.00 1.00 -59810.00 59810.00 690.00 60500.00 10.00 "
              "1.20 180200.00 36.04 9010.00"}},
        // Each strike meets its own price once; the switch day itself is
        // taxed at the new rate, as the bills tax it.
        Case{"EachStrikeItsOwnPrice",
             [](CommodityPositionFixture& f) {
                 f.trade({"C1", kGoldCe60, 1, 700, 5.0});
                 f.trade({"C1", kGoldCe61, 1, 250});
             },
             kNothing,
             {"C1 GOLD CE 60000.00 800.00 1.00 705.00 0.00 0.00 1.00 -705.00 705.00 95.00 800.00 5.00 0.90 700.00 "
              "0.14 35.00",
              "C1 GOLD CE 61000.00 300.00 1.00 250.00 0.00 0.00 1.00 -250.00 250.00 50.00 300.00 0.00 0.00 250.00 "
              "0.05 12.50"}},
        // At market rate every part's net value is purchase minus sale: the
        // carried parts (priced from the commodity prices, no fee) make one
        // row, the main part (a "Pay" client: everything negated) another.
        Case{"PayClientAtMarketRateWithBothCarriedParts",
             [](CommodityPositionFixture& f) {
                 f.trade({"C2", kGoldFut, 3, 59000, 0.0, kBefore, "BF"});
                 f.trade({"C2", kGoldFut, -1, 60000, 6.0});
                 f.trade({"C2", kGoldFut, -2, 60500, 0.0, kDay, "CF"});
             },
             [](CommodityNetPositionRequest& r) {
                 overTheTwoDays(r);
                 r.setFirstBf(true);
                 r.setLastCf(true);
                 r.marketRate = true;
             },
             {"C2 GOLD FF 0.00 60400.00 3.00 177000.00 2.00 121000.00 1.00 56000.00 59750.00 4400.00 0.00 0.00 0.00 "
              "0.00 0.00 0.00",
              "C2 GOLD FF 0.00 60500.00 0.00 0.00 1.00 60000.00 -1.00 -60000.00 59994.00 -500.00 60500.00 -6.00 1.08 "
              "60000.00 -12.00 -1200.00"}},
        // The closed main part meets the carried part on one price: only the
        // open part makes the average rate.
        Case{"OnlyOpenPartsMakeTheAverage",
             c4Silver,
             [](CommodityNetPositionRequest& r) {
                 overTheTwoDays(r);
                 r.setFirstBf(true);
             },
             {"C4 SILVER FF 0.00 72000.00 3.00 2135004.00 1.00 717996.00 2.00 -1417008.00 71000.00 22992.00 0.00 "
              "8.00 1.44 1433000.00 0.00 0.00"}},
        // Older data holds some clients' settings twice: each trade counts once.
        Case{"TwinSettingsRowsCountOnce",
             [](CommodityPositionFixture& f) {
                 c4Silver(f);
                 f.twinSettingsRow(QStringLiteral("C4"), QStringLiteral("MCX"));
             },
             [](CommodityNetPositionRequest& r) {
                 overTheTwoDays(r);
                 r.setFirstBf(true);
             },
             {"C4 SILVER FF 0.00 72000.00 3.00 2135004.00 1.00 717996.00 2.00 -1417008.00 71000.00 22992.00 0.00 "
              "8.00 1.44 1433000.00 0.00 0.00"}},
        Case{"ZeroPositionsOnly",
             [](CommodityPositionFixture& f) {
                 c1Future(f);
                 c4Silver(f);
             },
             [](CommodityNetPositionRequest& r) { r.setZeroOnly(true); },
             {"C4 SILVER FF 0.00 72000.00 1.00 715004.00 1.00 717996.00 0.00 2992.00 0.00 2992.00 0.00 8.00 1.44 "
              "1433000.00 0.00 0.00"}},
        // "Ignore" values the sale at the trade price, positive like every
        // sale value, and charges no brokerage.
        Case{"OtherMethodSalesStayPositive",
             [](CommodityPositionFixture& f) {
                 f.db().execute(QStringLiteral("UPDATE %1 SET BROKERAGEMETHOD = 'Ignore' WHERE PARTY_CD = 'C4'")
                                    .arg(f.table(tables::CUPARTYMST_FIXES)));
                 f.trade({"C4", kSilver, -1, 71800, 4.0});
             },
             kNothing,
             {"C4 SILVER FF 0.00 72000.00 0.00 0.00 1.00 718000.00 -1.00 718000.00 71799.60 -2004.00 720000.00 0.00 "
              "0.72 718000.00 0.00 0.00"}},
        // "All" exchanges: the member's own code is out at MCX, while NCDEX,
        // which has none, keeps every trade.
        Case{"OwnCodeOutWhereTheExchangeHasOne",
             ownTrades,
             [](CommodityNetPositionRequest& r) { r.exchange = QStringLiteral("All"); },
             {"OWN CASTOR FF 0.00 0.00 1.00 5000.00 0.00 0.00 1.00 -5000.00 5000.00 -5000.00 0.00 0.00 0.00 5000.00 "
              "0.00 0.00"}},
        Case{"ShowExchangeKeepsTheOwnCode",
             ownTrades,
             [](CommodityNetPositionRequest& r) {
                 r.exchange = QStringLiteral("All");
                 r.showExchange = true;
             },
             {"OWN CASTOR FF 0.00 0.00 1.00 5000.00 0.00 0.00 1.00 -5000.00 5000.00 -5000.00 0.00 0.00 0.00 5000.00 "
              "0.00 0.00",
              "OWN GOLD FF 0.00 60500.00 1.00 60000.00 0.00 0.00 1.00 -60000.00 60000.00 500.00 60500.00 0.00 0.00 "
              "60000.00 0.00 0.00"}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

class CommodityNetPositionRange : public CommodityPositionFixture {};

// The range with the ledger's charges: quantities as traded, futures at the
// commodity price, options at none, and C1's charges of the range on each
// of his rows; "All" is refused.
TEST_F(CommodityNetPositionRange, QuantitiesValuesAndTheLedgersCharges) {
    trade({"C1", kGoldFut, 2, 60000, 10.0, kBefore});
    trade({"C1", kGoldFut, -1, 60200, QVariant()});
    trade({"C1", kGoldCe60, 1, 700, 5.0});
    trade({"C9", kGoldFut, 1, 60000});  // no client row: not shown
    const auto line = [&](const char* party, const char* client, const char* scrip, const char* bill, double debit,
                          double credit) { ledgerLine("MCX", party, client, scrip, bill, debit, credit); };
    line("STAX", "C1", nullptr, "B1", 0, 15);
    line("NSETAX", "C1", nullptr, "B1", 0, 7);
    line("C1", nullptr, nullptr, "FSTT", 3, 0);
    line("C1", nullptr, "F&OSTM", "CN1", 2, 0);
    line("C1", nullptr, "F&OSTM", "CN2", 9, 0);  // a currency note's number: not the commodity register's
    insert(tables::COPARTYCONT, {{"PARTY_CD", "C1"}, {"CONTNO", "CN1"}, {"PDATE", kDay}, {"EXCHANGE", "MCX"}});
    insert(tables::CUPARTYCONT, {{"PARTY_CD", "C1"}, {"CONTNO", "CN2"}, {"PDATE", kDay}, {"EXCHANGE", "MCX"}});

    CommodityNetPositionRequest r = asOnTheDay();
    overTheTwoDays(r);
    r.chooseDates(CommodityDates::RangeWithCharges);
    const QStringList fields{"CODE",       "SECURITYNAME", "STRK",      "PURQTY",   "PUR_VALUE", "SALEQTY",
                             "SALE_VALUE", "NET_QTY",      "NET_VALUE", "FUT_EXPO", "OPT_EXPO",  "CLOSE_RATE",
                             "AVGRATE",    "MTM",          "BROK",      "NSETAX",   "STT",       "OTHER"};
    EXPECT_EQ(lines(commodityNetPositionOf(session, r), fields),
              (std::vector<std::string>{"C1 FUTCOMGOLD05APR2024 0.00 2.00 120010.00 1.00 60200.00 1.00 -59810.00 "
                                        "60400.00 0.00 60400.00 59810.00 590.00 15.00 7.00 3.00 2.00",
                                        "C1 OPTFUTGOLD05APR2024 60000.00 1.00 705.00 0.00 0.00 1.00 -705.00 0.00 "
                                        "0.00 0.00 705.00 -705.00 15.00 7.00 3.00 2.00"}));
    EXPECT_TRUE(r.refusal().isEmpty());
    r.exchange = QStringLiteral("All");
    EXPECT_EQ(r.refusal(), "Select one Exchange for Date Range(New)!");
}

// The report options keep each other in step as the boxes do.
TEST(CommodityNetPositionOptions, InterlockAsTheBoxesDo) {
    struct Step {
        const char* what;
        std::function<void(CommodityNetPositionRequest&)> start, act;
        std::function<bool(const CommodityNetPositionRequest&)> holds;
    };
    const auto none = [](CommodityNetPositionRequest&) {};
    const std::vector<Step> steps{
        {"open unticks zero", [](auto& r) { r.zeroOnly = true; }, [](auto& r) { r.setOpenOnly(true); },
         [](const auto& r) { return r.openOnly && !r.zeroOnly; }},
        {"zero unticks open", [](auto& r) { r.openOnly = true; }, [](auto& r) { r.setZeroOnly(true); },
         [](const auto& r) { return r.zeroOnly && !r.openOnly; }},
        {"1st BF unticks BF/CF", [](auto& r) { r.includeBfCf = true; }, [](auto& r) { r.setFirstBf(true); },
         [](const auto& r) { return r.firstBf && !r.includeBfCf; }},
        {"Last CF unticks BF/CF", [](auto& r) { r.includeBfCf = true; }, [](auto& r) { r.setLastCf(true); },
         [](const auto& r) { return r.lastCf && !r.includeBfCf; }},
        {"BF/CF stays off beside a carried part", [](auto& r) { r.lastCf = true; },
         [](auto& r) { r.setIncludeBfCf(true); }, [](const auto& r) { return !r.includeBfCf && r.lastCf; }},
        {"BF/CF alone ticks", none, [](auto& r) { r.setIncludeBfCf(true); },
         [](const auto& r) { return r.includeBfCf; }},
        {"unticking 1st BF unticks Last CF", [](auto& r) { r.firstBf = r.lastCf = true; },
         [](auto& r) { r.setFirstBf(false); }, [](const auto& r) { return !r.firstBf && !r.lastCf; }},
        {"as on clears the last day and the carried parts",
         [](auto& r) {
             r.dates = CommodityDates::Range;
             r.dateTo = kDay;
             r.firstBf = r.lastCf = true;
         },
         [](auto& r) { r.chooseDates(CommodityDates::AsOn); },
         [](const auto& r) { return !r.dateTo.isValid() && !r.firstBf && !r.lastCf; }},
        {"the charges' range keeps the carried parts", [](auto& r) { r.firstBf = true; },
         [](auto& r) { r.chooseDates(CommodityDates::RangeWithCharges); }, [](const auto& r) { return r.firstBf; }},
    };
    for (const Step& s : steps) {
        CommodityNetPositionRequest r;
        s.start(r);
        s.act(r);
        EXPECT_TRUE(s.holds(r)) << s.what;
    }
}

}  // namespace
