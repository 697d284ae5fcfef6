#pragma once

#include "TradeScope.h"

#include <QStringList>

namespace velto::trades {

// Adds to the contract master, under the scope's exchange, every contract
// the scope's rows name that the master lacks for that exchange, with the
// lot and multiplier of its pair; throws, naming them, where a contract's
// symbol is no pair whose lot is known, and adds nothing. A contract of the exchange with an empty
// name does not hide the others (older versions compared with NOT IN, which
// then added nothing). Answers the contracts added. Inside the import's
// transaction; one statement per contract, never per trade.
int OpenCont(const Session& s, const TradeScope& scope);

// The contract names of the scope's rows that `contracts` lacks under the
// scope's exchange (an empty name as ""), in order: the readers that never
// add contracts refuse the run with them.
QStringList missingContracts(const Session& s, const TradeScope& scope, const schema::Table& contracts);

}  // namespace velto::trades
