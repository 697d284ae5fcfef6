/*
 * Checks the wording of amounts as notes and cheques print them, down to the exact blanks. The
 * words are made from whole paise, so rupee amounts held as doubles pass through paise() first. A
 * smaller helper that words two digits in mixed case is checked on its own.
 */
#include "common/AmountWords.h"
#include "common/Rounding.h"

#include <limits>

#include <gtest/gtest.h>

namespace velto {
namespace {

TEST(AmountWords, IndianScaleWithTheBlanksNotesAndChequesCarry) {
    // Amounts are in paise: 11702616 is 1,17,026.16 rupees, read as one lakh, seventeen thousand,
    // twenty six and sixteen paisa. Text below one crore starts with a blank and text from one
    // crore up does not; PAISA is followed by two blanks. Above 99 crore the crore count is itself
    // worded, so 12,340 crore starts with TWELVE THOUSAND.
    const std::pair<qint64, const char*> cases[] = {
        {0, " ONLY "},
        {100, " ONE ONLY "},
        {1900, " NINETEEN ONLY "},
        {2000, " TWENTY ONLY "},
        {9900, " NINETY NINE ONLY "},
        {10000, " ONE HUNDRED ONLY "},
        {10100, " ONE HUNDRED ONE ONLY "},
        {100000, " ONE THOUSAND ONLY "},
        {1200000, " TWELVE THOUSAND ONLY "},
        {9999900, " NINETY NINE THOUSAND NINE HUNDRED NINETY NINE ONLY "},
        {10000000, " ONE LAKH ONLY "},
        {10000100, " ONE LAKH ONE ONLY "},
        {100000000, " TEN LAKH ONLY "},
        {1000000000, "ONE CRORE ONLY "},
        {99999999900, "NINETY NINE CRORE NINETY NINE LAKH NINETY NINE THOUSAND NINE HUNDRED NINETY NINE ONLY "},
        {100000000000, "ONE HUNDRED CRORE ONLY "},
        {12340000000000, "TWELVE THOUSAND THREE HUNDRED FORTY CRORE ONLY "},
        {50, " AND FIFTY PAISA  ONLY "},
        {10105, " ONE HUNDRED ONE AND FIVE PAISA  ONLY "},
        {10010, " ONE HUNDRED AND TEN PAISA  ONLY "},
        {11702616, " ONE LAKH SEVENTEEN THOUSAND TWENTY SIX AND SIXTEEN PAISA  ONLY "},
        // What cheques and transfer forms print, always with two decimals.
        {150000, " ONE THOUSAND FIVE HUNDRED ONLY "},
        {10500000, " ONE LAKH FIVE THOUSAND ONLY "},
        {8765432190,
         "EIGHT CRORE SEVENTY SIX LAKH FIFTY FOUR THOUSAND THREE HUNDRED TWENTY ONE AND NINETY PAISA  ONLY "},
        {98765432100, "NINETY EIGHT CRORE SEVENTY SIX LAKH FIFTY FOUR THOUSAND THREE HUNDRED TWENTY ONE ONLY "},
        {2505, " TWENTY FIVE AND FIVE PAISA  ONLY "},
        {1110, " ELEVEN AND TEN PAISA  ONLY "},
        {9000, " NINETY ONLY "},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(amountInWords(amount), QString::fromLatin1(words)) << amount;
}

// Amounts summed or computed as doubles land a hair off their paise: the
// words are those of the amount rounded to paise, as the figures print it,
// and a negative amount reads as its size.
TEST(AmountWords, ARupeeAmountIsRoundedToPaiseBeforeItIsWritten) {
    // 1.005 times 100 comes out just under 100.5 as a double, yet must still give 101 paise.
    // -0.004 rounds to nothing and reads like zero.
    const std::pair<double, const char*> cases[] = {
        {801.359999999999, " EIGHT HUNDRED ONE AND THIRTY SIX PAISA  ONLY "},
        {801.360000000001, " EIGHT HUNDRED ONE AND THIRTY SIX PAISA  ONLY "},
        {0.289999999999, " AND TWENTY NINE PAISA  ONLY "},
        {0.290000000001, " AND TWENTY NINE PAISA  ONLY "},
        {99.999999999999, " ONE HUNDRED ONLY "},
        {1.005, " ONE AND ONE PAISA  ONLY "},
        {-801.36, " EIGHT HUNDRED ONE AND THIRTY SIX PAISA  ONLY "},
        {-0.004, " ONLY "},
    };
    for (const auto& [rupees, words] : cases)
        EXPECT_EQ(amountInWords(paise(rupees)), QString::fromLatin1(words)) << rupees;
    // The smallest qint64 has no positive counterpart, so simply negating it would overflow. The
    // opening words show that its size is still read correctly.
    EXPECT_EQ(amountInWords(std::numeric_limits<qint64>::min()).left(8), QStringLiteral("NINE HUN"));
}

TEST(AmountWords, TwoDigitsInMixedCase) {
    EXPECT_EQ(twoDigitWords(0), QString());
    EXPECT_EQ(twoDigitWords(45), QStringLiteral("Forty Five"));
    EXPECT_EQ(twoDigitWords(90), QStringLiteral("Ninety"));
    // Both ends outside 1 to 99 give empty text, not an error.
    EXPECT_EQ(twoDigitWords(100), QString());
}

}  // namespace
}  // namespace velto
