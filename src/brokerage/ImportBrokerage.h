#pragma once

#include "trades/ImportPricing.h"

namespace velto::brokerage {

// The brokerage an import gives its trades when "Calculate Brokerage" is
// ticked, in the scope's own table (a day's staging table, or trade-book rows
// a reader names), before the trade book takes them. Normal slabs alone: the
// client's for the symbol, his general one, then "COMMON"'s (the trade's
// instrument type preferred at each, so that an option is not priced by a
// futures slab); one rate for both sides, no price bands, no same-day
// matching, an option on its premium. A "Value" slab charges a per cent of
// the price with its minimum a unit, a cross pair's price taken in rupees at
// the day's reference rate as the recalculation takes it; any other basis
// charges its amount a contract. The rate keeps the client's decimals (two
// at least) rounded half to even; a charged amount on the value basis is
// rounded half to even too, every other amount as the database rounds.
// "Pay" gives the amount back, "Ignore" charges nothing, and a client without
// settings is charged at two decimals. Trades with a price, a status other
// than the bill runs' own, and a client the master knows; one read of the
// trades and one update, inside the import's transaction.
void CalcImportBrokerage(Session& s, const trades::TradeScope& scope);

// What prices a trade import's trades, for every caller that imports with
// brokerage: this pricing inside its transaction and the recalculation after
// an Admin NOTIS import (recalculateAfterImport).
trades::ImportPricing importPricing();

}  // namespace velto::brokerage
