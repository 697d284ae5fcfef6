#include "SpanPolicy.h"

namespace velto::margin::span {

SpanPolicy SpanPolicy::clientWise() { return SpanPolicy{}; }

SpanPolicy SpanPolicy::calculator() {
    SpanPolicy p;
    p.lots = LotSource::SymbolPattern;
    p.expiryMatch = ExpiryMatch::Month;
    p.optionScanAnyMarker = false;
    p.optionValueInLotsOnUse = false;
    p.spreadDroppedUnderShortMinimum = false;
    p.shortMinimumNeedsClientMaster = false;
    p.optionPercentOfItsOwn = false;
    p.priceMatch = ExpiryMatch::Month;
    p.interestRateSymbols = false;
    p.multiplierCounts = false;
    p.yenQuantityFactor = 0.01;
    return p;
}

bool isYenPair(const QString& symbol) { return symbol.startsWith(QLatin1String("JPY")); }

}  // namespace velto::margin::span
