#pragma once

#include "BillType.h"
#include "common/Session.h"

namespace velto::billing {

class BillDay;
struct BillSetup;
class RateBook;

// The day's trades of a bill read once: grouped into the session's work
// table of trade groups (per client, contract, status, multiplier, side and
// price), which the contract-wise detail, its rates and the bills' day
// totals then read instead of a day of a million trades. Each group's
// amounts are the sums of its trades' own (quantity times the amount price
// rounded a trade), so that every figure is the one a trade-by-trade sum
// gives. Trade numbers are kept apart only where a TAX1 to TAX3 rate of the
// exchange is an amount a trade, which counts them.
// Inside the run's transaction; `client` empty: every client.
void fillTradeGroups(Session& s, const BillSetup& setup, BillType type, const QString& client);

// Whether a step fills the trade groups itself, or reads those its run
// filled for the same bill and client.
enum class TradeGroupsState { Fill, Filled };

// Fills them unless `state` says they are filled.
void useTradeGroups(Session& s, const BillSetup& setup, BillType type, const QString& client, TradeGroupsState state);

// Whether a TAX1 to TAX3 rate of the exchange is an amount a trade.
bool chargesPerTrade(const RateBook& rates, const QString& exchange);

// The filled groups, one row each as `R`-style columns: CODE, EXCH (the
// executing exchange, the bill's own where none is named), EXCH_NEW (the
// executing exchange as the trade names it), the contract
// and status columns, M (multiplier, by its rule), SIDE, PRICED, PAS
// (passive, where the exchange tells them apart), TNO (trade number),
// SQ (signed quantity), AQ (quantity), QA and QNA (quantity times the
// amount and net amount prices), BR (brokerage), UNIT, and the marks NB
// (not brought or carried forward), CH (NB and priced), S11 (the
// exchange's own trades, status "11"), OPN (not a close-out: status
// "CL"), TX (a symbol the turnover tax counts; before April 2019 the
// spared symbols do not) and KIND (the group's TradeMark bits).
SqlCondition tradeGroupsSql(const Session& s, const BillDay& day);

}  // namespace velto::billing
