#include "Decimal.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velto {

namespace {

constexpr int kSignificantDigits = 15;

std::int64_t powerOfTen(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// digits * 10^exponent as the nearest double.
double fromDecimal(std::int64_t digits, int exponent) {
    char text[48];
    std::snprintf(text, sizeof text, "%lldE%d", static_cast<long long>(digits), exponent);
    return std::strtod(text, nullptr);
}

}  // namespace

double roundDecimal(double value, int places, RoundingRule rule) {
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const bool negative = value < 0;
    // |value| = mantissa * 10^(exponent - 14), mantissa of exactly 15 digits.
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, std::fabs(value));
    std::string s(text);
    const auto e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits = s.substr(0, e);
    digits.erase(1, 1);  // drop the decimal point
    const std::int64_t mantissa = std::atoll(digits.c_str());
    const int scale = exponent - (kSignificantDigits - 1);  // |value| = mantissa * 10^scale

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
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", kSignificantDigits - 1, value);
    return std::strtod(text, nullptr);
}

}  // namespace velto
