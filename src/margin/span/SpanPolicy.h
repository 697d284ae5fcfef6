#pragma once

#include "RiskParameters.h"

#include <QString>

namespace velto::margin::span {

// Where a symbol's lot comes from.
enum class LotSource {
    ContractMaster,  // the contract master's lots, as the trade book's positions are in units of those
    SymbolPattern,   // 1000 units, 100000 for the yen pairs, as dealers type what-if positions
};

// Everything in which the client-wise margin of a day and the calculator's
// what-if margin differ, held as data so that one engine serves both.
struct SpanPolicy {
    LotSource lots = LotSource::ContractMaster;
    // How options and futures find their rows in the scan, the option value
    // and the spread's option leg (the spread's futures leg goes by the day).
    ExpiryMatch expiryMatch = ExpiryMatch::Day;
    // The scan takes option rows of any marker, or only arrays with a price.
    bool optionScanAnyMarker = true;
    // On "USE" the option value counts lots rather than units.
    bool optionValueInLotsOnUse = true;
    // The short-option minimum of the far group drops the spread charge.
    bool spreadDroppedUnderShortMinimum = true;
    // The short-option minimum counts only for clients of the client master.
    bool shortMinimumNeedsClientMaster = true;

    // Exposure.
    bool optionPercentOfItsOwn = true;  // pF and pO apart, or the futures percentage for both
    ExpiryMatch priceMatch = ExpiryMatch::Day;
    bool interestRateSymbols = true;  // "10YGS7", "91DTB", "840GS2024" offset at 0.01 over 100
    bool multiplierCounts = true;     // units are quantity times the contract's multiplier
    double yenQuantityFactor = 1;     // the calculator's yen prices are a hundred yen's

    static SpanPolicy clientWise();
    static SpanPolicy calculator();
};

// Whether `symbol` is a yen pair ("JPY*").
bool isYenPair(const QString& symbol);

}  // namespace velto::margin::span
