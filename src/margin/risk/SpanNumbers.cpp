#include "SpanNumbers.h"

#include <charconv>

namespace velto::margin::spanfile {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<PlainDecimal> plainDecimal(std::string_view text) {
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // The reader takes a minus but no plus.
    size_t at = 0;
    if (text.starts_with('+'))
        text.remove_prefix(1);
    else if (text.starts_with('-'))
        at = 1;
    PlainDecimal d;
    bool digits = false, point = false, leading = true;
    double mantissa = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = true;
            mantissa = mantissa * 10 + (c - '0');
            if (c != '0' || !leading) {
                leading = false;
                ++d.significantDigits;
            }
            if (point)
                ++d.fractionDigits;
        } else if (c == '.' && !point && digits) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits || (point && d.fractionDigits == 0) || text.size() > 32)
        return std::nullopt;
    // Digits and a power of ten that a double holds exactly divide to the
    // nearest double, as the general reader would round the text.
    constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (d.significantDigits <= 15 && d.fractionDigits <= 15) {
        d.value = (text.starts_with('-') ? -mantissa : mantissa) / kTens[d.fractionDigits];
        return d;
    }
    if (std::from_chars(text.data(), text.data() + text.size(), d.value).ec != std::errc())
        return std::nullopt;
    return d;
}

}  // namespace velto::margin::spanfile
