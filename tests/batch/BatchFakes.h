#pragma once

#include "batch/DailyBatch.h"

#include <QHash>
#include <functional>

namespace velto::batch::fakes {

// Records every engine the chain calls and answers as told.
class RecordingEngines : public BatchEngines {
public:
    StepOutcome run(Session& s, StepKind kind, const BatchPlan& plan, BatchPrompts& prompts) override {
        called.append(kind);
        deleteOnlyHanded.append(plan.deleteOnly);
        if (const auto work = during.find(kind); work != during.end())
            (*work)(s, prompts);
        return outcomes.value(kind, StepOutcome::of(Outcome::Done));
    }
    bool expires(Session&, const BatchPlan&, const QString& instrument) override {
        return expiring.contains(instrument);
    }
    bool available(StepKind kind) const override { return !missing.contains(kind); }

    QList<StepKind> called;
    QList<bool> deleteOnlyHanded;
    QHash<StepKind, StepOutcome> outcomes;
    // What a step does before it answers: asks, writes, throws.
    QHash<StepKind, std::function<void(Session&, BatchPrompts&)>> during;
    QStringList expiring;
    QList<StepKind> missing;  // engines this version lacks
};

// Answers every question as told, attended or not.
class ScriptedPrompts : public BatchPrompts {
public:
    explicit ScriptedPrompts(bool attended = false, bool answer = false) : attended_(attended), answer_(answer) {}
    bool attended() const override { return attended_; }
    bool ask(const QString&) override { return answer_; }
    void tell(const QString&) override {}

private:
    bool attended_, answer_;
};

class Captions : public BatchProgress {
public:
    void stepStarted(const BatchStep& step) override { shown.append(step.caption); }
    void stepEnded(const StepRecord& record) override { ended.append(record.number); }
    QStringList shown;
    QList<int> ended;
};

// Every step of both chains ticked, for NSE on an ordinary Wednesday.
inline BatchPlan everyStep(BatchVariant variant) {
    BatchPlan p;
    p.exchange = QStringLiteral("NSE");
    p.date = QDate(2024, 3, 27);
    p.variant = variant;
    p.referenceRates = p.trades = p.bseTrades = p.closingPrices = p.bseClosingPrices = p.positions = p.margins =
        p.stampDuty = p.brokerage = p.schemeBrokerage = p.futuresBills = p.optionBills = p.contractNumbers =
            p.marginPosting = p.htmlNotes = p.advanceBrokerage = p.optionMtm = true;
    return p;
}

}  // namespace velto::batch::fakes
