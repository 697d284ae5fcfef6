#pragma once

#include "RiskParameters.h"

#include <QString>

namespace velto::margin::span {

// What the client-wise margin of a day and the calculator's what-if margin
// differ in: their exposure margins only. The SPAN margin itself has one set
// of rules, so that the same positions on the same risk file give both
// windows one answer.
struct SpanPolicy {
    bool optionPercentOfItsOwn = true;  // pF and pO apart, or the futures percentage for both
    ExpiryMatch priceMatch = ExpiryMatch::Day;
    bool interestRateSymbols = true;  // "10YGS7", "91DTB", "840GS2024" offset at 0.01 over 100
    bool multiplierCounts = true;     // units are quantity times the contract's multiplier
    double yenQuantityFactor = 1;     // the calculator's yen prices are a hundred yen's
    // Each symbol's exposure rounded to paise (half to even), or left whole
    // for a caller that rounds only its total.
    bool exposureRoundedPerSymbol = true;

    static SpanPolicy clientWise();
    static SpanPolicy calculator();
};

// Whether `symbol` is a yen pair ("JPY*").
bool isYenPair(const QString& symbol);

// The units of a lot where the contract master gives none: 100000 yen on the
// yen pairs, 1000 units on the others.
double standardLot(const QString& symbol);

}  // namespace velto::margin::span
