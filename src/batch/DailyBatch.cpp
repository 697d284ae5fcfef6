#include "DailyBatch.h"

#include "common/Session.h"

namespace velto::batch {

StepOutcome DailyBatch::runStep(Session& s, const BatchStep& step, const BatchPlan& plan, BatchPrompts& prompts) {
    if (const auto why = leftOut(step.kind, plan))
        return StepOutcome::of(Outcome::NotRun, *why);
    if (isExpiryStep(step.kind) && !engines_.expires(s, plan, expiryInstrument(step.kind)))
        return StepOutcome::of(Outcome::NotRun, QStringLiteral("no contract expires on the day"));
    try {
        return engines_.run(s, step.kind, plan, prompts);
    } catch (const std::exception& e) {
        return StepOutcome::of(Outcome::Failed, QString::fromLocal8Bit(e.what()));
    }
}

BatchResult DailyBatch::run(Session& s, const BatchPlan& plan, BatchPrompts& prompts, BatchProgress& progress) {
    BatchResult result;
    int number = 0;
    for (const BatchStep& step : chainOf(plan.variant)) {
        StepRecord record{++number, step, {}, QDateTime::currentDateTime(), {}};
        if (!leftOut(step.kind, plan))
            progress.stepStarted(step);
        record.outcome = runStep(s, step, plan, prompts);
        record.ended = QDateTime::currentDateTime();
        result.steps.append(record);
        if (record.outcome.stops()) {
            result.stopStep = step.caption;
            result.message = {QStringLiteral("Message"),
                              QStringLiteral("Batch stopped at %1: %2").arg(step.caption, record.outcome.message),
                              ui::Icon::Critical};
            return result;
        }
    }
    result.completed = true;
    result.message = {QStringLiteral("Message"), QStringLiteral("Successfully Completed Process"),
                      ui::Icon::Information};
    return result;
}

}  // namespace velto::batch
