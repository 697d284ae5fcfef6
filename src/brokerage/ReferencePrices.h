#pragma once

#include "TradeScope.h"
#include "common/Session.h"

namespace velto::brokerage {

// A cross pair's trade booked before the bank's rate of its day was entered
// holds no REF_PRICE, and a per-cent rate would be taken of its dollar or yen
// price. Before the recalculation prices the scope, such trades take the
// day's rate where there now is one; the others keep theirs.
void fillReferencePrices(Session& s, const TradeScope& scope);
// The condition of such a trade, whether or not there is a rate, on columns
// named with `columnPrefix` ("T.", or none).
QString lacksReferencePrice(const QString& columnPrefix);

}  // namespace velto::brokerage
