/*
 * Checks decimal rounding and fixed-width padding by comparing tables of results with the expected
 * values. A wrong row is reported and the remaining rows still run. PadString also pads the string
 * passed to it, so the test hands it named variables and looks at one of them again after the
 * table has been built.
 */
#include "common/NumberFormat.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Negative digits round to the left of the point: 1250 to -2 gives 1300, while 1234.5 gives 1200.
// EXPECT_EQ allows no tolerance, so DbRound must return exactly the double of the literal.
TEST(NumberFormat, DbRoundRoundsTheShownValueHalfAwayFromZero) {
    const struct {
        double value;
        int digits;
        double rounded;
    } cases[] = {
        {1.005, 2, 1.01},    {2.5, 0, 3},        {-2.5, 0, -3},    {1234.5, -2, 1200},
        {1250, -2, 1300},    {-1.005, 2, -1.01}, {0.125, 2, 0.13}, {2.675, 2, 2.68},
        {1.0049999, 2, 1.0}, {123.456, 0, 123},  {0, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbRound(c.value, c.digits), c.rounded) << c.value << " to " << c.digits;
}

// Width 6 gives seven characters, as in five blanks before 42. Longer text is kept whole, not cut.
TEST(NumberFormat, PadsFieldsToWidthPlusOne) {
    QString three = QStringLiteral("ABC");
    QString long7 = QStringLiteral("ABCDEFG");
    QString empty;
    const struct {
        QString padded;
        QString expected;
    } cases[] = {
        {PadLong(42, 6), QStringLiteral("     42")},
        {PadLong(-42, 6), QStringLiteral("    -42")},
        {PadLong(9876543, 6), QStringLiteral("9876543")},  // one too long: no blank
        {PadLong(98765432, 6), QStringLiteral("98765432")},
        {PadLong(123456, 6), QStringLiteral(" 123456")},
        {PadDouble(1234.5, 10), QStringLiteral("     1234.5")},
        {PadDouble(-0.25, 6), QStringLiteral("  -0.25")},
        {PadDouble(2.0, 3), QStringLiteral("   2")},
        {PadDouble(0.1 + 0.2, 4), QStringLiteral("  0.3")},  // 15 significant digits
        {PadDouble(1e20, 3), QStringLiteral("1E+20")},
        {PadString(three, 5), QStringLiteral("ABC   ")},
        {PadString(long7, 5), QStringLiteral("ABCDEFG")},
        {PadString(empty, 2), QStringLiteral("   ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.padded, c.expected);
    EXPECT_EQ(three, QStringLiteral("ABC   ")) << "PadString pads the text it was given";
}

}  // namespace
