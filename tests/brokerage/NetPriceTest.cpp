#include "BrokerageFixture.h"
#include "brokerage/CloseOutBrokerage.h"
#include "brokerage/SchemeBrokerage.h"

using namespace velto;

namespace {

// The net price of every kind of brokerage, by the one rule: the price less
// (a buy: plus) the trade's brokerage a unit of its price. A rupee pair's
// price is rupees a unit, a JPYINR price rupees a hundred yen (multiplier
// 0.01, lot 100,000 yen), so a brokerage of 17 a lot, 0.00017 rupees a yen,
// moves a JPYINR price by 0.017. The value at the net price is then the
// trade's value and its brokerage, whichever engine priced it.
//   C1 per cent, 0.0025 % to 4 decimals: 83.2525 -> 0.0021; 62.5825 -> 0.0016.
//   C2 per lot, 17 a lot: 3 lots of USDINR 51, 51 / 3000 = 0.017 a unit;
//      7 lots of JPYINR 119, 0.00017 a yen, 0.017 on the price.
//   C3 slabs of no rate: no brokerage, the price itself.
//   C4 per trade, 50: 50 / 700,000 yen / 0.01 = 0.00714 on the price.
//   C5 per order, 30: 30 / 700,000 / 0.01 = 0.00429 on the price.
const QString kJpyInr = QStringLiteral("FUTCURJPYINR26APR2024");

struct Case {
    const char* name;
    const char* client;
    bool yen;
    qint64 qty;
    double price;
    const char* priced;    // TRN_BROK|NETPRICE after the recalculation
    const char* imported;  // after the import's pricing, where it prices otherwise
};
const Case kCases[] = {
    {"per cent, a USDINR buy", "C1", false, 2000, 83.2525, "4.2|83.2546", nullptr},
    {"per cent, a JPYINR sale", "C1", true, -700000, 62.5825, "11.2|62.5809", nullptr},
    {"per lot, a USDINR buy", "C2", false, 3000, 83.25, "51|83.267", nullptr},
    {"per lot, a JPYINR sale", "C2", true, -700000, 62.5825, "119|62.5655", nullptr},
    {"no brokerage", "C3", false, 1000, 83.25, "0|83.25", nullptr},
    // The import charges any basis but the value by the contract: 7 x 50.
    {"per trade, a JPYINR sale", "C4", true, -700000, 62.5825, "50|62.5754", "350|62.5325"},
    {"per order, a JPYINR buy", "C5", true, 700000, 62.5825, "30|62.5868", "210|62.6125"},
};

class NetPriceTest : public test::BrokerageFixture {
protected:
    NetPriceTest() {
        for (const char* code : {"C4", "C5"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)}});
        contract(kJpyInr, "JPYINR", 100000);
        settings("C1", "Charge", 4);
        for (const char* code : {"C2", "C3", "C4", "C5"})
            settings(QString::fromLatin1(code), "Charge", 2);
        slab({.owner = "C1", .fixedBrok = 0.0025, .fixMin = 0, .optionExpiry = 0.01});
        slab({.owner = "C1", .type = "SD", .fixedBrok = 0.005, .fixMin = 0, .fixedBrokSale = 0.005});
        slab({.owner = "C2", .basis = "Unit", .fixedBrok = 0, .fixMin = 17, .optionExpiry = 17});
        slab({.owner = "C2", .type = "SD", .basis = "Unit", .fixedBrok = 0, .fixMin = 17, .fixedBrokSale = 17});
        slab({.owner = "C3", .fixedBrok = 0, .fixMin = 0});
        slab({.owner = "C4", .basis = "Trade", .fixedBrok = 0, .fixMin = 50});
        slab({.owner = "C5", .basis = "Order", .fixedBrok = 0, .fixMin = 30});
    }

    qint64 place(const Case& c) {
        return trade({.client = QString::fromLatin1(c.client),
                      .qty = c.qty,
                      .price = c.price,
                      .contract = c.yen ? kJpyInr : kUsdInr,
                      .symbol = c.yen ? QStringLiteral("JPYINR") : QStringLiteral("USDINR"),
                      .status = QStringLiteral("11"),
                      .unit = c.qty / (c.yen ? 100000 : 1000),
                      .orderNo = 7,
                      .multiplier = c.yen ? 0.01 : 1});
    }

    // TRN_BROK|NETPRICE of a trade, and whether its value at the net price
    // is its value and its brokerage (to the half unit of the net price's
    // fourth decimal, its rounding).
    QString figures(qint64 serial) {
        const auto row = db().queryRow(QStringLiteral("SELECT TRN_BROK, NETPRICE, TRADEPRICE, TRN_QTY, MULTIPLIER "
                                                      "FROM %1 WHERE TRN_SLNO = ?")
                                           .arg(table(tables::CUTRNMAST)),
                                       {serial});
        const double brok = row->number(0), net = row->number(1), price = row->number(2), qty = row->number(3),
                     multiplier = row->number(4);
        const double moved = std::abs(qty * (net - price) * multiplier);
        EXPECT_LE(std::abs(moved - std::abs(brok)), std::abs(qty) * multiplier * 0.00005 + 1e-6)
            << "serial " << serial << ": the net price moves the value by " << moved << ", the brokerage is " << brok;
        return brokerageOf(serial).section(u'|', 0, 0) + u'|' + brokerageOf(serial).section(u'|', 2, 2);
    }
};

// Each pass of the recalculation and the import's own pricing store the
// same net price for each kind of brokerage.
TEST_F(NetPriceTest, EveryEngineMovesThePriceByTheBrokerageAUnitOfPrice) {
    QList<std::pair<const Case*, qint64>> placed;
    for (const Case& c : kCases)
        placed.append({&c, place(c)});
    struct Pass {
        const char* name;
        bool newSystem, newSystem1;
    } passes[] = {{"whole range", false, true}, {"set by set", true, false}, {"trade by trade", false, false}};
    for (const Pass& pass : passes) {
        brokerage::RecalcRequest r = range();
        r.newSystem = pass.newSystem;
        r.newSystem1 = pass.newSystem1;
        ASSERT_EQ(recalc(r).outcome, Outcome::Done) << pass.name;
        for (const auto& [c, serial] : placed)
            EXPECT_EQ(figures(serial), QLatin1String(c->priced)) << pass.name << ", " << c->name;
    }
    QList<qint64> serials;
    for (const auto& [c, serial] : placed)
        serials << serial;
    priceAsImported(serials);
    for (const auto& [c, serial] : placed)
        EXPECT_EQ(figures(serial), QLatin1String(c->imported ? c->imported : c->priced)) << "import, " << c->name;
}

// The schemes' brokerage moves the net price by the one rule too: C2 on
// "LOT" at 17 a lot is charged as his slab would charge him, C5 on "OB" pays
// 30 an order, and on a call-and-trade terminal its charge of 25 on top,
// 55 / 700,000 / 0.01 = 0.00786 on the price.
TEST_F(NetPriceTest, TheSchemesMoveTheNetPriceByTheBrokerageTheyCharge) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C6"}});
    settings(QStringLiteral("C6"), "Charge", 2);
    onScheme({"C2"}, "LOT", 17);
    onScheme({"C5", "C6"}, "OB", 30);
    callTradeTerminal(25);
    const std::pair<Case, const char*> cases[] = {
        {{"", "C2", false, 3000, 83.25, nullptr, nullptr}, "51|83.267"},
        {{"", "C2", true, -700000, 62.5825, nullptr, nullptr}, "119|62.5655"},
        {{"", "C5", true, 700000, 62.5825, nullptr, nullptr}, "30|62.5868"},
        {{"", "C6", true, -700000, 62.5825, nullptr, nullptr}, "55|62.5746"},
    };
    QList<std::pair<qint64, const char*>> placed;
    for (const auto& [c, expected] : cases)
        placed.append({place(c), expected});
    // The order basis prices an order whose turnover it knows: a future's strike is 0.
    db().execute(QStringLiteral("UPDATE %1 SET STRIKEPRICE = 0, CTCLID = CASE WHEN CLIENTCODE = 'C6' THEN 'T1' END")
                     .arg(table(tables::CUTRNMAST)));
    brokerage::SchemeBrokerage engine(session);
    engine.prepare();
    for (int run = 0; run < 2; ++run) {
        const brokerage::SchemeResult result = engine.run({QStringLiteral("NSE"), kDay, kDay, {}});
        ASSERT_TRUE(result.lotCalculated()) << result.lotRefusal.toStdString();
        for (const auto& [serial, expected] : placed)
            EXPECT_EQ(figures(serial), QLatin1String(expected)) << "run " << run + 1 << ", serial " << serial;
    }
}

// Squared off within the day: the same-day rate, per cent or per lot, moves
// the buy's price up and the sale's down by its rate a unit of price.
TEST_F(NetPriceTest, TheSameDayRateMovesTheNetPriceOfBothSides) {
    const struct {
        const char* name;
        Case buy;
        const char* bought;
        const char* sold;
    } cases[] = {
        // 83.2525 x 0.005 % = 0.00416 -> 0.0042.
        {"per cent", {"", "C1", false, 2000, 83.2525, nullptr, nullptr}, "8.4|83.2567", "8.4|83.2483"},
        // 17 / 1000 a unit; 17 / 100,000 a yen, 0.017 on the price.
        {"per lot", {"", "C2", false, 3000, 83.25, nullptr, nullptr}, "51|83.267", "51|83.233"},
        {"per lot, JPYINR", {"", "C2", true, 700000, 62.5825, nullptr, nullptr}, "119|62.5995", "119|62.5655"},
    };
    QList<std::tuple<const char*, qint64, const char*>> placed;
    for (const auto& c : cases) {
        placed.append({c.name, place(c.buy), c.bought});
        Case sale = c.buy;
        sale.qty = -sale.qty;
        placed.append({c.name, place(sale), c.sold});
    }
    brokerage::RecalcRequest r = range();
    r.newSystem1 = false;
    r.pass = brokerage::RecalcPass::SameDay;
    ASSERT_EQ(recalc(r).outcome, Outcome::Done);
    for (const auto& [name, serial, expected] : placed) {
        EXPECT_EQ(brokerageOf(serial).section(u'|', 4, 4), "SD") << name;
        EXPECT_EQ(figures(serial), QLatin1String(expected)) << name;
    }
}

// Closed out on expiry: the expiry rate, per cent or per lot, as the bill
// runs price it. 62.5825 x 0.01 % = 0.00626 -> 0.0063 a unit, 44.10 on
// 700,000 yen; 17 a lot of 100,000 yen, 119.
TEST_F(NetPriceTest, AClosedOutPositionMovesItsNetPriceByItsExpiryBrokerage) {
    QList<std::pair<qint64, const char*>> placed;
    for (const auto& [client, expected] : {std::pair("C1", "44.1|62.5762"), std::pair("C2", "119|62.5655")}) {
        const qint64 serial = place({"", client, true, -700000, 62.5825, nullptr, nullptr});
        db().execute(QStringLiteral("UPDATE %1 SET TRADESTATUS = 'CL', POSTINGFLAG = 'Y' WHERE TRN_SLNO = ?")
                         .arg(table(tables::CUTRNMAST)),
                     {serial});
        placed.append({serial, expected});
    }
    brokerage::prepareCloseOutBrokerage(session);
    {
        db::Transaction posting(db());
        for (const char* client : {"C1", "C2"})
            brokerage::CalcCloseOutBrokerage(session, kDay, QStringLiteral("NSE"), QString::fromLatin1(client));
        posting.commit();
    }
    for (const auto& [serial, expected] : placed)
        EXPECT_EQ(figures(serial), QLatin1String(expected));
}

// The customer's ten per cent off the rate of flagged terminals' trades
// moves the net price by the cut rate, through the multiplier on a per-lot
// rate: 0.00017 a yen less ten per cent is 0.000153, 107.10 on 700,000 yen
// and 0.0153 on the price; a per-trade amount of 50 is cut to 45, and the
// 0.00714 on the price with it, 0.00643.
TEST_F(NetPriceTest, TheCustomerDiscountMovesTheNetPriceByTheCutBrokerage) {
    session.vars.companyName = QStringLiteral("PAVRU TRADING");
    db().execute(QStringLiteral("UPDATE %1 SET BROK_10_DISC = 'Y' WHERE PAR_CODE IN ('C2', 'C4')")
                     .arg(table(tables::CUPARTYMST)));
    QList<std::pair<qint64, const char*>> placed;
    for (const auto& [client, expected] : {std::pair("C2", "107.1|62.5672"), std::pair("C4", "45|62.5761")}) {
        const qint64 serial = place({"", client, true, -700000, 62.5825, nullptr, nullptr});
        db().execute(
            QStringLiteral("UPDATE %1 SET CTCLID = '111111111111001' WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)),
            {serial});
        placed.append({serial, expected});
    }
    struct Pass {
        const char* name;
        bool newSystem, newSystem1;
    } passes[] = {{"whole range", false, true}, {"set by set", true, false}, {"trade by trade", false, false}};
    for (const Pass& pass : passes) {
        brokerage::RecalcRequest r = range();
        r.newSystem = pass.newSystem;
        r.newSystem1 = pass.newSystem1;
        ASSERT_EQ(recalc(r).outcome, Outcome::Done) << pass.name;
        for (const auto& [serial, expected] : placed)
            EXPECT_EQ(figures(serial), QLatin1String(expected)) << pass.name;
    }
}

}  // namespace
