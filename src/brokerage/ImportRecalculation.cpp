/*
 * Runs a recalculation from an import's request and turns a run's result into message boxes.
 */
#include "ImportRecalculation.h"

#include "Recalculation.h"
#include "common/ErrorReporter.h"

namespace velto::brokerage {

void recalculateAfterImport(Session& s, const trades::BrokerageRecalculationRequest& request) {
    RecalcRequest recalc;
    recalc.exchange = request.exchange;
    recalc.from = request.from;
    recalc.to = request.to;
    recalc.newSystem1 = request.newSystem1;
    recalc.allTypes = request.allTypeSingleProcess;
    // Batch mode is given to the run and also keeps its result from being shown below, so even an
    // error brings up no box here.
    recalc.batchMode = s.vars.batchMode;
    const RecalcResult result = BrokerageRecalculation(s, recalc);
    if (!s.vars.batchMode)
        showRecalcResult(result);
}

void showRecalcResult(const RecalcResult& result, const std::function<void(const CheckList&)>& showList) {
    // A failed or refused run shows that alone, and its notices are skipped.
    if (result.outcome == Outcome::Failed) {
        ShowError(result.error);
        return;
    }
    if (result.outcome == Outcome::Refused) {
        ui::messageBox(result.message.title, result.message.text, result.message.icon, result.message.buttons);
        return;
    }
    for (const RecalcNotice& notice : result.notices) {
        if (notice.message)
            ui::messageBox(notice.message->title, notice.message->text, notice.message->icon, notice.message->buttons);
        // A notice may hold a message, a list or both. Without `showList`, as after an import,
        // lists are passed over.
        if (notice.list && showList)
            showList(*notice.list);
    }
}

}  // namespace velto::brokerage
