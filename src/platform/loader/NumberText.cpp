#include "NumberText.h"

#include "platform/numbers/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velto::loader {

namespace {

// Lays out digits written as "-d.ddde-XX" in the shorter of the plain and
// the exponent form, without the zeros that end the digits.
char* laidOut(const char* scientific, const char* end, char* out) {
    const char* at = scientific;
    if (*at == '-')
        *out++ = *at++;
    char digits[20];
    int count = 0;
    for (; *at != 'e'; ++at)
        if (*at != '.')
            digits[count++] = *at;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    int exponent = 0;
    std::from_chars(at + (at[1] == '+' ? 2 : 1), end, exponent);
    // Where the point falls after the digits' start, and which form is
    // shorter: an exponent costs its "e", sign and two digits; a plain form
    // its zeros and a point the exponent form may not need.
    const int point = exponent + 1;
    int bias = 4;
    if (count <= point && count > 1)
        ++bias;
    else if (count == 1 && point <= 0)
        --bias;
    const bool plain = point <= 0 ? 1 - point <= bias : point <= count + bias;
    if (!plain) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            *out++ = '0';
        return std::to_chars(out, out + 3, magnitude).ptr;
    }
    if (point <= 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -point, '0');
        return std::copy(digits, digits + count, out);
    }
    if (point >= count)
        return std::fill_n(std::copy(digits, digits + count, out), point - count, '0');
    out = std::copy(digits, digits + point, out);
    *out++ = '.';
    return std::copy(digits + point, digits + count, out);
}

}  // namespace

char* shortestNumberText(double value, char* out) {
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    char scientific[32];
    const char* const end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
    return laidOut(scientific, end, out);
}

char* decimalNumberText(double value, char* out) {
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    char scientific[32];
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
    // The shortest digits first: a file's prices and rates mostly have few
    // enough, and only a worked-out fraction is written again. "-d.ddd":
    // a sign, the digits and their point.
    const auto mantissa = std::find(static_cast<const char*>(scientific), end, 'e') - scientific - (value < 0);
    if (mantissa > kSignificantDigits + 1 && value != std::trunc(value))
        end = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific,
                            kSignificantDigits - 1)
                  .ptr;
    return laidOut(scientific, end, out);
}

}  // namespace velto::loader
