#pragma once

#include "TradeScope.h"

namespace velto::trades {

// Adds to the contract master, under the scope's exchange, every contract
// the scope's rows name that the master lacks for that exchange, with the
// lot and multiplier of its pair; throws, naming them, where a contract's
// symbol is no pair whose lot is known, and adds nothing. A contract of the exchange with an empty
// name does not hide the others (older versions compared with NOT IN, which
// then added nothing). Answers the contracts added. Inside the import's
// transaction; one statement per contract, never per trade.
int OpenCont(const Session& s, const TradeScope& scope);

}  // namespace velto::trades
