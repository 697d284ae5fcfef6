#pragma once

#include "StepQuestions.h"
#include "batch/BatchStep.h"

namespace velto {
struct Session;
}

namespace velto::batch {

// What every step's engine call starts from: the session, the plan, the
// step's questions and where imports leave their work files.
struct StepRun {
    Session& s;
    const BatchPlan& plan;
    StepQuestions& questions;
    QString workFolder;  // empty: the user's own import folder

    // Whose data locks apply: the run's user, else the session's.
    QString userId() const;
};

// An engine's ending as a step's: done and already done keep the engine's
// message among the notes, the other endings give it as the reason.
StepOutcome stepOutcome(Outcome outcome, const QString& text, qint64 rows = 0, const QString& file = {});
StepOutcome stepOutcome(const RunResult& result, const QString& file = {});

// A step refused because its question was answered No.
StepOutcome declinedStep(const QString& question);

}  // namespace velto::batch
