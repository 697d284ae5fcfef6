#pragma once

#include <optional>
#include <string_view>

namespace velto::margin::spanfile {

// The widths of the risk-parameter table's columns: codes in characters,
// numbers as NUMBER(precision, scale).
constexpr int kExchangeWidth = 6;
constexpr int kSymbolWidth = 10;
struct NumberColumn {
    int precision, scale;
};
constexpr NumberColumn kValue{14, 6};  // prices, risk arrays, spreads
constexpr NumberColumn kDelta{9, 6};
constexpr NumberColumn kStrike{8, 2};
// The first number each column's integer digits cannot hold, by their count.
constexpr double kLimits[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// A value the files write as a plain decimal ("84.5", "-0.123456"), read
// without the general reader's pattern: some twenty of them an option.
struct PlainDecimal {
    double value = 0;
    int fractionDigits = 0;
    int significantDigits = 0;
};

// The text when it is blanks, a sign, digits and at most one point with
// digits on both sides, then blanks; none for any other text.
std::optional<PlainDecimal> plainDecimal(std::string_view text);

}  // namespace velto::margin::spanfile
