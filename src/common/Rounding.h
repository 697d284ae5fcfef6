#pragma once

namespace velto {

// Amounts are doubles; rounding works on their decimal value. The double is
// first taken to 15 significant digits (what Oracle-era company databases
// and older versions carried), then rounded to `places` decimals (negative: tens,
// hundreds...) by the named rule.
enum class RoundingRule {
    HalfAwayFromZero,  // the database's ROUND: 1.005 -> 1.01, -2.5 -> -3
    HalfEven,          // the program's in-memory rounding: 2.5 -> 2, 3.5 -> 4
};

double roundDecimal(double value, int places, RoundingRule rule = RoundingRule::HalfAwayFromZero);

}  // namespace velto
