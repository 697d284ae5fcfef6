#include "BrokerageRuns.h"

#include "BillRuns.h"
#include "CheckListNotes.h"
#include "brokerage/Recalculation.h"
#include "brokerage/SchemeBrokerage.h"
#include "common/Session.h"

namespace velto::batch {

StepOutcome recalculateBrokerage(StepRun& run) {
    StepOutcome reopened = reopenBilledDay(run);
    if (reopened.stops())
        return reopened;
    brokerage::RecalcRequest r;
    r.exchange = run.plan.exchange;
    r.from = r.to = run.plan.date;
    r.newSystem1 = run.plan.newBillSystem;
    // Either system prices the normal rates first, then the lots squared
    // off within the day at the same-day rates: the new system's range pass
    // knows no same-day rate, and without the second pass a client with one
    // would pay the normal rate on lots a user's run of the window prices
    // at the same-day rate.
    r.allTypes = true;
    r.igmsg = true;
    r.batchMode = true;
    r.userId = run.userId();
    const brokerage::RecalcResult result = brokerage::BrokerageRecalculation(run.s, r);
    StepOutcome step =
        stepOutcome(result.outcome, result.error.isEmpty() ? result.message.text : result.error, result.rows);
    step.notes = reopened.notes + step.notes;
    for (const brokerage::RecalcNotice& notice : result.notices) {
        if (notice.message)
            step.notes << notice.message->text;
        if (notice.list)
            step.notes << checkListNotes(run.s, *notice.list);
    }
    return step;
}

StepOutcome schemeBrokerage(StepRun& run) {
    StepOutcome reopened = reopenBilledDay(run);
    if (reopened.stops())
        return reopened;
    brokerage::SchemeBrokerage engine(run.s);
    engine.prepare();
    const brokerage::SchemeResult result = engine.run({run.plan.exchange, run.plan.date, run.plan.date, {}});
    // Without the lot pass the day's bills would go out without the
    // schemes' brokerage: the chain stops there.
    StepOutcome step = result.lotCalculated()
                           ? stepOutcome(Outcome::Done, QStringLiteral("Successfully Calculated Brokerage"))
                           : StepOutcome::of(Outcome::Refused, result.lotRefusal);
    step.notes = reopened.notes + step.notes;
    step.rows = result.lotTrades + result.orders + result.chargedOrders;
    if (result.unpriced)
        step.notes << checkListNotes(run.s, result.checkList);
    return step;
}

}  // namespace velto::batch
