#pragma once

#include "TradeScope.h"
#include "common/Session.h"
#include "schema/Step.h"

namespace velto::brokerage {

// What some of the scope's trades lack before they are priced.
struct MissingValues {
    bool units = false;            // a lot count (UNIT)
    bool referencePrices = false;  // a cross pair's reference rate
};

MissingValues missingValues(Session& s, const TradeScope& scope);
// The condition of a trade without its lot count, on columns named with
// `columnPrefix` ("T.", or none), as its index holds them.
QString lacksUnit(const QString& columnPrefix);

// The trade book's indexes of the trades that lack either, which
// missingValues reads.
QList<schema::Step> missingValueIndexes();

}  // namespace velto::brokerage
