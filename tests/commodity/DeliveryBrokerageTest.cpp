/*
 * Checks how DeliveryRates picks a brokerage slab and turns it into an amount. Tests insert slab
 * and contract rows through the fixture, then query a newly built DeliveryRates, so each
 * expectation depends on the rows inserted so far. Statement order within a test therefore
 * matters.
 */
#include "DeliveryFixture.h"
#include "commodity/delivery/DeliveryRates.h"

using namespace velto;
using namespace velto::commodity;

namespace {

class DeliveryBrokerageTest : public test::DeliveryTest {
protected:
    // A null symbol makes the slab apply to every symbol. The default dates must cover kReport, or
    // the allocation look-ups would pass the row over.
    void slab(const char* client, const QVariant& symbol, const char* type, double fixed, double minimum = 0,
              const char* kind = "DL", const QDate& from = QDate(2024, 1, 1), const QDate& to = QDate(2024, 12, 31)) {
        insert(tables::CUBROKSLAB, {{"SLB_CLIENTCD", client},
                                    {"EXCHANGE", "NCDEX"},
                                    {"SLB_BROKTYPE", kind},
                                    {"SLB_SYMBOL", symbol},
                                    {"BROKTYPE", type},
                                    {"FIXEDBROK", fixed},
                                    {"FIXMIN", minimum},
                                    {"SLBFROM", from},
                                    {"SLBTO", to}});
    }
    // The 2 is the contract multiplier, so the result is the rate per unit x quantity x 2.
    double amount(double quantity = 10, double price = 100, const char* account = "C1") {
        return DeliveryRates(session).allocationBrokerage(
            QLatin1String(account), kReport, QStringLiteral("NCDEX"),
            {QStringLiteral("GUARSEED"), QStringLiteral("FUTCOMGUARSEED19JAN2024"), 2, quantity, price});
    }
};

// The proposal is the slab's plain rate: 0.4 comes back as 0.4, with no price, lot or quantity
// applied.
TEST_F(DeliveryBrokerageTest, TheRateTheAllocationProposes) {
    const auto rate = [&](const char* client) {
        return DeliveryRates(session).proposedRate(QLatin1String(client), QStringLiteral("NCDEX"));
    };
    EXPECT_DOUBLE_EQ(rate("C1"), 0) << "no slab: 0";
    slab("ZZZZZZ", {}, "Value", 0.4, 0, "FO");
    EXPECT_DOUBLE_EQ(rate("C1"), 0.4) << "the default row, whatever its slab type";
    slab("C1", {}, "Value", 0.25);
    EXPECT_DOUBLE_EQ(rate("C1"), 0.25) << "the client's own delivery slab";
    EXPECT_DOUBLE_EQ(rate(" C1 "), 0.25) << "the code trimmed";
}

TEST_F(DeliveryBrokerageTest, TheFiveLookUpsALaterFindWinning) {
    // The contract's lot is 10 (the fixture's GUARSEED); the multiplier 2.
    insert(tables::COCONTRACTS, {{"EXCHANGE", "NCDEX"}, {"CONTNAME", "FUTCOMGUARSEED19JAN2024"}, {"MKTLOT", 10}});
    struct Step {
        const char* what;
        std::function<void()> seed;
        double expected;  // for 10 units at 100
    };
    // Rows pile up from step to step, so each expectation covers the new slab against its
    // predecessors. For the client's every-symbol slab, 0.5 % of 100 is 0.5, raised to the minimum
    // of 1, and 1 x 10 x 2 = 20. The firm's 3 % by symbol would give 60, so an unchanged 20 shows
    // that it lost.
    const Step steps[] = {
        {"nothing valid: 0", [] {}, 0},
        {"a slab of another day counts not",
         [&] { slab("C1", "GUARSEED", "Value", 1, 0, "DL", QDate(2023, 1, 1), QDate(2023, 12, 31)); }, 0},
        {"the client's by symbol, Value: 1 % of 100 a unit", [&] { slab("C1", "GUARSEED", "Value", 1); }, 20},
        {"the client's by symbol, Unit: 2 x 10 / 10 a unit", [&] { slab("C1", "GUARSEED", "Unit", 2); }, 40},
        {"the client's for every symbol replaces both", [&] { slab("C1", {}, "Value", 0.5, 1); }, 20},
        {"the firm's by symbol gives way to the client's for every symbol",
         [&] { slab("COMMON", "GUARSEED", "Value", 3); }, 20},
        {"the firm's for every symbol wins over all", [&] { slab("COMMON", {}, "Value", 0.25); }, 5},
    };
    for (const Step& step : steps) {
        step.seed();
        EXPECT_DOUBLE_EQ(amount(), step.expected) << step.what;
    }
}

TEST_F(DeliveryBrokerageTest, MinimumUnitRateAndNoContract) {
    slab("C2", "GUARSEED", "Value", 0.5, 1);
    slab("C3", "GUARSEED", "Unit", 2);
    // Even a "Value" slab, whose percentage needs no lot, yields nothing until the contract row
    // exists.
    EXPECT_DOUBLE_EQ(amount(10, 100, "C2"), 0) << "no contract: lot 0, nothing";
    insert(tables::COCONTRACTS, {{"EXCHANGE", "NCDEX"}, {"CONTNAME", "FUTCOMGUARSEED19JAN2024"}, {"MKTLOT", 10}});
    EXPECT_DOUBLE_EQ(amount(10, 100, "C2"), 20) << "0.5 a unit is below the minimum of 1";
    // The rate per unit uses the quantity's magnitude and only the final product carries its sign;
    // a signed quantity in both places would give +160.
    EXPECT_DOUBLE_EQ(amount(-20, 100, "C3"), -160) << "2 x 20 / 10 = 4 a unit, times -20 and the multiplier";
}

}  // namespace
