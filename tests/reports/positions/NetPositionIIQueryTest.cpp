#include "PositionFixture.h"
#include "reports/positions/NetPositionII.h"

using namespace velto;
using namespace velto::test;
using namespace velto::reports::positions;

namespace {

struct Case {
    const char* name;
    std::function<void(PositionFixture&)> trades;
    std::function<void(NetPositionIIRequest&)> choose;
    std::vector<std::string> rows;
};

class NetPositionIIQuery : public PositionFixture, public ::testing::WithParamInterface<Case> {
protected:
    NetPositionIIRequest request() const {
        NetPositionIIRequest r;
        r.exchange = QStringLiteral("NSE");
        r.dateFrom = r.closingDate = kDay;
        return r;
    }
};

// C1's day: a future bought on two lots and sold on one without brokerage,
// and calls on two strikes, each with its own closing price.
void c1Day(PositionFixture& f) {
    f.add({"C1", kFut, 2000, 83.0, 10, kBefore});
    f.addWithoutBrokerage({"C1", kFut, -1000, 83.2});
    f.add({"C1", kCall83, 1000, 0.40, 5});
    f.add({"C1", kCall84, 1000, 0.10, 5});
}

// CODE SYMBOL CLOSE | PURQTY PUR_VALUE SALEQTY SALE_VALUE NET_QTY NET_VALUE |
// FUT_EXPO AVGRATE MTM | BROK STAX TURNOVER TURNPER
const QStringList kAsOnFields{"CODE",       "SYMBOL",  "CLOSE_RATE", "PURQTY",   "PUR_VALUE", "SALEQTY",
                              "SALE_VALUE", "NET_QTY", "NET_VALUE",  "FUT_EXPO", "AVGRATE",   "MTM",
                              "BROK",       "STAX",    "TURNOVER",   "TURNPER"};

TEST_P(NetPositionIIQuery, AsOnRowsAsWorkedByHand) {
    const Case& c = GetParam();
    c.trades(*this);
    NetPositionIIRequest r = request();
    if (c.choose)
        c.choose(r);
    EXPECT_EQ(lines(netPositionIIAsOn(session, r), kAsOnFields), c.rows);
}

const auto kNothing = [](NetPositionIIRequest&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, NetPositionIIQuery,
    ::testing::Values(
        // Each strike meets its own price once; the sale without brokerage
        // keeps its value; service tax at 18 per cent of the brokerage.
        Case{"TwoStrikesAndAnEmptyBrokerage",
             c1Day,
             kNothing,
             {"C1 USDINR 0.12 1000.00 105.00 0.00 0.00 1000.00 -105.00 0.00 0.10 15.00 5.00 0.90 100.00 0.00",
              "C1 USDINR 0.45 1000.00 405.00 0.00 0.00 1000.00 -405.00 0.00 0.40 45.00 5.00 0.90 400.00 0.00",
              "C1 USDINR 83.50 2000.00 166010.00 1000.00 83200.00 1000.00 -82810.00 83500.00 82.80 690.00 10.00 1.80 "
              "249200.00 0.00"}},
        Case{"YenAtItsMultiplier",
             [](PositionFixture& f) {
                 f.add({"C2", kYen, 100000, 55.0});
             },
             kNothing,
             {"C2 JPYINR 55.70 100000.00 55000.00 0.00 0.00 100000.00 -55000.00 55700.00 55.00 700.00 0.00 0.00 "
              "55000.00 0.00"}},
        // "FX" trade against an "FF" price, "FF" trade against an untyped one.
        Case{"FuturesWhateverTheirType",
             [](PositionFixture& f) {
                 f.add({"C3", kEuro, 1000, 89.5});
                 f.add({"C3", kGoldFF, 10, 5990});
             },
             kNothing,
             {"C3 EURINR 90.00 1000.00 89500.00 0.00 0.00 1000.00 -89500.00 90000.00 89.50 500.00 0.00 0.00 "
              "89500.00 0.00",
              "C3 XAUINR 6000.00 10.00 59900.00 0.00 0.00 10.00 -59900.00 60000.00 5990.00 100.00 0.00 0.00 59900.00 "
              "0.00"}},
        // A closed future: no exposure nor average, its MTM the realised result.
        Case{"ClosedFuture",
             [](PositionFixture& f) {
                 f.add({"C1", kFut, 1000, 83.0});
                 f.add({"C1", kFut, -1000, 83.2, 0, kDay, "CL"});
             },
             kNothing,
             {"C1 USDINR 83.50 1000.00 83000.00 1000.00 83200.00 0.00 200.00 0.00 0.00 200.00 0.00 0.00 83000.00 "
              "0.00"}},
        Case{"OpenPositionOnly",
             [](PositionFixture& f) {
                 f.add({"C1", kFut, 1000, 83.0});
                 f.add({"C1", kFut, -1000, 83.2});
                 f.add({"C2", kFut, 1000, 83.0});
             },
             [](NetPositionIIRequest& r) { r.openOnly = true; },
             {"C2 USDINR 83.50 1000.00 83000.00 0.00 0.00 1000.00 -83000.00 83500.00 83.00 500.00 0.00 0.00 "
              "83000.00 0.00"}},
        // Exercised and carried trades count only with "Include BF/CF"; a
        // trade after the day never.
        Case{"BookedStatusesOnly",
             [](PositionFixture& f) {
                 f.add({"C1", kFut, 1000, 83.0, 0, kDay, "EX"});
                 f.add({"C1", kFut, 1000, 83.0, 0, kDay.addDays(1)});
             },
             kNothing,
             {}},
        Case{"WithCarriedTrades",
             [](PositionFixture& f) {
                 f.add({"C1", kFut, 1000, 83.0, 0, kDay, "BF"});
             },
             [](NetPositionIIRequest& r) { r.includeBfCf = true; },
             {"C1 USDINR 83.50 1000.00 83000.00 0.00 0.00 1000.00 -83000.00 83500.00 83.00 500.00 0.00 0.00 0.00 "
              "0.00"}},
        // Fee rates: C1 takes the exchange's latest default row, C3 his own
        // latest row, C2 (no settings) none; each trade counts once.
        Case{"FeeRates",
             [](PositionFixture& f) {
                 f.db().execute(QStringLiteral("UPDATE %1 SET TRANSACTIONFEEAPPLIED = 'C' WHERE PARTY_CD IN ('C1', "
                                               "'C3')")
                                    .arg(f.table(tables::CUPARTYMST_FIXES)));
                 const QDate open(2050, 12, 31);
                 for (const auto& [client, from, fee] :
                      std::vector<std::tuple<QVariant, QDate, double>>{{QVariant(), QDate(2022, 4, 1), 3.0},
                                                                       {QVariant(), QDate(2023, 4, 1), 2.5},
                                                                       {"C3", QDate(2022, 4, 1), 1.0},
                                                                       {"C3", QDate(2024, 1, 1), 1.5}})
                     f.insert(tables::MARGINTABLE, {{"EXCHANGE", "NSE"},
                                                    {"CLIENTCODE", client},
                                                    {"DATEFROM", from},
                                                    {"DATETO", open},
                                                    {"TRANSACTION_FEE_PERLAKH", fee}});
                 for (const char* client : {"C1", "C2", "C3"})
                     f.add({client, kFut, 1000, 83.0});
             },
             kNothing,
             {"C1 USDINR 83.50 1000.00 83000.00 0.00 0.00 1000.00 -83000.00 83500.00 83.00 500.00 0.00 0.00 "
              "83000.00 2.50",
              "C2 USDINR 83.50 1000.00 83000.00 0.00 0.00 1000.00 -83000.00 83500.00 83.00 500.00 0.00 0.00 "
              "83000.00 0.00",
              "C3 USDINR 83.50 1000.00 83000.00 0.00 0.00 1000.00 -83000.00 83500.00 83.00 500.00 0.00 0.00 "
              "83000.00 1.50"}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

class NetPositionIIRange : public PositionFixture {};

// C1's charges of the period in the ledger, each summed once and repeated on
// his every row; a stamp-duty line of a note outside the period is not his.
TEST_F(NetPositionIIRange, LotsValuesAndTheLedgersCharges) {
    c1Day(*this);
    add({"C2", kNoLot, 2500, 106.0});
    add({"C2", kFut, 1000, 83.0, 0, kDay, "BF"});
    const auto line = [&](const char* party, const char* client, const char* scrip, const char* bill, double debit,
                          double credit) { ledgerLine("NSE", party, client, scrip, bill, debit, credit); };
    line("STAX", "C1", nullptr, "B1", 0, 1.8);
    line("NSETAX", "C1", nullptr, "B1", 0, 1.25);
    line("NSETAX", "C1", nullptr, "B2", 0, 2.0);
    line("C1", nullptr, nullptr, "FSTT", 2.0, 0);
    line("C1", nullptr, "F&OSTM", "CN1", 4.0, 0);
    line("C1", nullptr, "F&OSTM", "CN0", 7.0, 0);
    insert(tables::CUPARTYCONT, {{"PARTY_CD", "C1"}, {"CONTNO", "CN1"}, {"PDATE", kDay}, {"EXCHANGE", "NSE"}});
    insert(tables::CUPARTYCONT,
           {{"PARTY_CD", "C1"}, {"CONTNO", "CN0"}, {"PDATE", QDate(2024, 3, 1)}, {"EXCHANGE", "NSE"}});
    session.vars.nseTaxCd = QStringLiteral("TRXN");

    NetPositionIIRequest r;
    r.exchange = QStringLiteral("NSE");
    r.asOn = false;
    r.dateFrom = kBefore;
    r.dateTo = r.closingDate = kDay;
    const QStringList fields{"CODE",       "SECURITYNAME", "STRK",      "PURQTY",   "PUR_VALUE", "SALEQTY",
                             "SALE_VALUE", "NET_QTY",      "NET_VALUE", "FUT_EXPO", "OPT_EXPO",  "CLOSE_RATE",
                             "AVGRATE",    "MTM",          "BROK",      "NSETAX",   "STT",       "OTHER"};
    const std::vector<std::string> c1{
        "C1 FUTCUR USDINR 0.00 2.00 166010.00 1.00 83200.00 1.00 -82810.00 83500.00 0.00 83.50 82.81 690.00 1.80 "
        "3.25 2.00 4.00",
        // Options take no closing rate over a range: their MTM is what they cost.
        "C1 OPTCUR USDINR CE 83.00 1.00 405.00 0.00 0.00 1.00 -405.00 0.00 0.00 0.00 0.41 -405.00 1.80 3.25 2.00 4.00",
        "C1 OPTCUR USDINR CE 84.00 1.00 105.00 0.00 0.00 1.00 -105.00 0.00 0.00 0.00 0.11 -105.00 1.80 3.25 2.00 "
        "4.00"};
    // A contract without a lot size reads 1000 units a lot.
    const std::string c2 =
        "C2 FUTCUR GBPINR 0.00 2.50 265000.00 0.00 0.00 2.50 -265000.00 265625.00 0.00 106.25 106.00 625.00 0.00 0.00 "
        "0.00 0.00";
    std::vector<std::string> all = c1;
    all.push_back(c2);
    EXPECT_EQ(lines(netPositionIIRange(session, r), fields), all);
    // A report changes no session state.
    EXPECT_EQ(session.vars.nseTaxCd, QStringLiteral("TRXN"));

    r.client = QStringLiteral("C2");
    r.includeBfCf = true;
    const std::string c2Fut =
        "C2 FUTCUR USDINR 0.00 1.00 83000.00 0.00 0.00 1.00 -83000.00 83500.00 0.00 83.50 83.00 500.00 0.00 0.00 "
        "0.00 0.00";
    EXPECT_EQ(lines(netPositionIIRange(session, r), fields), (std::vector<std::string>{c2, c2Fut}));
}

}  // namespace
