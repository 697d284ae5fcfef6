/*
 * Checks how DeliveryRates finds a brokerage slab and turns it into money. Bcaldl answers the
 * brokerage of a whole delivery, trying the client's slabs before those of COMMON; brokcal and
 * unitRate take the client's slab or else the row of ZZZZZZ. In all three a "Value" slab is a
 * percentage of the price with a minimum a unit. Each case replaces the slab table before it
 * calls, so its result rests on its own rows only.
 */
#include "DeskFixture.h"
#include "commodity/delivery/DeliveryRates.h"

using namespace velto;
using commodity::DeliveryRates;

namespace {

// One slab as a case writes it. The defaults give the type "DL" and an end of 31 March 2027, so a
// case spells these out only when they are what it tests.
struct SlabRow {
    const char* client;
    const char* symbol;  // "": every symbol
    const char* basis;
    double fixedBrok;
    // The least brokerage a unit; without one the column is stored as NULL, not as 0.
    std::optional<double> fixMin;
    QDate to = QDate(2027, 3, 31);
    const char* type = "DL";
};

class DeliveryRatesTest : public test::DeliveryDeskTest {
protected:
    void SetUp() override {
        insert(tables::COCONTRACTS, {{"EXCHANGE", "MCX"},
                                     {"CONTNAME", "FUTCOMGOLD05FEB2027"},
                                     {"SYMBOL", "GOLD"},
                                     {"COMULTIPLIER", 100},
                                     {"MKTLOT", 10}});
        // ZINC gets no COMULTIPLIER on purpose: the last case of the first test needs it missing
        // to show that 1 is used, 2.5 x 10 x 1 = 25.
        insert(tables::COCONTRACTS,
               {{"EXCHANGE", "MCX"}, {"CONTNAME", "FUTCOMZINC05FEB2027"}, {"SYMBOL", "ZINC"}, {"MKTLOT", 10}});
    }
    // Empties the table first, as a slab left by the case before could win the search. An empty
    // list therefore means no slab at all.
    void slabs(const std::vector<SlabRow>& rows) {
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUBROKSLAB)));
        for (const SlabRow& r : rows)
            insert(tables::CUBROKSLAB, {{"SLB_CLIENTCD", r.client},
                                        {"EXCHANGE", "MCX"},
                                        {"SLB_BROKTYPE", r.type},
                                        {"SLBFROM", QDate(2026, 4, 1)},
                                        {"SLBTO", r.to},
                                        {"SLB_SYMBOL", QString::fromLatin1(r.symbol)},
                                        {"BROKTYPE", r.basis},
                                        {"FIXEDBROK", r.fixedBrok},
                                        {"FIXMIN", r.fixMin ? QVariant(*r.fixMin) : QVariant()}});
    }
    // Lies inside the default slab period. The end of a slab is inclusive: one ending on this day
    // still applies, one ending on 1 December does not.
    const QDate day{2026, 12, 2};
};

TEST_F(DeliveryRatesTest, TheFirstLevelWithASlabSetsTheRate) {
    // A "Value" case, traced: 0.05 % of 2500 is 1.25, below the minimum of 1.5, so 1.5 x 10 units
    // x multiplier 100 = 1500. At 5000 the percentage gives 2.5, above the minimum of 1, hence
    // 2500. Where two slabs compete, their amounts differ, so the result tells which one was
    // taken: the "Unit" slab gives 2 x 20 / 10 x 100 = 400, the "Value" slab beside it would give
    // 5000.
    const struct {
        const char* what;
        std::vector<SlabRow> slabs;
        std::optional<double> qty, price;
        const char* contract;
        double brokerage;
    } cases[] = {
        {"the worked example: the minimum a unit", {{"C001", "", "Value", 0.05, 1.5}}, 10, 2500, "GOLD", 1500},
        {"a percentage above the minimum", {{"C001", "", "Value", 0.05, 1}}, 10, 5000, "GOLD", 2500},
        {"no quantity", {{"C001", "", "Value", 0.05, 1}}, std::nullopt, 5000, "GOLD", 0},
        {"no price", {{"C001", "", "Value", 0.05, 1}}, 10, std::nullopt, "GOLD", 0},
        {"a contract the exchange lacks", {{"C001", "", "Value", 0.05, 1}}, 10, 5000, "SILVER", 0},
        {"no slab", {}, 10, 5000, "GOLD", 0},
        {"another slab type", {{"C001", "", "Value", 0.05, 1, QDate(2027, 3, 31), "NN"}}, 10, 5000, "GOLD", 0},
        // "Unit" is a lot's rate: 20 units of lot 10 at 2 pay 4 a lot's worth.
        {"a unit slab before a value slab",
         {{"C001", "GOLD", "Value", 0.05, 1}, {"C001", "GOLD", "Unit", 2, std::nullopt}},
         20,
         5000,
         "GOLD",
         400},
        {"the symbol's slab before every symbol's",
         {{"C001", "", "Value", 0.05, 1}, {"C001", "GOLD", "Value", 0.1, 1}},
         10,
         5000,
         "GOLD",
         5000},
        // Older versions let "COMMON"'s slab of every symbol override them all.
        {"the client's before COMMON's",
         {{"COMMON", "", "Value", 0.1, 1}, {"C001", "", "Value", 0.05, 1}},
         10,
         5000,
         "GOLD",
         2500},
        {"COMMON's symbol before its every symbol",
         {{"COMMON", "", "Value", 0.1, 1}, {"COMMON", "GOLD", "Value", 0.02, 0}},
         10,
         5000,
         "GOLD",
         1000},
        {"another client's slab", {{"C002", "", "Value", 0.1, 1}}, 10, 5000, "GOLD", 0},
        {"a slab ended the day before", {{"C001", "", "Value", 0.05, 1, QDate(2026, 12, 1)}}, 10, 5000, "GOLD", 0},
        {"a slab ending on the day", {{"C001", "", "Value", 0.05, 1, QDate(2026, 12, 2)}}, 10, 5000, "GOLD", 2500},
        {"a negative quantity", {{"C001", "", "Value", 0.05, 1}}, -10, 5000, "GOLD", -2500},
        {"no multiplier reads 1", {{"C001", "", "Value", 0.05, 1}}, 10, 5000, "ZINC", 25},
    };
    for (const auto& c : cases) {
        slabs(c.slabs);
        // Builds the CONTNAME that SetUp stored for GOLD and ZINC; for SILVER it names a contract
        // that is not there, and the brokerage is 0.
        const QString contract =
            QStringLiteral("FUTCOM") + QString::fromLatin1(c.contract) + QStringLiteral("05FEB2027");
        EXPECT_DOUBLE_EQ(DeliveryRates(session).Bcaldl({"C001", "MCX", contract, day, c.qty, c.price}), c.brokerage)
            << c.what;
    }
}

TEST_F(DeliveryRatesTest, TheSimpleRateTakesTheClientsSlabOrTheExchangesDefault) {
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C001"}, {"EXCHANGE", "MCX"}, {"BROKERAGEMETHOD", "Charge"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C002"}, {"EXCHANGE", "MCX"}, {"BROKERAGEMETHOD", "Pay"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C003"}, {"EXCHANGE", "MCX"}, {"BROKERAGEMETHOD", "Ignore"}});
    // The brokerage is optional because 0 and none are different answers: a client without a slab
    // pays 0, while the method "Ignore" gives no brokerage at all.
    const struct {
        const char* what;
        std::vector<SlabRow> slabs;
        const char* client;
        double price;
        const char* flag;
        std::optional<double> brokerage;
    } cases[] = {
        {"the client's slab", {{"C001", "", "Value", 0.05, 1}}, "C001", 5000, "Dr", 25},
        {"its minimum", {{"C001", "", "Value", 0.05, 1}}, "C001", 1000, "Dr", 10},
        {"the default row, of any type",
         {{"ZZZZZZ", "", "Value", 0.05, 0, QDate(2027, 3, 31), "NN"}},
         "C001",
         5000,
         "Dr",
         25},
        {"neither", {{"C001", "", "Value", 0.05, 1, QDate(2027, 3, 31), "NN"}}, "C001", 5000, "Dr", 0},
        {"a paid client", {{"C002", "", "Value", 0.05, 1}}, "C002", 5000, "Cr", 0},
        {"an ignored client", {{"C001", "", "Value", 0.05, 1}}, "C003", 5000, "Cr", std::nullopt},
        {"no settings: the direction stays", {{"C001", "", "Value", 0.05, 1}}, "C004", 5000, nullptr, 25},
    };
    for (const auto& c : cases) {
        slabs(c.slabs);
        // The slab of the first client, the method of the second.
        const auto out = DeliveryRates(session).brokcal(QStringLiteral("C001"), QString::fromLatin1(c.client),
                                                        QStringLiteral("MCX"), c.price, 10, 1);
        // "Charge" gives Dr, "Pay" and "Ignore" give Cr, and a client without a settings row gives
        // no flag.
        EXPECT_EQ(out.brokerageFlag, c.flag ? std::optional(QString::fromLatin1(c.flag)) : std::nullopt) << c.what;
        // Traced at 5000: 0.05 % is 2.5, times 10 is 25; at 1000 it is 0.5, so the minimum of 1
        // makes 10. The paid client gets 0 because the only slab is C002's, while the slab is
        // looked up for C001.
        EXPECT_EQ(out.brokerage, c.brokerage) << c.what;
    }

    // The MCX grid's rate a unit, a percentage as the delivery entry's.
    const struct {
        std::vector<SlabRow> slabs;
        double price, rate;
    } rates[] = {
        {{{"C001", "", "Value", 0.05, 2}}, 5000, 2.5},
        {{{"C001", "", "Value", 0.05, 2}}, 10, 2},
        {{{"ZZZZZZ", "", "Value", 0.05, 2, QDate(2027, 3, 31), "NN"}}, 100000, 50},
        {{}, 5000, 0},
    };
    // These are rates for one unit, with no quantity or multiplier in them: 0.05 % of 5000 is 2.5,
    // above the minimum of 2, while at a price of 10 it is 0.005 and the minimum holds.
    for (const auto& r : rates) {
        slabs(r.slabs);
        EXPECT_DOUBLE_EQ(DeliveryRates(session).unitRate(QStringLiteral("C001"), QStringLiteral("MCX"), r.price),
                         r.rate)
            << r.price;
    }
}

}  // namespace
