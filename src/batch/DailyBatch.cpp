#include "DailyBatch.h"

#include "common/Session.h"

namespace velto::batch {

namespace {

// The caller's prompts, with what a step was asked and told kept for its log.
class StepPrompts : public BatchPrompts {
public:
    explicit StepPrompts(BatchPrompts& inner) : inner_(inner) {}
    bool attended() const override { return inner_.attended(); }
    bool ask(const QString& question) override {
        const bool yes = inner_.ask(question);
        answers << QStringLiteral("%1 - %2").arg(question, yes ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (!yes && !declined)
            declined = question;
        return yes;
    }
    void tell(const QString& text) override {
        notes << text;
        inner_.tell(text);
    }

    QStringList answers, notes;
    std::optional<QString> declined;  // the first question answered No

private:
    BatchPrompts& inner_;
};

}  // namespace

StepOutcome DailyBatch::runStep(Session& s, const BatchStep& step, const BatchPlan& plan, BatchPrompts& prompts) {
    if (const auto why = leftOut(step.kind, plan))
        return StepOutcome::of(Outcome::NotRun, *why);
    if (!engines_.available(step.kind))
        return StepOutcome::of(Outcome::Refused, notAvailable(step.caption.trimmed()));
    if (isExpiryStep(step.kind) && !engines_.expires(s, plan, expiryInstrument(step.kind)))
        return StepOutcome::of(Outcome::NotRun, QStringLiteral("no contract expires on the day"));
    StepPrompts asked(prompts);
    StepOutcome outcome;
    try {
        outcome = engines_.run(s, step.kind, plan, asked);
    } catch (const std::exception& e) {
        outcome = StepOutcome::of(Outcome::Failed, QString::fromLocal8Bit(e.what()));
    }
    for (const QString& answer : asked.answers)
        if (!outcome.answers.contains(answer))
            outcome.answers << answer;
    for (const QString& note : asked.notes)
        if (!outcome.notes.contains(note))
            outcome.notes << note;
    if (!prompts.attended() && asked.declined && !outcome.stops()) {
        outcome.status = Outcome::Refused;
        outcome.message = *asked.declined;
    }
    return outcome;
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
        progress.stepEnded(record);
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
