#pragma once

#include "CheckList.h"
#include "trades/ImportPricing.h"

#include <functional>

namespace velto::brokerage {

// The recalculation the trade import asks for after its transaction: the
// range path over the import's day, not all types, with the completion
// message (none in batch mode); an error or a lock is shown, not thrown, for
// the import itself is done. Part of importPricing.
void recalculateAfterImport(Session& s, const trades::BrokerageRecalculationRequest& request);

struct RecalcResult;
// Shows what a run gives back: the error through the error reporter, the
// refusal, the messages in order, each list through `showList` when given.
void showRecalcResult(const RecalcResult& result, const std::function<void(const CheckList&)>& showList = {});

}  // namespace velto::brokerage
