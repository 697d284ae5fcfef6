#include "common/TitleCase.h"

#include <gtest/gtest.h>

using namespace velto;

// Oracle's INITCAP, which the registers' state names and the accounts'
// group names were printed with: a word begins after anything but a letter
// or a digit.
TEST(TitleCaseTest, WordsBeginAfterAnythingButALetterOrDigit) {
    const std::pair<const char*, const char*> cases[] = {
        {"STAMP DUTY", "Stamp Duty"},
        {"ASSAM", "Assam"},
        {"JAMMU & KASHMIR", "Jammu & Kashmir"},
        {"DADRA-NAGAR HAVELI", "Dadra-Nagar Haveli"},
        {"(SUNDRY) debtors", "(Sundry) Debtors"},
        {"18ASSAM", "18assam"},
        {"o'NEIL", "O'Neil"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(titleCase(QString::fromLatin1(name)), QString::fromLatin1(expected)) << name;
}
