#pragma once

#include "BatchStep.h"

#include <QDateTime>
#include <functional>

namespace velto {
struct Session;
}

namespace velto::batch {

// An engine's question on the way. Attended, the user answers; unattended,
// the batch answers by the rule the caller gives (replace a re-import of the
// same day, keep the data otherwise).
class BatchPrompts {
public:
    virtual ~BatchPrompts() = default;
    virtual bool attended() const = 0;
    virtual bool ask(const QString& question) = 0;
    virtual void tell(const QString& text) = 0;
};

struct StepRecord;

// The caption of the running step (Text8, the status line, the console),
// and each step's end, run or not (the run's log).
class BatchProgress {
public:
    virtual ~BatchProgress() = default;
    virtual void stepStarted(const BatchStep& step) = 0;
    virtual void stepEnded(const StepRecord& /*record*/) {}
};

// The engines the steps call, each with a request built from the plan. The
// daily batch's own implementation calls the logic classes; a test records.
class BatchEngines {
public:
    virtual ~BatchEngines() = default;
    virtual StepOutcome run(Session& s, StepKind kind, const BatchPlan& plan, BatchPrompts& prompts) = 0;
    // Whether a contract of the exchange whose type begins with `instrument`
    // expires on the batch date.
    virtual bool expires(Session& s, const BatchPlan& plan, const QString& instrument) = 0;
    // Whether this version has the step's engine. A ticked step without one
    // is refused; the proposal of a day leaves it unticked.
    virtual bool available(StepKind /*kind*/) const { return true; }
};

struct StepRecord {
    int number = 0;  // 1-based, in the chain
    BatchStep step;
    StepOutcome outcome;
    QDateTime started, ended;
};

struct BatchResult {
    bool completed = false;  // every step that ran is done or already done
    QList<StepRecord> steps;
    QString stopStep;     // the caption of the step that stopped it
    ui::Message message;  // "Successfully Completed Process" or "Batch stopped at <caption>: <reason>"
};

// The day's chain for one exchange and date: each step in order, stopped at
// the first refused or failed one. Every question a step asks is recorded
// with its answer in the step's outcome, and what an engine tells goes to its
// notes. Unattended, a question answered No refuses a step that did not stop
// of itself, with the question's text: the day's data was kept, so the day
// is not done.
class DailyBatch {
public:
    explicit DailyBatch(BatchEngines& engines) : engines_(engines) {}
    BatchResult run(Session& s, const BatchPlan& plan, BatchPrompts& prompts, BatchProgress& progress);

private:
    StepOutcome runStep(Session& s, const BatchStep& step, const BatchPlan& plan, BatchPrompts& prompts);
    BatchEngines& engines_;
};

}  // namespace velto::batch
