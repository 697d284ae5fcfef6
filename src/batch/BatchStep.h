#pragma once

#include "BatchPlan.h"
#include "common/RunResult.h"

#include <QList>

namespace velto::batch {

// The work of one step; the two chains order and caption them.
enum class StepKind {
    ReferenceRates,
    Trades,
    BseTrades,
    ClosingPrices,
    BseClosingPrices,
    Positions,
    Margins,
    StampDuty,
    Brokerage,
    SchemeBrokerage,
    FuturesBills,
    FuturesExpiryBills,
    OptionBills,
    OptionExpiryBills,
    ContractNumbers,
    MarginPosting,
    HtmlNotes,
    AdvanceBrokerage,
    OptionMtm,
};

// How a step ended: done, already done, not run (its switch, "Delete Only"
// or no contract expiring), refused with the engine's message, or failed
// with the error. A gate of the chain is the outcome of its step in this run.
struct StepOutcome {
    Outcome status = Outcome::NotRun;
    QString message;
    qint64 rows = 0;
    QString file;         // the file the step read
    QStringList notes;    // completion messages and check lists the engine had to say
    QStringList answers;  // the questions asked and the answers given

    bool stops() const { return status == Outcome::Refused || status == Outcome::Failed; }
    static StepOutcome of(Outcome status, const QString& message = {}) {
        StepOutcome outcome;
        outcome.status = status;
        outcome.message = message;
        return outcome;
    }
};

struct BatchStep {
    StepKind kind;
    QString caption;  // shown while it runs and named in the report
};

// The standard chain and the customer variant's: two tables over the same steps.
const QList<BatchStep>& standardChain();
const QList<BatchStep>& customerChain();
const QList<BatchStep>& chainOf(BatchVariant variant);

// The switch of the plan that ticks the step; an expiry step shares its
// bills' switch.
bool& stepSwitch(StepKind kind, BatchPlan& plan);

// Why the plan leaves the step out (its switch, "Delete Only"); nothing when
// it runs, subject for an expiry step to a contract expiring on the day.
std::optional<QString> leftOut(StepKind kind, const BatchPlan& plan);

// The expiry steps, and the instrument type their contracts begin with.
bool isExpiryStep(StepKind kind);
QString expiryInstrument(StepKind kind);

// A step whose engine this version does not have.
QString notAvailable(const QString& caption);

}  // namespace velto::batch
