#include "common/AmountWords.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(AmountWords, IndianScaleWithTheBlanksNotesAndChequesCarry) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", " ONLY "},
        {"1", " ONE ONLY "},
        {"19", " NINETEEN ONLY "},
        {"20", " TWENTY ONLY "},
        {"99", " NINETY NINE ONLY "},
        {"100", " ONE HUNDRED ONLY "},
        {"101", " ONE HUNDRED ONE ONLY "},
        {"1000", " ONE THOUSAND ONLY "},
        {"12000", " TWELVE THOUSAND ONLY "},
        {"99999", " NINETY NINE THOUSAND NINE HUNDRED NINETY NINE ONLY "},
        {"100000", " ONE LAKH ONLY "},
        {"100001", " ONE LAKH ONE ONLY "},
        {"1000000", " TEN LAKH ONLY "},
        {"10000000", "ONE CRORE ONLY "},
        {"999999999", "NINETY NINE CRORE NINETY NINE LAKH NINETY NINE THOUSAND NINE HUNDRED NINETY NINE ONLY "},
        {"1000000000", "ONE HUNDRED CRORE ONLY "},
        {"123400000000", "TWELVE THOUSAND THREE HUNDRED FORTY CRORE ONLY "},
        {"0.5", " AND FIFTY PAISA  ONLY "},
        {"101.05", " ONE HUNDRED ONE AND FIVE PAISA  ONLY "},
        {"100.1", " ONE HUNDRED AND TEN PAISA  ONLY "},
        {"12.345", " TWELVE AND THIRTY FOUR PAISA  ONLY "},
        {"007.00", " SEVEN ONLY "},
        {"117026.16", " ONE LAKH SEVENTEEN THOUSAND TWENTY SIX AND SIXTEEN PAISA  ONLY "},
        // What cheques and transfer forms print, always with two decimals.
        {"1500.00", " ONE THOUSAND FIVE HUNDRED ONLY "},
        {"105000.00", " ONE LAKH FIVE THOUSAND ONLY "},
        {"1000000.00", " TEN LAKH ONLY "},
        {"87654321.90",
         "EIGHT CRORE SEVENTY SIX LAKH FIFTY FOUR THOUSAND THREE HUNDRED TWENTY ONE AND NINETY PAISA  ONLY "},
        {"987654321.00", "NINETY EIGHT CRORE SEVENTY SIX LAKH FIFTY FOUR THOUSAND THREE HUNDRED TWENTY ONE ONLY "},
        {"25.05", " TWENTY FIVE AND FIVE PAISA  ONLY "},
        {"11.10", " ELEVEN AND TEN PAISA  ONLY "},
        {"0.00", " ONLY "},
        {".50", " AND FIFTY PAISA  ONLY "},
        {"20.00", " TWENTY ONLY "},
        {"90.00", " NINETY ONLY "},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(amountInWords(QString::fromLatin1(amount)), QString::fromLatin1(words)) << amount;
}

TEST(AmountWords, TwoDigitsInMixedCase) {
    EXPECT_EQ(twoDigitWords(0), QString());
    EXPECT_EQ(twoDigitWords(45), QStringLiteral("Forty Five"));
    EXPECT_EQ(twoDigitWords(90), QStringLiteral("Ninety"));
    EXPECT_EQ(twoDigitWords(100), QString());
}

}  // namespace
}  // namespace velto
