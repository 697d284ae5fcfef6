#pragma once

#include "common/Session.h"

namespace velto::brokerage {

// The one slab row a trade takes, for set-based statements. Of the rows
// `matches` selects (a condition over a CUBROKSLAB alias, written with %1
// for it), the row of the trade's side (`side`, SQL giving 'B' for a
// purchase and 'S' for a sale, as SLB_SIDEFLAG marks a row of one side),
// else a row of no side; of several such, the latest dated (the greatest
// SLBFROM), of rows dated alike the one stored last. A master with a buy
// and a sell row thus never counts a trade twice.
//
// The condition that alias `slab` is that row, for the ON of its join.
QString tradeSlabRowSql(const Session& s, const QString& slab, const QString& matches, const QString& side);

// The side of trade alias `t` in those terms, by the sign of its quantity.
QString tradeSideSql(const QString& t);

}  // namespace velto::brokerage
