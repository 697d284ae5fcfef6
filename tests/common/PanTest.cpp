/*
 * Checks the form IsValidPan accepts, five letters, four digits and a letter in either case, and
 * that blanks, wrong lengths and misplaced characters are refused.
 */
#include "common/Pan.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(Pan, TheFormOfAPan) {
    struct Case {
        const char* value;
        bool valid;
    };
    const Case cases[] = {
        {"ABCPE1234F", true},  {"abcpe1234f", true},  {"ABCPE1234", false},  {"ABCPE12345F", false},
        {"AB1PE1234F", false}, {"ABCPE12345", false}, {"ABCPEX234F", false}, {"", false},
        {"          ", false}, {"ABCPE 1234", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidPan(QString::fromLatin1(c.value)), c.valid) << c.value;
}
