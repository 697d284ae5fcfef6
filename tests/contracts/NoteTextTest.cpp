#include "contracts/NoteNumbers.h"

#include <gtest/gtest.h>

namespace velto::contracts {
namespace {

TEST(NoteNumbers, FormsOfPrintedAmounts) {
    struct Case {
        double value;
        const char *point2, *point4, *zeroPoint, *plain, *database;
    };
    const Case cases[] = {
        {0.5, ".50", ".5000", "0.50", "0.5", ".5"},
        {-0.5, "-.50", "-.5000", "-0.50", "-0.5", "-.5"},
        {0, ".00", ".0000", "0.00", "0", "0"},
        {-12.3, "-12.30", "-12.3000", "-12.30", "-12.3", "-12.3"},
        {1200, "1200.00", "1200.0000", "1200.00", "1200", "1200"},
        {0.125, ".13", ".1250", "0.13", "0.125", ".125"},
        {-0.004, ".00", "-.0040", "0.00", "-0.004", "-.004"},
        {0.00001, ".00", ".0000", "0.00", "0.00001", ".00001"},
        {62.5, "62.50", "62.5000", "62.50", "62.5", "62.5"},
        // A sum of doubles prints at its decimal value.
        {-117016.0 - 10.0 - 0.16, "-117026.16", "-117026.1600", "-117026.16", "-117026.16", "-117026.16"},
        {0.1 + 0.2, ".30", ".3000", "0.30", "0.3", ".3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointForm(c.value, 2), c.point2) << c.value;
        EXPECT_EQ(pointForm(c.value, 4), c.point4) << c.value;
        EXPECT_EQ(zeroPointForm(c.value), c.zeroPoint) << c.value;
        EXPECT_EQ(plainForm(c.value), c.plain) << c.value;
        EXPECT_EQ(databaseNumberText(c.value), c.database) << c.value;
    }
    EXPECT_EQ(pointForm(QVariant(), 2), "");
}

TEST(NoteNumbers, TradeServiceTaxRoundsHalvesToEven) {
    const std::tuple<double, double, double> cases[] = {
        {1.25, 10, 0.12}, {6.25, 10, 0.62}, {1.3, 10, 0.13}, {10, 12.36, 1.24}, {1.35, 10, 0.14}};
    for (const auto& [brokerage, rate, tax] : cases)
        EXPECT_DOUBLE_EQ(tradeServiceTax(brokerage, rate), tax) << brokerage << " at " << rate;
}

}  // namespace
}  // namespace velto::contracts
