/*
 * Maps engine endings to step outcomes; the RunResult overload builds on the plain one, so both
 * place the text alike.
 */
#include "StepRun.h"

#include "common/Session.h"

namespace velto::batch {

QString StepRun::userId() const { return plan.userId.isEmpty() ? s.vars.loginUserId : plan.userId; }

StepOutcome stepOutcome(Outcome outcome, const QString& text, qint64 rows, const QString& file) {
    StepOutcome step;
    step.status = outcome;
    step.rows = rows;
    step.file = file;
    if (outcome == Outcome::Done || outcome == Outcome::AlreadyDone) {
        if (!text.isEmpty())
            step.notes.append(text);
    } else {
        step.message = text;
    }
    return step;
}

StepOutcome stepOutcome(const RunResult& result, const QString& file) {
    StepOutcome step = stepOutcome(result.outcome, result.message.text, result.rows, file);
    // A Done step has an empty message, so the summary goes to its notes; a refusal that already
    // quotes it in the reason does not repeat it.
    if (!result.badLines.isEmpty() && !step.message.contains(result.badLines.summary()))
        step.notes.append(result.badLines.summary());
    return step;
}

StepOutcome declinedStep(const QString& question) { return StepOutcome::of(Outcome::Refused, question); }

}  // namespace velto::batch
