/*
 * Presets for the two margin runs, with the yen-pair test and the standard lot; both start from
 * the struct's defaults, so a new field reaches both unless it is overridden here.
 */
#include "SpanPolicy.h"

namespace velto::margin::span {

SpanPolicy SpanPolicy::clientWise() { return SpanPolicy{}; }

SpanPolicy SpanPolicy::calculator() {
    SpanPolicy p;
    p.optionPercentOfItsOwn = false;
    p.priceMatch = ExpiryMatch::Month;
    p.interestRateSymbols = false;
    p.multiplierCounts = false;
    // A position of 100000 yen thus counts as 1000 units in the exposure.
    p.yenQuantityFactor = 0.01;
    p.exposureRoundedPerSymbol = false;  // the calculator rounds its total alone
    return p;
}

bool isYenPair(const QString& symbol) { return symbol.startsWith(QLatin1String("JPY")); }

double standardLot(const QString& symbol) { return isYenPair(symbol) ? 100000 : 1000; }

}  // namespace velto::margin::span
