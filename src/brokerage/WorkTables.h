#pragma once

#include "common/Session.h"

namespace velto::brokerage {

// The recalculation's work tables, temporary tables of the database session
// (older versions kept them as global temporary tables of the schema owner):
//   CURBROK_TEMP   the slab rates of each client, day, instrument type and symbol;
//   CURBROK_TEMP1  the "Trade" and "Order" slabs of each client, day and instrument type;
//   CURBROK_OB1    the brokerage per unit of each order of a day;
//   CURBROK_PRICED the results of the engines that price trade by trade;
//   CURBROK_SD     the same-day flags, quantities and splits of the matching.
// Made once per session, before any transaction; emptied inside the pass
// that fills them.
void prepareWorkTables(Session& s);
void emptyWorkTables(Session& s);

inline constexpr const char* kRangeWork = "CURBROK_TEMP";
inline constexpr const char* kTradeOrderWork = "CURBROK_TEMP1";
inline constexpr const char* kOrderWork = "CURBROK_OB1";
inline constexpr const char* kPricedWork = "CURBROK_PRICED";
inline constexpr const char* kMatchWork = "CURBROK_SD";
// The instrument column of an order's row that all instrument types share.
inline constexpr const char* kAllInstruments = "AAAAAA";

}  // namespace velto::brokerage
