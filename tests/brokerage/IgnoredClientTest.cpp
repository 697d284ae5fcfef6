/*
 * Builds a small set of slabs and trades for two clients, runs one pricing path over them and
 * reads back what the path stored. A table drives it: an entry holds its rows, an optional
 * preparation step and the call that prices. The loop at the end wipes the previous entry's rows
 * and flags, inserts the new ones under both client codes, prepares, runs, and then sums the
 * stored brokerage and the movement of the net price. The entries share one fixture and one
 * database, so the wiping has to come before the inserting.
 */
#include "BrokerageFixture.h"
#include "brokerage/CloseOutBrokerage.h"
#include "brokerage/SchemeBrokerage.h"

// A client whose brokerage method is "Ignore" pays no brokerage on any path
// that prices trades: his bill takes none from him, so none may stay on his
// trades. Each case gives the same slabs and trades to C1 ("Ignore") and to
// C2 ("Charge"), whose brokerage shows that the path priced the case at all.
namespace velto::test {
namespace {

// The table's lambdas are written inside the class TEST_F derives from this one and reach the
// fixture through a reference to this base. Protected access does not work through such a
// reference, so whatever they call has to be public here, including the inherited helpers.
class IgnoredClientTest : public BrokerageFixture {
public:
    using BrokerageFixture::callTradeTerminal;
    using BrokerageFixture::onScheme;
    using BrokerageFixture::priceAsImported;

    // Both clients round to two decimals, so the brokerage method is the one setting in which they
    // differ. It is written once and serves the whole table.
    IgnoredClientTest() {
        settings("C1", "Ignore", 2);
        settings("C2", "Charge", 2);
    }

    // Slabs and trades are listed without an owner, which the loop fills in. The steps are plain
    // function pointers, so their lambdas can capture nothing and get the fixture as an argument.
    // setUp may be null, run may not.
    struct Case {
        const char* path;
        QList<SlabRow> slabs;
        QList<Trade> trades;
        void (*setUp)(IgnoredClientTest&);
        void (*run)(IgnoredClientTest&);
    };

    // The two flags choose the engine: (true, false) prices the whole range, (false, true) set by
    // set, and (false, false) trade by trade. Mind the order, newSystem1 first. A failed ASSERT
    // leaves this function alone, so the caller must check for it.
    void recalculate(bool newSystem1, bool newSystem, brokerage::RecalcPass pass, bool allTypes = false) {
        brokerage::RecalcRequest r = range();
        r.newSystem1 = newSystem1;
        r.newSystem = newSystem;
        r.pass = pass;
        r.allTypes = allTypes;
        const brokerage::RecalcResult result = recalc(r);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.error.toStdString();
    }
    void schemeBrokerage() {
        brokerage::SchemeBrokerage engine(session);
        engine.prepare();
        engine.run({QStringLiteral("NSE"), kDay, kDay, {}});
    }
    // Preparation comes before the transaction is opened, and the calculation is committed before
    // the test reads its figures.
    void closeOutBrokerage() {
        brokerage::prepareCloseOutBrokerage(session);
        db::Transaction posting(db());
        brokerage::CalcCloseOutBrokerage(session, kDay, QStringLiteral("NSE"), {});
        posting.commit();
    }
    // Changes two things, the company name in the session and the flag on the whole party table,
    // as the update has no WHERE. Neither goes away by itself: the loop resets both before the
    // next case.
    void discounted() {
        session.vars.companyName = QStringLiteral("PAVRU TRADING");
        db().execute(QStringLiteral("UPDATE %1 SET BROK_10_DISC = 'Y'").arg(table(tables::CUPARTYMST)));
    }
    // Serials of the current case's trades, for C1 and then C2. The import is told which trades to
    // price, while the other paths find them by themselves.
    QList<qint64> serials;
};

TEST_F(IgnoredClientTest, NoPathLeavesBrokerageOnTheTradesOfAnIgnoreClient) {
    using brokerage::RecalcPass;
    // 0.01 per cent of 80 is 0.008 a unit, which two decimals make 0.01. The rate has to survive
    // that rounding, or C2 would show no brokerage.
    const SlabRow value{.fixedBrok = 0.01, .fixMin = 0};
    const SlabRow perLot{.basis = QStringLiteral("Unit"), .fixMin = 10};
    const SlabRow sameDay{.type = "SD", .fixedBrok = 0.005, .fixMin = 0.005, .fixedBrokSale = 0.005};
    // Bought 3000 and sold 1000 leave 2000 open, so the same-day case has a squared part as well
    // as a remainder to price.
    const Trade bought{.qty = 3000, .price = 80, .unit = 3};
    const Trade sold{.qty = -1000, .price = 80, .unit = -1};
    const Trade ordered{.qty = 2000, .price = 80, .unit = 2, .orderNo = 7};
    const Case cases[] = {
        {"the range on the value basis",
         {value},
         {bought},
         nullptr,
         [](IgnoredClientTest& t) { t.recalculate(true, false, RecalcPass::Normal); }},
        {"the range on the unit basis",
         {perLot},
         {bought, sold},
         nullptr,
         [](IgnoredClientTest& t) { t.recalculate(true, false, RecalcPass::Normal); }},
        {"set by set",
         {value},
         {bought},
         nullptr,
         [](IgnoredClientTest& t) { t.recalculate(false, true, RecalcPass::Normal); }},
        {"trade by trade",
         {perLot},
         {bought},
         nullptr,
         [](IgnoredClientTest& t) { t.recalculate(false, false, RecalcPass::Normal); }},
        {"the order basis",
         {{.basis = QStringLiteral("Order"), .fixedBrok = 0, .fixMin = 20}},
         {ordered},
         nullptr,
         [](IgnoredClientTest& t) { t.recalculate(true, false, RecalcPass::Normal); }},
        {"the trade basis",
         {{.basis = QStringLiteral("Trade"), .fixMin = 15}},
         {bought},
         nullptr,
         [](IgnoredClientTest& t) { t.recalculate(true, false, RecalcPass::Normal); }},
        {"the same-day pass and its remainder",
         {value, sameDay},
         {bought, sold},
         nullptr,
         [](IgnoredClientTest& t) { t.recalculate(false, false, RecalcPass::SameDay); }},
        {"every type in one process",
         {perLot, sameDay},
         {bought, sold},
         nullptr,
         [](IgnoredClientTest& t) { t.recalculate(true, false, RecalcPass::Normal, true); }},
        {"the customer discount",
         {value},
         {{.qty = 1000, .price = 80, .ctclId = "111111111111001"}},
         [](IgnoredClientTest& t) { t.discounted(); },
         [](IgnoredClientTest& t) { t.recalculate(true, false, RecalcPass::Normal); }},
        {"the lot scheme",
         {},
         {bought},
         [](IgnoredClientTest& t) {
             // There is no slab here, so C2's brokerage can come from the scheme alone: 40 a lot
             // on three lots is 120.
             t.onScheme({"C1", "C2"}, "LOT", 40);
         },
         [](IgnoredClientTest& t) { t.schemeBrokerage(); }},
        {"the order scheme",
         {},
         {ordered},
         [](IgnoredClientTest& t) {
             t.onScheme({"C1", "C2"}, "OB", 20);
         },
         [](IgnoredClientTest& t) { t.schemeBrokerage(); }},
        {"the call-and-trade charge",
         {},
         {{.qty = 1000, .price = 80, .orderNo = 8, .ctclId = "T1"}},
         [](IgnoredClientTest& t) { t.callTradeTerminal(20); },
         [](IgnoredClientTest& t) { t.schemeBrokerage(); }},
        {"the import",
         {perLot},
         {{.qty = 3000, .price = 80, .status = "11", .unit = 3}},
         nullptr,
         [](IgnoredClientTest& t) { t.priceAsImported(t.serials); }},
        {"the close-out",
         {{.basis = QStringLiteral("Unit"), .optionExpiry = 2.5}},
         {{.qty = -3000, .price = 80, .status = "CL", .posted = "Y", .unit = -3}},
         nullptr,
         [](IgnoredClientTest& t) { t.closeOutBrokerage(); }},
    };
    // Kept before the loop because the discount case overwrites it.
    const QString company = session.vars.companyName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A slab or scheme left from the case before could price C2 and hide a path that did
        // nothing, and an old trade would be added into the sums.
        for (const auto& emptied :
             {tables::CUTRNMAST, tables::CUBROKSLAB, tables::SCHEMEMST, tables::FIXBROKMAST, tables::CALL_TRADE_MST})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(emptied)));
        db().execute(QStringLiteral("UPDATE %1 SET BROK_10_DISC = NULL").arg(table(tables::CUPARTYMST)));
        session.vars.companyName = company;
        serials.clear();
        for (const char* client : {"C1", "C2"}) {
            for (SlabRow s : c.slabs) {
                s.owner = QString::fromLatin1(client);
                slab(s);
            }
            for (Trade t : c.trades) {
                t.client = QString::fromLatin1(client);
                serials << trade(t);
            }
        }
        if (c.setUp)
            c.setUp(*this);
        // A fatal failure inside the path ends the whole table here. Without this check the loop
        // would go on to compare figures that were never calculated.
        ASSERT_NO_FATAL_FAILURE(c.run(*this));
        // The absolute values are taken before summing because a purchase and a sale move the
        // price in opposite directions. At 10 a lot, the purchase of three lots moves by 30 / 3000
        // = 0.01 and the sale of one by -10 / 1000 = -0.01, which would add up to 0 and pass for
        // no brokerage.
        const auto figures = [this](const char* client) {
            return rows(QStringLiteral("SELECT SUM(ABS(TRN_BROK)), SUM(ABS(NETPRICE - TRADEPRICE)) FROM %1 WHERE "
                                       "CLIENTCODE = ?")
                            .arg(table(tables::CUTRNMAST)),
                        {QString::fromLatin1(client)})
                .value(0);
        };
        EXPECT_EQ(figures("C1"), "0|0");
        // It is enough that C2 was charged something; the amount is left open so that the table
        // needs no expected figures.
        EXPECT_NE(figures("C2").section(QLatin1Char('|'), 0, 0), "0");
    }
}

}  // namespace
}  // namespace velto::test
