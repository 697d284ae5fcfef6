/*
 * Prices a table of trades in a single import call and compares the stored figures with the
 * expected ones. The first loop writes a case's party, settings, slabs and trade and keeps the
 * trade's serial; the second reads the rows back, pairing serials and cases by position. Since all
 * the rows are in the database together when the pricing runs, a case can be disturbed by
 * another's slabs unless its client code or symbol keeps them apart.
 */
#include "BrokerageFixture.h"

// The import's brokerage, priced once over every client of the run: each case
// a client of its own with his settings and slabs, and what his trade carries.
namespace velto::test {
namespace {

// brok is the signed amount on the whole trade, negative when the client is paid. round carries no
// sign and depends on the basis: 0.0025 a unit on value, but the full 30 for three contracts at
// 10.
struct Expected {
    double brok, round, net;
    QString type, recal;  // BROKTYPE, BROKRECAL
};

class ImportBrokerageTest : public BrokerageFixture {
protected:
    void client(const char* code) { insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)}}); }

    // BROKTYPE is not part of what priced() returns, so it is read separately. A NULL there
    // becomes an empty string, which equals the {} of the cases that find no slab.
    Expected got(qint64 serial) {
        const Priced p = priced(serial);
        return {
            p.brok, p.round, p.net,
            value(QStringLiteral("SELECT BROKTYPE FROM %1 WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)), {serial})
                .toString(),
            p.recal};
    }
};

TEST_F(ImportBrokerageTest, PricesEachTradeByItsClientsSlabAndSettings) {
    using Slab = SlabRow;
    const QVariant unit = QStringLiteral("Unit");
    // The client code must be unique in the table, or one case's slab would price another's trade.
    // An empty decimals value is passed on to the settings as it is, and is a case of its own.
    struct Case {
        const char* what;
        const char* client;
        QString method;  // empty: no settings row
        QVariant decimals;
        QList<Slab> slabs;
        Trade trade;
        Expected want;
    };
    // The minimum decides here: 0.0025 per cent of 82.5 is about 0.0021, below 0.0025. On 2000
    // units that gives 5. With two decimals the 0.0025 rounds to 0 and nothing is charged.
    const Slab minimum{.fixedBrok = 0.0025, .fixMin = 0.0025};
    // Three contracts at 10 are 30, and 30 / 3000 is 0.01 a unit, so a charged sale at 82.5 nets
    // 82.49 and a paid one 82.51.
    const Slab perContract{.basis = unit, .fixMin = 10};
    const Trade buy{.qty = 2000, .price = 82.5, .status = "11"};
    const Trade sale{.qty = -2000, .price = 82.5, .status = "11"};
    const Trade threeSold{.qty = -3000, .price = 82.5, .status = "11", .unit = -3};
    // Two points are easy to miss. An ignored trade priced by the contract gets its trade price,
    // 82.5, as the net price, while one priced on value keeps the 1.5 already on its row. And 850
    // units at 0.0025 are exactly 2.125, which becomes 2.12 when charged but -2.13 when paid.
    const Case cases[] = {
        {"the minimum a unit, bought", "VCB", "Charge", 4, {minimum}, buy, {5, 0.0025, 82.5025, "V", "Y"}},
        {"the minimum a unit, sold", "VCS", "Charge", 4, {minimum}, sale, {5, 0.0025, 82.4975, "V", "Y"}},
        {"paid back, bought", "VPB", "Pay", 4, {minimum}, buy, {-5, 0.0025, 82.4975, "V", "Y"}},
        {"paid back, sold", "VPS", "Pay", 4, {minimum}, sale, {-5, 0.0025, 82.5025, "V", "Y"}},
        {"decimals empty", "VD0", "Charge", {}, {minimum}, buy, {0, 0, 82.5, "V", "Y"}},
        {"one decimal is two", "VD1", "Charge", 1, {minimum}, buy, {0, 0, 82.5, "V", "Y"}},
        {"a contract, charged", "UC", "Charge", 2, {perContract}, threeSold, {30, 30, 82.49, "U", "Y"}},
        {"a contract, paid", "UP", "Pay", 2, {perContract}, threeSold, {-30, 30, 82.51, "U", "Y"}},
        {"a contract, ignored", "UI", "Ignore", 2, {perContract}, threeSold, {0, 30, 82.5, "U", "Y"}},
        {"an order basis is a contract's",
         "UO",
         "Charge",
         2,
         {{.basis = QStringLiteral("Order"), .fixMin = 10}},
         threeSold,
         {30, 30, 82.49, "U", "Y"}},
        {"ignored on value keeps the net price", "VI", "Ignore", 4, {minimum}, buy, {0, 0.0025, 1.5, "V", "Y"}},
        {"a charged half paisa goes to even",
         "TC",
         "Charge",
         4,
         {minimum},
         {.qty = 850, .price = 82.5, .status = "11"},
         {2.12, 0.0025, 82.5025, "V", "Y"}},
        {"a paid half paisa goes away from zero",
         "TP",
         "Pay",
         4,
         {minimum},
         {.qty = 850, .price = 82.5, .status = "11"},
         {-2.13, 0.0025, 82.4975, "V", "Y"}},
        {"the symbol's slab before the general one",
         "PS",
         "Charge",
         2,
         {{.symbol = "USDINR", .basis = unit, .fixMin = 1}, {.basis = unit, .fixMin = 2}},
         threeSold,
         {3, 3, 82.499, "U", "Y"}},
        {"his general slab before COMMON's for the symbol",
         "PG",
         "Charge",
         2,
         {{.basis = unit, .fixMin = 2}},
         threeSold,
         {6, 6, 82.498, "U", "Y"}},
        {"COMMON's for the symbol without one of his own", "PC", "Charge", 2, {}, threeSold, {9, 9, 82.497, "U", "Y"}},
        {"a slab ending on the day applies",
         "DE",
         "Charge",
         2,
         {{.basis = unit, .fixMin = 10, .to = kDay}},
         threeSold,
         {30, 30, 82.49, "U", "Y"}},
        {"a slab from the next day does not",
         "DN",
         "Charge",
         2,
         {{.basis = unit, .fixMin = 10, .from = kNextDay}},
         {.qty = 1000, .price = 82.5, .contract = kEurInr, .symbol = "EURINR", .status = "11"},
         {0, 0, 82.5, {}, "X"}},
        {"a same-day slab is never used",
         "SD",
         "Charge",
         2,
         {{.type = "SD", .basis = unit, .fixMin = 10}},
         {.qty = 1000, .price = 82.5, .contract = kEurInr, .symbol = "EURINR", .status = "11"},
         {0, 0, 82.5, {}, "X"}},
        {"no settings: charged at two decimals",
         "NS",
         {},
         {},
         {{.fixedBrok = 0.01, .fixMin = 0}},
         {.price = 83.25, .status = "11"},
         {10, 0.01, 83.26, "V", "Y"}},
        // Stored after his futures slab, which the option must not take.
        {"an option by its own type's slab",
         "OP",
         "Charge",
         2,
         {{.instrument = "OPTCUR", .basis = unit, .fixMin = 5}, {.fixedBrok = 0.01, .fixMin = 0}},
         {.qty = 2000, .price = 0.25, .instrument = "OPTCUR", .status = "11", .unit = 2},
         {10, 10, 0.255, "U", "Y"}},
        // In rupees at the bank's 70.5 a euro: 1.0852 is 76.5066, whose 0.01 %
        // is 0.0077 a unit; the net price moves by that in dollars.
        {"a cross pair in rupees",
         "XP",
         "Charge",
         4,
         {{.symbol = "EURUSD", .fixedBrok = 0.01, .fixMin = 0}},
         {.price = 1.0852, .contract = "FUTCUREURUSD26APR2024", .symbol = "EURUSD", .status = "11"},
         {7.7, 0.0077, 1.0853, "V", "Y"}},
    };
    // COMMON's slab reaches any client without a fitting USDINR slab of his own. The rates 1, 2
    // and 3 on three contracts give 3, 6 and 9, so the amount tells which slab was taken. The
    // cases that must find no slab trade EURINR, because on USDINR this one would price them.
    slab({.owner = "COMMON", .symbol = "USDINR", .basis = unit, .fixMin = 3});
    // The rate also turns the brokerage back into dollars: 0.0077 / 70.5 is about 0.00011, which
    // takes 1.0852 to 1.0853.
    insert(tables::RBIREFRATE, {{"TRDATE", kDay}, {"SYMB", "EURUSD"}, {"REF_RATE", 70.5}});
    QList<qint64> serials;
    for (const Case& c : cases) {
        client(c.client);
        // Without a method no settings row is written at all, which differs from a row with empty
        // decimals: the first charges at two decimals.
        if (!c.method.isEmpty())
            settings(QString::fromLatin1(c.client), c.method, c.decimals);
        for (Slab s : c.slabs) {
            s.owner = QString::fromLatin1(c.client);
            slab(s);
        }
        Trade t = c.trade;
        t.client = QString::fromLatin1(c.client);
        serials << trade(t);
    }
    // Left as they were: no price, no status, a position brought forward.
    const qint64 noPrice = trade({.client = "VCB", .price = 0, .status = "11"});
    // These belong to VCB, whose settings and slab do price his other trade, so it is the row
    // itself that keeps them out.
    const qint64 noStatus = trade({.client = "VCB", .price = 82.5});
    const qint64 broughtForward = trade({.client = "VCB", .price = 82.5, .status = "CF"});
    priceAsImported(serials + QList<qint64>{noPrice, noStatus, broughtForward});

    for (qsizetype i = 0; i < serials.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const Expected g = got(serials[i]), w = cases[i].want;
        // Compared as doubles within a few units in the last place, since decimal amounts have no
        // exact binary form.
        EXPECT_DOUBLE_EQ(g.brok, w.brok);
        EXPECT_DOUBLE_EQ(g.round, w.round);
        EXPECT_DOUBLE_EQ(g.net, w.net);
        EXPECT_EQ(g.type, w.type);
        EXPECT_EQ(g.recal, w.recal);
    }
    for (const qint64 untouched : {noPrice, noStatus, broughtForward}) {
        const Priced p = priced(untouched);
        // The old 9.99 must still be there. That is stricter than in the cases without a slab,
        // where the mark also stays X but the brokerage is set to 0 and the net price to the trade
        // price.
        EXPECT_DOUBLE_EQ(p.brok, 9.99);
        EXPECT_EQ(p.recal, "X");
    }
}

}  // namespace
}  // namespace velto::test
