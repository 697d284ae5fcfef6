/*
 * Checks that doubles are rounded and raised by their decimal value, so that binary noise does not
 * tip a result. One table runs under both tie rules and another through the ceiling, and GetCeil
 * is also tested at the limits of int.
 */
#include "common/Rounding.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

using velto::ceilDecimal;
using velto::GetCeil;
using velto::roundDecimal;
using velto::RoundingRule;

// The two rules differ only at ties: 0.125 to 2 places gives 0.13 away from zero and 0.12 to even.
// For 0.135 both give 0.14, since 4 is already even.
TEST(Rounding, RoundsTheDecimalValueNotTheBinaryOne) {
    struct Case {
        double value;
        int places;
        double away;  // half away from zero, as the database rounds
        double even;  // half to even, as the program rounded in memory
    } cases[] = {
        {1.005, 2, 1.01, 1.0},  // 1.005 is 1.00499999... in binary
        {-2.5, 0, -3, -2},
        {2.5, 0, 3, 2},
        {3.5, 0, 4, 4},
        {0.125, 2, 0.13, 0.12},
        {0.135, 2, 0.14, 0.14},
        {-0.125, 2, -0.13, -0.12},
        {1234567.845, 2, 1234567.85, 1234567.84},
        {0.1 + 0.2, 2, 0.3, 0.3},
        {2.675, 2, 2.68, 2.68},
        {1.4999999999999998, 0, 2, 2},  // 15 significant digits first: 1.50000000000000
        {1250, -2, 1300, 1200},
        {-1250, -2, -1300, -1200},
        {0.004, 2, 0, 0},
        {0.0049999, 2, 0, 0},
        {123.456, 5, 123.456, 123.456},
        {0, 2, 0, 0},
        {1e-20, 2, 0, 0},
        {99999999999.995, 2, 100000000000.0, 100000000000.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundDecimal(c.value, c.places), c.away) << c.value << " to " << c.places;
        EXPECT_DOUBLE_EQ(roundDecimal(c.value, c.places, RoundingRule::HalfEven), c.even)
            << c.value << " to " << c.places;
    }
    // EXPECT_DOUBLE_EQ takes 0.0 and -0.0 as equal, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(roundDecimal(-0.001, 2))) << "no negative zero";
}

// A plain ceil would turn the first value, a hair above 12, into 13. Negative values move towards
// zero, so -1.5 gives -1.
TEST(Rounding, CeilingOfTheDecimalValue) {
    struct {
        double value;
        int places;
        double ceiling;
    } cases[] = {
        {1200000 * (0.001 / 100), 0, 12},  // 12.000000000000002 as a double
        {12.01, 0, 13},
        {12, 0, 12},
        {12.341, 0, 13},
        {-1.5, 0, -1},
        {-0.2, 0, 0},
        {0.001, 2, 0.01},
        {1.005, 2, 1.01},
        {1.23, 2, 1.23},
        {0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ceilDecimal(c.value, c.places), c.ceiling) << c.value << " to " << c.places;
    EXPECT_FALSE(std::signbit(ceilDecimal(-0.2))) << "no negative zero";

    EXPECT_EQ(GetCeil(12.01), 13);
    EXPECT_EQ(GetCeil(12), 12);
    EXPECT_EQ(GetCeil(-1.5), -1);
    EXPECT_EQ(GetCeil(2147483647), 2147483647);
    // The ceiling would be 2147483648, one more than a 32-bit int can hold. The next value is one
    // below the lowest int.
    EXPECT_THROW(GetCeil(2147483647.5), std::overflow_error);
    EXPECT_THROW(GetCeil(-2147483649.0), std::overflow_error);
}
