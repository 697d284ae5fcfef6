#include "Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace velto {

namespace {

// The database's rounding is called once a row by the embedded engine's
// statements over a day's trades: the decimal text is written and read with
// the locale-free conversions, several times faster than printf and strtod.

std::int64_t powerOfTen(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// digits * 10^exponent as the nearest double.
double fromDecimal(std::int64_t digits, int exponent) {
    char text[48];
    // At most 20 characters each: the digits end within the first half.
    char* end = std::to_chars(text, text + 24, digits).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, exponent).ptr;
    double value = 0;
    std::from_chars(text, end, value);
    return value;
}

// |value| as 15 significant digits: mantissa * 10^scale, mantissa of exactly
// 15 digits.
struct Digits {
    std::int64_t mantissa = 0;
    int scale = 0;
};

Digits significantDigits(double magnitude) {
    char text[40];
    const char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kSignificantDigits - 1).ptr;
    Digits d;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.')
            d.mantissa = d.mantissa * 10 + (*p - '0');
    int exponent = 0;
    if (p != end)
        std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    d.scale = exponent - (kSignificantDigits - 1);
    return d;
}

// Below 10^11 units of the rounding place a double lies within 10^-4 units
// of its 15 significant digits, so a fraction of a unit further than 10^-3
// from a half rounds alike read either way, and both half rules agree on it;
// the unit count over the power of ten is then the nearest double, as the
// digits' conversion gives. Most amounts a day rounds are such, and skip
// writing and reading their digits.
std::optional<double> roundedFarFromAHalf(double magnitude, int places, RoundingRule rule) {
    constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (rule == RoundingRule::TowardZero || places < 0 || places > 9)
        return std::nullopt;
    const double units = magnitude * kPowers[places];
    const double whole = std::floor(units);
    const double fraction = units - whole;
    if (!(units < 1e11) || std::fabs(fraction - 0.5) <= 1e-3)
        return std::nullopt;
    return (fraction > 0.5 ? whole + 1 : whole) / kPowers[places];
}

}  // namespace

double roundDecimal(double value, int places, RoundingRule rule) {
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const bool negative = value < 0;
    if (const std::optional<double> fast = roundedFarFromAHalf(std::fabs(value), places, rule)) {
        if (*fast == 0)
            return 0.0;
        return negative ? -*fast : *fast;
    }
    const auto [mantissa, scale] = significantDigits(std::fabs(value));

    std::int64_t result;
    int resultExponent;
    const int drop = -(scale + places);  // digits of the mantissa below the rounding place
    if (drop <= 0) {
        result = mantissa;
        resultExponent = scale;
    } else if (drop > kSignificantDigits) {
        result = 0;
        resultExponent = -places;
    } else {
        const std::int64_t divisor = powerOfTen(drop);
        std::int64_t quotient = mantissa / divisor;
        const std::int64_t remainder = mantissa % divisor;
        const std::int64_t twice = remainder * 2;
        if (rule != RoundingRule::TowardZero &&
            (twice > divisor || (twice == divisor && (rule == RoundingRule::HalfAwayFromZero || quotient % 2 != 0))))
            ++quotient;
        result = quotient;
        resultExponent = -places;
    }
    if (result == 0)
        return 0.0;
    const double magnitude = fromDecimal(result, resultExponent);
    return negative ? -magnitude : magnitude;
}

double ceilDecimal(double value, int places) {
    const double truncated = roundDecimal(value, places, RoundingRule::TowardZero);
    if (value <= 0 || decimalValue(value) == truncated)
        return truncated;
    return roundDecimal(truncated + fromDecimal(1, -places), places);
}

double decimalValue(double value) {
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const auto [mantissa, scale] = significantDigits(std::fabs(value));
    const double magnitude = fromDecimal(mantissa, scale);
    return value < 0 ? -magnitude : magnitude;
}

std::optional<std::int64_t> exactWhole(double value) {
    constexpr double kWholeDoubles = 9007199254740992.0;  // 2 to the 53rd
    if (value != std::trunc(value) || std::fabs(value) > kWholeDoubles)
        return std::nullopt;
    return std::int64_t(value);
}

}  // namespace velto
