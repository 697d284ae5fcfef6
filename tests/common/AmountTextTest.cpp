/*
 * Checks how typed amounts are read, either into a number or into plain digits without separators.
 * Both readers accept Indian grouping (1,50,000) and Western grouping (150,000), and answer
 * nullopt for text they cannot read instead of guessing a value.
 */
#include "common/AmountText.h"

#include <gtest/gtest.h>

#include <QString>

using velto::readAmount;

TEST(AmountText, ReadsIndianAndWesternGroupingAndRefusesTheRest) {
    // A single blank or no-break space may group like a comma, but 1,00 000 mixes the two and is
    // refused.
    const struct {
        const char* text;
        std::optional<double> amount;
    } cases[] = {
        {"150000", 150000},
        {"1,50,000", 150000},
        {"12,34,56,789.25", 123456789.25},
        {"150,000", 150000},
        {"1,234,567.5", 1234567.5},
        {"1,500", 1500},
        {"1 500", 1500},
        {"1\u00a0500.75", 1500.75},
        {" -1,500.50 ", -1500.5},
        {"+75", 75},
        {".5", 0.5},
        {"12.", 12},
        {"0.005", 0.005},
        // Misplaced separators, mixed separators, other ways of writing.
        {"15,00", std::nullopt},
        {"1,5000", std::nullopt},
        {",500", std::nullopt},
        {"1,500,", std::nullopt},
        {"1,00 000", std::nullopt},
        {"1  500", std::nullopt},
        {"1.500,50", std::nullopt},
        {"1,500.5.0", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"1e3", std::nullopt},
        {"- 5", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> amount = readAmount(QString::fromUtf8(c.text));
        EXPECT_EQ(amount.has_value(), c.amount.has_value()) << c.text;
        // The check above does not stop the test, so both sides must hold a value before either is
        // dereferenced.
        if (amount && c.amount) {
            EXPECT_DOUBLE_EQ(*amount, *c.amount) << c.text;
        }
    }
}

TEST(AmountText, PlainTextKeepsTheSignAndPaiseAsTyped) {
    EXPECT_EQ(velto::plainAmountText(u" -1,50,000.50 "), QStringLiteral("-150000.50"));
    // The trailing point survives, because the text is only stripped of grouping, not reformatted.
    EXPECT_EQ(velto::plainAmountText(u"1 500."), QStringLiteral("1500."));
    EXPECT_EQ(velto::plainAmountText(u"1,5000"), std::nullopt);
}
