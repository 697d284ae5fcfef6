#pragma once

#include <cstdint>
#include <optional>

namespace velto {

// The significant digits an amount's decimal value carries.
inline constexpr int kSignificantDigits = 15;

// Amounts are doubles; rounding works on their decimal value. The double is
// first taken to 15 significant digits (what Oracle-era company databases
// and older versions carried), then rounded to `places` decimals (negative: tens,
// hundreds...) by the named rule. The SQL side rounds alike: see
// Dialect::roundSql.
enum class RoundingRule {
    HalfAwayFromZero,  // the database's ROUND: 1.005 -> 1.01, -2.5 -> -3
    HalfEven,          // the program's in-memory rounding: 2.5 -> 2, 3.5 -> 4
    TowardZero,        // the database's TRUNC: 98.1259999 -> 98.125999 to 6 places
};

double roundDecimal(double value, int places, RoundingRule rule = RoundingRule::HalfAwayFromZero);

// The database's CEIL of the decimal value, to `places` decimals: the
// smallest such number not below it. A turnover of 1,200,000 at 0.001 %
// comes out of the double arithmetic as 12.000000000000002, whose decimal
// value is 12: its ceiling is 12, not 13.
double ceilDecimal(double value, int places = 0);

// The double taken to 15 significant digits: what two amounts are compared
// at, so that 82.5 x 0.02 / 100 equals a minimum of 0.0165.
double decimalValue(double value);

// The whole number a double holds exactly (to 2 to the 53rd), or nothing. A
// server hands a NUMBER column over as a double, and an order number of 16
// digits, or one ending in zeros, must read in every digit, never in an
// exponent or at the 15 significant digits of an amount.
std::optional<std::int64_t> exactWhole(double value);

}  // namespace velto
