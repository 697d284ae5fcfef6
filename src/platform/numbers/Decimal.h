#pragma once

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

}  // namespace velto
