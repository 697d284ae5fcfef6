#pragma once

#include "TradeScope.h"
#include "common/Session.h"

namespace velto::brokerage {

// The set-based pricing of the trades still waiting by the slab rates of
// their set: the session's work rows (CURBROK_TEMP), one per client, day,
// instrument type and symbol, each with the rates of the slab chosen for
// it, the client's decimals, whether he is paid ("Pay" exactly), and his
// strike switch. In one statement, as the two price bands never overlap:
// above the share rate the main pair, at or below it the up-to pair. A
// per-lot minimum is spread over each trade's own contract lot; a trade
// without a contract, or of lot 0 under another basis than "Value" (compared
// exactly), stays waiting. Only trades in scope, with a price, waiting
// (BROKRECAL empty).
void UpdateSlabBrokerage(Session& s, const TradeScope& scope);

}  // namespace velto::brokerage
