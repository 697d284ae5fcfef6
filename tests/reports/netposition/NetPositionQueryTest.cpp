#include "NetPositionFixture.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>

using namespace velto;
using namespace velto::reports::netposition;

namespace {

using namespace velto::test;

double round4(double v) { return std::round(v * 10000) / 10000; }

// What a position should show, from the trades one at a time: the figures
// a dealer works out by hand.
struct Expected {
    double purqty = 0, saleqty = 0, netqty = 0, purValue = 0, saleValue = 0, mtm = 0, brok = 0, stax = 0, turnover = 0;
    double netUnits = 0;
    // The open units at the closing rate in rupees, the yen's multiplier in
    // it as in every value; none for a symbol outside the unit sizes.
    std::optional<double> expo;
};

class NetPositionQueryTest : public NetPositionFixture {
protected:
    // The positions by "client contract strike", from the trades that the
    // default as-on selection keeps.
    std::map<QString, Expected> reference(const std::function<bool(const Trade&)>& keep) const {
        std::map<QString, Expected> out;
        for (const Trade& t : trades_) {
            if (!keep(t) || (t.remark && QByteArray(t.remark) == "PS03") || QByteArray(t.client) == "CM1")
                continue;
            const Contract& c = t.contract;
            const double lot = c.lot.isValid() && c.lot.toDouble() != 0 ? c.lot.toDouble() : 1000;
            Expected& e = out[key(t.client, c.name, c.strike)];
            const double value = t.qty * round4(t.price) * c.multiplier + t.brok;
            (t.qty > 0 ? e.purqty : e.saleqty) += std::abs(t.qty) / lot;
            e.netqty += t.qty / lot;
            if (t.qty > 0)
                e.purValue += value;
            else
                e.saleValue -= value;
            e.mtm += t.qty * closes().at({c.name, c.strike}) * c.multiplier - value;
            e.brok += t.brok;
            e.stax += t.brok * (t.day < kDay ? 12 : 18) / 100;
            if (QByteArray(t.status) == "11" || QByteArray(t.status) == "12")
                e.turnover += std::abs(t.qty) * round4(t.price) * c.multiplier;
            e.netUnits += t.qty;
            if (QByteArray(c.symbol) != "XAUINR")
                e.expo = std::abs(e.netUnits) * closes().at({c.name, c.strike}) * c.multiplier;
        }
        return out;
    }
    static QString key(const QString& client, const QString& contract, double strike) {
        return QStringLiteral("%1 %2 %3").arg(client, contract).arg(strike);
    }

    void expectMatches(const std::vector<Line>& rows, const std::map<QString, Expected>& expected, const char* name) {
        std::map<QString, Expected> got;
        for (const Line& r : rows) {
            Expected& e =
                got[key(r.text("CODE"), r.text("NAME").isEmpty() ? QString() : contractOf(r), r.number("STRIKEPRICE"))];
            e.purqty = r.number("purqty");
            e.saleqty = r.number("saleqty");
            e.netqty = r.number("net_qty");
            e.purValue = r.number("pur_value");
            e.saleValue = r.number("sale_value");
            e.mtm = r.number("mtm");
            e.brok = r.number("brok");
            e.stax = r.number("stax");
            e.turnover = r.number("turnover");
            if (!r.isNull("expo"))
                e.expo = r.number("expo");
            EXPECT_NEAR(r.number("mtm"), r.number("net_value") + closeValue(r), 0.005) << name;
        }
        ASSERT_EQ(got.size(), expected.size()) << name;
        for (const auto& [k, e] : expected) {
            ASSERT_TRUE(got.count(k)) << name << ": " << k.toStdString();
            const Expected& g = got.at(k);
            const std::string where = std::string(name) + ": " + k.toStdString();
            EXPECT_NEAR(g.purqty, e.purqty, 1e-9) << where;
            EXPECT_NEAR(g.saleqty, e.saleqty, 1e-9) << where;
            EXPECT_NEAR(g.netqty, e.netqty, 1e-9) << where;
            EXPECT_NEAR(g.purValue, e.purValue, 0.005) << where;
            EXPECT_NEAR(g.saleValue, e.saleValue, 0.005) << where;
            EXPECT_NEAR(g.mtm, e.mtm, 0.005) << where;
            EXPECT_NEAR(g.brok, e.brok, 0.005) << where;
            EXPECT_NEAR(g.stax, e.stax, 0.005) << where;
            EXPECT_NEAR(g.turnover, e.turnover, 0.005) << where;
            EXPECT_EQ(g.expo.has_value(), e.expo.has_value()) << where;
            EXPECT_NEAR(g.expo.value_or(0), e.expo.value_or(0), 0.005) << where;
        }
    }
    // Net lots at the closing rate, in rupees.
    static double closeValue(const Line& r) {
        return r.number("net_qty") * r.number("MKTLOT") * r.number("close_rate") * r.number("MULTIPLIER");
    }
};

void addDay(NetPositionQueryTest& t, const std::function<void(const Trade&)>& add) {
    (void)t;
    const std::vector<Trade> day{
        {"C1", kFut, 3000, 83.25, 30},
        {"C1", kFut, -1000, 83.4, 10},
        {"C1", kFut, 2000, 83.1, 20, kBefore},  // at the older tax rate
        {"C1", kCall83, 5000, 0.3, 5},
        {"C1", kCall84, -2000, 0.2, 2},
        {"C1", kNoLot, 4000, 106.1},   // no market lot stored: a lot of 1000
        {"C2", kFut, 1000, 83.3, 12},  // no settings row
        {"C2", kYen, 200000, 55.5, 4},
        {"C2", kGold, 1000, 5990},
        {"C2", kFut, 1000, 83.0, 0, kDay, "11", "D1", "PS03"},  // never counts
        {"C3", kFut, 1000, 83.2, 5, kDay, "12"},
        {"C3", kFut, -1000, 83.3, 5, kDay, "CL"},  // squared off
        {"CM1", kFut, 1000, 83.2},                 // the exchange's own account
    };
    for (const Trade& x : day)
        add(x);
}

TEST_F(NetPositionQueryTest, PositionsMatchTheTradesWorkedOneByOne) {
    addDay(*this, [&](const Trade& t) { add(t); });
    const auto all = [](const Trade&) { return true; };
    expectMatches(run(selection()), reference(all), "as on the day");

    struct Case {
        const char* name;
        std::function<void(NetPositionSelection&)> select;
        std::function<bool(const Trade&)> keep;
    };
    const std::vector<Case> cases{
        {"open positions only", [](auto& s) { s.setOpenOnly(true); },
         [](const Trade& t) { return QByteArray(t.client) != "C3"; }},
        {"zero positions only", [](auto& s) { s.setZeroOnly(true); },
         [](const Trade& t) { return QByteArray(t.client) == "C3"; }},
        {"without close-outs", [](auto& s) { s.includeClosing = false; },
         [](const Trade& t) { return QByteArray(t.status) != "CL"; }},
        {"one client", [](auto& s) { s.setClient(QStringLiteral("C2")); },
         [](const Trade& t) { return QByteArray(t.client) == "C2"; }},
        {"options only", [](auto& s) { s.instrumentType = QStringLiteral("OPTCUR"); },
         [](const Trade& t) { return QByteArray(t.contract.instrument) == "OPTCUR"; }},
        {"one dealer", [](auto& s) { s.userId = QStringLiteral("D2"); }, [](const Trade&) { return false; }},
    };
    for (const Case& c : cases) {
        auto s = selection();
        c.select(s);
        expectMatches(run(s), reference(c.keep), c.name);
    }
}

// Older data holds some clients' settings of an exchange twice: their
// positions, brokerage and tax are what a single row gives, period or day.
TEST_F(NetPositionQueryTest, TwinSettingsRowsCountTheTradesOnce) {
    withoutSettingsKey();  // as older versions left the company
    for (const char* code : {"C1", "C3"})
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}, {"STAXMETHOD", "Charge"}});
    addDay(*this, [&](const Trade& t) { add(t); });
    const auto all = [](const Trade&) { return true; };
    expectMatches(run(selection()), reference(all), "as on the day");
}

TEST_F(NetPositionQueryTest, OpenPositionOnlyJudgesTheWholePositionNotEachDealersShare) {
    // Five lots squared off through one dealer, three held through another.
    add({"C1", kFut, 5000, 83.1, 50, kDay, "11", "D1"});
    add({"C1", kFut, -5000, 83.3, 50, kDay, "11", "D1"});
    add({"C1", kFut, 3000, 83.2, 30, kDay, "11", "D2"});
    auto s = selection();
    s.setOpenOnly(true);
    expectMatches(run(s), reference([](const Trade&) { return true; }), "open only");
    const auto rows = run(s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].number("net_qty"), 3);
    EXPECT_DOUBLE_EQ(rows[0].number("brok"), 130);
}

TEST_F(NetPositionQueryTest, HeadingColumnsCarryTheOptions) {
    add({"C1", kFut, 1000, 83.25, 10});
    add({"C2", kGold, 1000, 5990});
    auto s = selection();
    s.userClient = true;
    s.withOrgCode = true;
    s.marketRate = true;
    const NetPositionQuery q = NetPositionQuery::build(session, s);
    EXPECT_TRUE(q.userIdWise);
    EXPECT_EQ(q.ownCmId, QStringLiteral("CM1"));
    const auto rows = run(s);
    ASSERT_EQ(rows.size(), 2u);
    const Line& fut = rows[0];
    EXPECT_EQ(fut.text("User_Client"), QStringLiteral("Y"));
    EXPECT_EQ(fut.text("userid"), QStringLiteral("D1"));
    EXPECT_EQ(fut.text("orgclientid"), QStringLiteral("C1"));
    EXPECT_EQ(fut.text("EXCHANGE"), QStringLiteral("NSE"));
    EXPECT_EQ(fut.text("RepType"), QStringLiteral("ASON"));
    EXPECT_EQ(fut.text("CompAddress"), QStringLiteral("Fort  Mumbai  022 1234"));
    EXPECT_EQ(fut.text("optiontype"), QStringLiteral("FX"));
    // At the traded price: no brokerage anywhere.
    EXPECT_DOUBLE_EQ(fut.number("brok"), 0);
    EXPECT_DOUBLE_EQ(fut.number("stax"), 0);
    EXPECT_NEAR(fut.number("pur_value"), 83250, 1e-6);
    EXPECT_NEAR(fut.number("mtm"), 250, 1e-6);
    EXPECT_NEAR(fut.number("avgrate"), 83.25, 1e-9);
    EXPECT_NEAR(fut.number("expo"), 83500, 1e-6);
    // A symbol outside the unit sizes has no average rate or exposure.
    EXPECT_TRUE(rows[1].isNull("avgrate"));
    EXPECT_TRUE(rows[1].isNull("expo"));
    EXPECT_EQ(fut.date("FDATE"), kDay);
    EXPECT_TRUE(fut.isNull("TDATE"));
}

// What a position traded is every trade's value, at its brokerage unless
// at the market rate: a trade of no quantity still costs its brokerage, a
// trade without a price is valued at nothing, and a position none of whose
// trades has a price has no MTM.
TEST_F(NetPositionQueryTest, TheMtmCountsEveryTradeOnceWhateverItsQuantityOrPrice) {
    add({"C1", kFut, 2000, 83.25, 20});
    add({"C1", kFut, -1000, 83.4, 10});
    add({"C1", kFut, 0, 83.3, 7});  // a trade of no quantity
    add({"C2", kFut, 2000, 83.25, 20});
    add({"C2", kFut, -1000, 83.4, 10});  // its price is taken away below
    add({"C3", kFut, 1000, 83.25, 5});   // and these two's
    add({"C3", kFut, -500, 83.3, 5});
    for (const qint64 serial : {5, 6, 7})
        db().execute(QStringLiteral("UPDATE %1 SET TRADEPRICE = NULL WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)),
                     {serial});
    // The close is 83.5 on 1,000 units bought net by C1 and C2.
    const std::vector<std::pair<bool, QStringList>> cases{
        {false, {"C1 363.00", "C2 -83020.00", "C3 ~"}},
        {true, {"C1 400.00", "C2 -83000.00", "C3 ~"}},
    };
    for (const auto& [marketRate, expected] : cases) {
        auto s = selection();
        s.marketRate = marketRate;
        QStringList got;
        for (const Line& r : run(s))
            got << QStringLiteral("%1 %2").arg(
                r.text("CODE"), r.isNull("mtm") ? QStringLiteral("~") : QString::number(r.number("mtm"), 'f', 2));
        EXPECT_EQ(got, expected) << "at the market rate: " << marketRate;
    }
}

TEST_F(NetPositionQueryTest, ExchangeAllAndTheOwnAccount) {
    add({"C1", kFut, 1000, 83.25});
    add({"CM1", kFut, 1000, 83.25});
    auto s = selection();
    s.showExchange = true;
    EXPECT_EQ(run(s).size(), 2u);
    s.showExchange = false;
    EXPECT_EQ(run(s).size(), 1u);
    // No own account is known for "All".
    s.exchange = QStringLiteral("All");
    const auto rows = run(s);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("EXCHANGE"), QStringLiteral("All"));
}

// Each trade pays the rate of its own day: the older one only before the
// exchange's switch day, the newer one on it and after, and the newer one
// throughout where no switch day is set.
TEST_F(NetPositionQueryTest, ServiceTaxFollowsEachTradesDay) {
    add({"C1", kFut, 3000, 83.25, 30});
    add({"C1", kFut, 2000, 83.1, 20, kBefore});
    const std::vector<std::pair<QVariant, double>> cases{
        {kDay, 30 * 0.18 + 20 * 0.12}, {kBefore, 50 * 0.18}, {QVariant(QMetaType(QMetaType::QDate)), 50 * 0.18}};
    for (const auto& [switchDay, stax] : cases) {
        db().execute(QStringLiteral("UPDATE %1 SET NEWSTAXDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                     {switchDay});
        const auto rows = run(selection());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NEAR(rows[0].number("stax"), stax, 0.005) << switchDay.toString().toStdString();
    }
}

// A cross-currency contract is priced in dollars: each trade is valued, and
// the position closed, at the day's RBI reference rate of its symbol, each
// price rounded to four places in rupees; a symbol without a rate that day
// stands at its own price.
TEST_F(NetPositionQueryTest, CrossCurrencyTradesAreValuedAtTheDaysReferenceRate) {
    const Contract euro{"FUTCUR EURUSD", "FUTCUR", "EURUSD", 0, "FX", 1000, 1};
    addContract(euro);
    insert(tables::CUDAILYPRICE,
           {{"WDATE", kDay}, {"CONTNAME", euro.name}, {"CLOSPRICE", 1.0912}, {"EXCHANGE", "NSE"}});
    insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", "EURUSD"}, {"REF_RATE", 90.4567}});
    insert(tables::RBIREFRATE, {{"TRDATE", kBefore}, {"SYMB", "EURUSD"}, {"REF_RATE", 89}});
    add({"C1", euro, 2000, 1.08255, 20});
    add({"C1", euro, -1000, 1.0871, 10});
    add({"C1", kFut, 1000, 83.25});
    const auto rows = run(selection());
    ASSERT_EQ(rows.size(), 2u);
    const Line& eur = rows[0];
    ASSERT_EQ(eur.text("symbol"), QStringLiteral("EURUSD"));
    // 1.08255, 1.0871 and the close 1.0912 at 90.4567: 97.92390..., 98.33547... and 98.70635...
    const double bought = 2000 * 97.9239, sold = 1000 * 98.3355;
    EXPECT_NEAR(eur.number("close_rate"), 98.7064, 1e-9);
    EXPECT_NEAR(eur.number("pur_value"), bought + 20, 0.005);
    EXPECT_NEAR(eur.number("sale_value"), sold - 10, 0.005);
    EXPECT_NEAR(eur.number("turnover"), bought + sold, 0.005);
    EXPECT_NEAR(eur.number("mtm"), 1000 * 98.7064 - (bought + 20) + (sold - 10), 0.005);
    EXPECT_NEAR(rows[1].number("close_rate"), 83.5, 1e-9);
    EXPECT_NEAR(rows[1].number("pur_value"), 83250, 0.005);
}

// A trade moved to another exchange counts there and nowhere else; one
// moved nowhere, or "moved" to its own exchange, stays where it was traded.
TEST_F(NetPositionQueryTest, TradesMovedToAnotherExchangeCountThere) {
    add({"C1", kFut, 1000, 83.25});
    add({"C2", kFut, 2000, 83.25});
    add({"C3", kFut, 3000, 83.25});
    const auto moveTo = [&](const char* client, const char* exchange) {
        db().execute(QStringLiteral("UPDATE %1 SET EXCH_NEW = ? WHERE CLIENTCODE = ?").arg(table(tables::CUTRNMAST)),
                     {exchange, client});
    };
    moveTo("C2", "MCXSX");
    moveTo("C3", "NSE");
    const std::vector<std::pair<const char*, QStringList>> cases{{"NSE", {"C1", "C3"}}, {"MCXSX", {"C2"}}, {"BSE", {}}};
    for (const auto& [exchange, clients] : cases) {
        auto s = selection();
        s.exchange = QString::fromLatin1(exchange);
        QStringList got;
        for (const Line& r : run(s))
            got << r.text("CODE");
        EXPECT_EQ(got, clients) << exchange;
    }
}

}  // namespace

namespace {

class NetPositionLayersTest : public NetPositionQueryTest {
protected:
    void bill(const char* client, const QDate& day, double nsetax, double cgst) {
        insert(tables::CUBILL,
               {{"BDATE", day}, {"CLIENTID", client}, {"EXCHANGE", "NSE"}, {"NSETAX", nsetax}, {"CGST", cgst}});
    }
    void margin(const char* client, const QDate& day, const char* fileType, double amount) {
        insert(tables::CUMARGIN,
               {{"WDATE", day}, {"EXCHANGE", "NSE"}, {"FILETYPE", fileType}, {"CLIENTCD", client}, {"MARGIN", amount}});
    }
    void ledger(const char* client, double credit, double debit) {
        insert(tables::PARTYTRN, {{"PARTY_CD", client},
                                  {"WDATE", kBefore},
                                  {"EXCHANGE", "NSE"},
                                  {"CREDIT", credit},
                                  {"DEBIT", debit},
                                  {"TRN_TYPE", "J"}});
    }
    // "CODE contract strike: column=value ..." for each row.
    QStringList figures(const NetPositionSelection& s, const QStringList& columns) {
        QStringList out;
        for (const Line& r : run(s)) {
            QStringList line{
                QStringLiteral("%1 %2 %3:").arg(r.text("CODE"), contractOf(r)).arg(r.number("STRIKEPRICE"))};
            for (const QString& c : columns)
                line << QStringLiteral("%1=%2").arg(
                    c, r.isNull(c) ? QStringLiteral("~") : QString::number(r.number(c), 'f', 2));
            out << line.join(QLatin1Char(' '));
        }
        return out;
    }
};

TEST_F(NetPositionLayersTest, BalanceLayersRepeatTheClientsFiguresOnEachRow) {
    add({"C1", kFut, 2000, 83.25, 20});
    add({"C1", kCall83, 3000, 0.3});
    add({"C2", kFut, 1000, 83.3});  // no settings row, no bills, no margin
    bill("C1", kDay, 10, 1.8);
    bill("C1", kBefore.addDays(-1), 5, 0.9);  // before the range
    bill("C2", kDay.addDays(1), 7, 0);        // after it
    margin("C1", kBefore, "MG13", 5000);
    margin("C1", kBefore, "MG13", 250);
    margin("C1", kBefore, "MG12", 999);           // another kind of margin
    margin("C2", kBefore, "MG12", 800);           // a margin day, but no MG13 row for him
    margin("C1", kDay.addDays(3), "MG13", 7000);  // after the day
    ledger("C1", 1000, 400);
    ledger("C1", 0, 100);

    auto s = selection();
    s.setDateRange();
    s.dateFrom = kBefore;
    s.dateTo = kDay;
    s.withMargin = true;
    s.withFundBalance = true;
    EXPECT_EQ(marginDay(session, s), kBefore);
    const QStringList columns{"mtm", "nsetax", "CGST", "margin", "finbal"};
    EXPECT_EQ(figures(s, columns),
              (QStringList{
                  // An option's MTM in the layers is its net lots at the closing rate, in rupees.
                  "C1 FUTCUR USDINR 0: mtm=480.00 nsetax=10.00 CGST=1.80 margin=5250.00 finbal=500.00",
                  "C1 OPTCUR USDINR CE 83: mtm=1350.00 nsetax=10.00 CGST=1.80 margin=5250.00 finbal=500.00",
                  "C2 FUTCUR USDINR 0: mtm=200.00 nsetax=~ CGST=~ margin=0.00 finbal=0.00",
              }));

    // As on a date there is no range of bills; the margin day is the last on or before it.
    s.setAsOnDate();
    s.dateFrom = kDay;
    s.setIncludeTaxes(true);
    EXPECT_EQ(marginDay(session, s), kBefore);
    EXPECT_EQ(figures(s, {"nsetax"}), (QStringList{"C1 FUTCUR USDINR 0: nsetax=~", "C1 OPTCUR USDINR CE 83: nsetax=~",
                                                   "C2 FUTCUR USDINR 0: nsetax=~"}));

    // "All" finds no margin and no ledger: the layers join on the exchange shown.
    s.exchange = QStringLiteral("All");
    s.setIncludeTaxes(false);
    EXPECT_EQ(figures(s, {"margin", "finbal"}), (QStringList{"C1 FUTCUR USDINR 0: margin=0.00 finbal=0.00",
                                                             "C1 OPTCUR USDINR CE 83: margin=0.00 finbal=0.00",
                                                             "C2 FUTCUR USDINR 0: margin=0.00 finbal=0.00"}));
}

TEST_F(NetPositionLayersTest, MarginDayFallsBackToDateTo) {
    auto s = selection();
    EXPECT_FALSE(marginDay(session, s).isValid());
    s.setDateRange();
    s.dateTo = kDay;
    EXPECT_EQ(marginDay(session, s), kDay);
    margin("C1", kDay.addDays(-10), "MG13", 1);
    EXPECT_EQ(marginDay(session, s), kDay);  // outside the range
    s.dateFrom = kDay.addDays(-10);
    EXPECT_EQ(marginDay(session, s), kDay.addDays(-10));
}

TEST_F(NetPositionLayersTest, CarriedBranchesAddTheirPositions) {
    add({"C1", kFut, 2000, 83.0, 10, kDay, "BF"});  // brought forward into the range
    add({"C1", kFut, -1000, 83.4, 5, kDay, "11"});
    add({"C1", kFut, -1000, 83.6, 0, kDay.addDays(1), "CF"});  // carried forward out of it
    add({"C1", kCall83, 4000, 0.2, 0, kPreviousClose, "11"});  // an option held from before
    add({"C1", kCall83, -4000, 0.25, 0, kPreviousClose, "11"});
    add({"C1", kCall84, 2000, 0.1, 0, kPreviousClose, "11"});
    add({"C2", kCall84, 1000, 0.1, 0, kPreviousClose, "11"});
    insert(tables::CUDAILYPRICE, {{"WDATE", kPreviousClose},
                                  {"CONTNAME", kCall84.name},
                                  {"CLOSPRICE", 0.1},
                                  {"EXCHANGE", "NSE"},
                                  {"OPTIONTYPE", "CE"},
                                  {"STRIKEPRICE", 84}});

    auto s = selection();
    s.setDateRange();
    s.dateTo = kDay.addDays(1);
    s.setFirstBf(true);
    s.setLastCf(true);
    s.setOptionBf(true);
    const NetPositionQuery q = NetPositionQuery::build(session, s);
    EXPECT_EQ(q.previousCloseDay, kPreviousClose);

    // The future: 1000 on the brought-forward lots, -105 on the day's sale,
    // 100 on the carried-forward sale. The 84 call closed at 0.12 against
    // 0.10 the day before; the 83 calls netted to nothing before the range.
    s.setIncludeTaxes(false);
    EXPECT_EQ(figures(s, {"purqty", "saleqty", "net_qty", "mtm", "brok"}),
              (QStringList{
                  "C1 FUTCUR USDINR 0: purqty=2.00 saleqty=2.00 net_qty=0.00 mtm=995.00 brok=15.00",
                  "C1 OPTCUR USDINR CE 84: purqty=2.00 saleqty=0.00 net_qty=2.00 mtm=40.00 brok=0.00",
                  "C2 OPTCUR USDINR CE 84: purqty=1.00 saleqty=0.00 net_qty=1.00 mtm=20.00 brok=0.00",
              }));
    // Under a balance layer an option shows its net lots at the closing rate.
    s.setIncludeTaxes(true);
    EXPECT_EQ(figures(s, {"mtm"}), (QStringList{"C1 FUTCUR USDINR 0: mtm=995.00", "C1 OPTCUR USDINR CE 84: mtm=240.00",
                                                "C2 OPTCUR USDINR CE 84: mtm=120.00"}));
    // Some firms carry no MTM on options brought forward.
    session.vars.companyName = QStringLiteral("QUTE Forex");
    s.setIncludeTaxes(false);
    EXPECT_EQ(figures(s, {"mtm"}), (QStringList{"C1 FUTCUR USDINR 0: mtm=995.00", "C1 OPTCUR USDINR CE 84: mtm=0.00",
                                                "C2 OPTCUR USDINR CE 84: mtm=0.00"}));
}

TEST_F(NetPositionLayersTest, DuplicatedMastersStopEveryOutput) {
    auto s = selection();
    EXPECT_EQ(checkMasters(session, s), std::nullopt);
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", kFut.name}, {"EXPIRYDATE", kExpiry}});
    EXPECT_EQ(checkMasters(session, s), QStringLiteral("Double Contract Found"));
    insert(tables::CUDAILYPRICE, {{"WDATE", kDay}, {"CONTNAME", kFut.name}, {"CLOSPRICE", 84}, {"EXCHANGE", "NSE"}});
    EXPECT_EQ(checkMasters(session, s), QStringLiteral("Double Closing Rates Found for this date "));
    // No closing price is stored under "All".
    s.exchange = QStringLiteral("All");
    EXPECT_EQ(checkMasters(session, s), QStringLiteral("Double Contract Found"));
}

}  // namespace
