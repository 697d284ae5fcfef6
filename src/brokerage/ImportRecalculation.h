#pragma once

#include "trades/ImportHooks.h"

namespace velto::brokerage {

// The recalculation the trade import asks for after its transaction: the
// range path over the import's day, not all types, with the completion
// message (none in batch mode); an error or a lock is shown, not thrown, for
// the import itself is done. The program attaches it to the import's hook.
void recalculateAfterImport(Session& s, const trades::BrokerageRecalculationRequest& request);

}  // namespace velto::brokerage
