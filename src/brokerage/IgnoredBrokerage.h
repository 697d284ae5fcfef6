#pragma once

#include "TradeScope.h"
#include "common/Session.h"

namespace velto::brokerage {

// "Ignore": the client pays no brokerage on the exchange. His bill takes
// none from him, so his trades must carry none either, or the bill's stock
// lines would not balance its ledger lines. Several engines tell only "Pay"
// apart and price every other method as "Charge", and the order, lot and
// call-and-trade passes read no method at all: every run that writes the
// trade book's brokerage in bulk ends here, inside its transaction, and the
// scope's trades of such clients keep no brokerage, their net price the
// trade price.
void waiveIgnoredBrokerage(Session& s, const TradeScope& scope);

}  // namespace velto::brokerage
