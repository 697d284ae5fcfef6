#include "LogicEngines.h"

#include "DayExpiry.h"
#include "steps/AdvanceRuns.h"
#include "steps/BillRuns.h"
#include "steps/BrokerageRuns.h"
#include "steps/ContractRuns.h"
#include "steps/ImportRuns.h"
#include "steps/MarginRuns.h"
#include "steps/PositionRuns.h"

namespace velto::batch {

namespace {

QString captionOf(StepKind kind, BatchVariant variant) {
    for (const BatchStep& step : chainOf(variant))
        if (step.kind == kind)
            return step.caption.trimmed();
    return {};
}

StepOutcome runStep(StepRun& run, StepKind kind) {
    const BatchPlan& plan = run.plan;
    switch (kind) {
    case StepKind::ReferenceRates:
        return importReferenceRates(run);
    case StepKind::Trades:
        return importTrades(run, plan.exchange, plan.tradeFile);
    case StepKind::BseTrades:
        return importTrades(run, QStringLiteral("BSE"), plan.bseTradeFile);
    case StepKind::ClosingPrices:
        return importClosingPrices(run, plan.exchange, plan.closingFile, false);
    case StepKind::BseClosingPrices:
        return importClosingPrices(run, QStringLiteral("BSE"), plan.bseClosingFile, true);
    case StepKind::Positions:
        return importPositions(run);
    case StepKind::Margins:
        return importMargins(run);
    case StepKind::Brokerage:
        return recalculateBrokerage(run);
    case StepKind::SchemeBrokerage:
        return schemeBrokerage(run);
    case StepKind::FuturesBills:
    case StepKind::FuturesExpiryBills:
    case StepKind::OptionBills:
    case StepKind::OptionExpiryBills:
        return postBills(run, kind);
    case StepKind::ContractNumbers:
        return numberContractNotes(run);
    case StepKind::MarginPosting:
        return postMargins(run);
    case StepKind::HtmlNotes:
        return writeHtmlNotes(run);
    case StepKind::OptionMtm:
        return postOptionMtm(run);
    case StepKind::AdvanceBrokerage:
        return postAdvanceBrokerage(run);
    case StepKind::StampDuty:
        break;
    }
    return StepOutcome::of(Outcome::Refused, notAvailable(captionOf(kind, plan.variant)));
}

}  // namespace

StepOutcome LogicEngines::run(Session& s, StepKind kind, const BatchPlan& plan, BatchPrompts& prompts) {
    StepQuestions questions(prompts);
    StepRun run{s, plan, questions, workFolder_};
    StepOutcome outcome = runStep(run, kind);
    outcome.notes << questions.notes();
    outcome.answers << questions.answers();
    return outcome;
}

bool LogicEngines::available(StepKind kind) const { return kind != StepKind::StampDuty; }

bool LogicEngines::expires(Session& s, const BatchPlan& plan, const QString& instrument) {
    return contractsExpire(s, plan.exchange, plan.date, instrument);
}

}  // namespace velto::batch
