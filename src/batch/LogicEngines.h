#pragma once

#include "DailyBatch.h"

namespace velto::batch {

// The daily batch's engines: each step calls its subsystem's logic class
// with a request built from the plan, in batch mode, and tells how it
// ended. A step whose engine this version lacks is refused by name, never
// passed over.
class LogicEngines : public BatchEngines {
public:
    // `workFolder` takes the imports' work files; empty: the user's own
    // import folder.
    explicit LogicEngines(QString workFolder = {}) : workFolder_(std::move(workFolder)) {}

    StepOutcome run(Session& s, StepKind kind, const BatchPlan& plan, BatchPrompts& prompts) override;
    bool expires(Session& s, const BatchPlan& plan, const QString& instrument) override;
    // Not in this version: the position files, the stamp duty files and the
    // advance brokerage's own posting.
    bool available(StepKind kind) const override;

private:
    QString workFolder_;
};

}  // namespace velto::batch
