#pragma once

#include "TradeImportProcedure.h"
#include "trades/TradeScope.h"

namespace velto::trades {

// The exchange files that book only contracts the master holds: true when
// every contract of the scope's rows is one of `exchanges`' contracts;
// otherwise the run stops with "Trade Import is Cancelled,Some Contracts are
// Missing. Import Contract Master then Import Trade File Again", the
// contracts named, the batch flagged. Older versions dropped the day's table
// here, and with it the trades earlier imports of the day had staged; the
// run is rolled back instead.
bool contractsKnown(const Session& s, const TradeScope& scope, const QStringList& exchanges, ReaderResult& result);

}  // namespace velto::trades
