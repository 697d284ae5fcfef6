#include "PositionRuns.h"

#include "common/Session.h"
#include "trades/positions/PositionImport.h"

namespace velto::batch {

namespace {

const QString kReimport = QStringLiteral("Position File Already Imported for this Date!");

}  // namespace

StepOutcome importPositions(StepRun& run) {
    const BatchPlan& plan = run.plan;
    const std::optional<trades::PositionLayout> layout = trades::positionLayoutFor(plan.exchange, false);
    if (!layout)
        return StepOutcome::of(Outcome::Refused,
                               QStringLiteral("%1 sends no position file the batch can read.").arg(plan.exchange));
    trades::PositionImportRequest r;
    r.layout = *layout;
    r.date = plan.date;
    r.path = plan.positionFile;
    r.deleteOnly = plan.deleteOnly;
    r.batchMode = true;
    r.companyName = run.s.vars.companyName;
    r.userId = run.userId();
    bool declined = false;
    const trades::PositionImportResult result = trades::PositionImport(run.s).run(r, [&] {
        declined = !run.questions.ask(kReimport, QuestionKind::Reimport);
        return !declined;
    });
    // A No keeps the day as it was, and the chain stops here as it always
    // did when the position screen refused.
    if (declined)
        return declinedStep(kReimport);
    return stepOutcome(result, plan.positionFile);
}

}  // namespace velto::batch
