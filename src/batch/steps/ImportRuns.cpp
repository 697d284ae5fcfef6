/*
 * Feeds the day's files to the import engines and turns each result into a step outcome. Prices
 * and reference rates pass through a shared template that runs the engine in asking mode and, on a
 * Yes, a second time in replacing mode. Trades take another path: one run without a question,
 * whose reader and validation results are sorted here into status, reason and notes.
 */
#include "ImportRuns.h"

#include "brokerage/ImportBrokerage.h"
#include "common/Session.h"
#include "masters/prices/ClosingPriceImport.h"
#include "masters/prices/ReferenceRates.h"
#include "trades/ImportDefaults.h"
#include "trades/TradeImportRun.h"

namespace velto::batch {

namespace {

// An import whose day is there already asks before replacing it: the
// question's answer runs it again with Replace, or keeps the day as it is.
template <typename Request, typename Import>
RunResult askingImport(StepRun& run, Request request, Import import) {
    request.whenImported = masters::WhenImported::Ask;
    RunResult result = import(request);
    // An AlreadyDone result without Yes/No buttons asks nothing and is returned as it stands.
    const bool asks = result.outcome == Outcome::AlreadyDone && result.message.buttons == ui::Buttons::YesNo;
    if (!asks)
        return result;
    if (!run.questions.ask(result.message.text, QuestionKind::Reimport)) {
        // The outcome stays AlreadyDone, for which stepOutcome puts the message among the notes;
        // clearing it keeps the question out of them, as it is already recorded with its answer.
        result.message = {};
        return result;
    }
    request.whenImported = masters::WhenImported::Replace;
    return import(request);
}

}  // namespace

StepOutcome importTrades(StepRun& run, const QString& exchange, const QString& file) {
    const trades::ImportDefaults defaults = trades::ImportDefaults::of(run.s, exchange);
    trades::ImportParams p;
    p.exchange = exchange;
    p.tradeDate = run.plan.date;
    // Any basis text other than "Short Name" means the actual code.
    p.basis = run.plan.tradeBasis == QLatin1String("Short Name") ? trades::ImportBasis::ShortName
                                                                 : trades::ImportBasis::ActualCode;
    p.path = file;
    p.proCode = defaults.proCode;
    p.brokerCode = defaults.brokerCode;
    p.memberId = defaults.memberId;
    // The customer chain reads the exchanges' TR02 layout with the bulk
    // loader always; the standard chain the screen's default layout, and
    // MCX-SX files without the loader.
    const bool customer = run.plan.variant == BatchVariant::Customer;
    p.fileType = customer ? trades::FileType::Tr02 : trades::FileType::FtpFile;
    p.speedy = customer || exchange != QLatin1String("MCX");
    p.batchMode = true;
    p.workFolder = run.workFolder;
    const trades::TradeImportResult result = trades::TradeImportRun(run.s, brokerage::importPricing()).run(p);

    StepOutcome step;
    step.file = file;
    // The conditional yields a copy, and the const reference keeps that copy alive to the end of
    // the function, so an absent reader simply reads as no validation.
    const std::optional<trades::ValidationResult>& validation =
        result.reader ? result.reader->validation : std::optional<trades::ValidationResult>();
    if (validation)
        step.notes << validation->missing;
    if (result.reader && !result.reader->badLines.isEmpty())
        step.notes << result.reader->badLines.summary();
    if (result.failed() || (result.reader && result.reader->impFlag)) {
        // A raised impFlag ends the step as Refused even if the run did not fail; Failed is kept
        // for the engine's own Failed outcome.
        step.status = result.outcome == Outcome::Failed ? Outcome::Failed : Outcome::Refused;
        step.message = result.message.text;
        // The reason is taken from the run, then from the validation, then from a fixed text, so a
        // stopped step does not end without one.
        if (step.message.isEmpty() && validation)
            step.message = validation->message;
        if (step.message.isEmpty())
            step.message = QStringLiteral("Trade Import is Cancelled!");
        return step;
    }
    step.status = result.outcome;
    // The validation's count wins over the reader's; without a reader the step reports 0 rows.
    step.rows = validation ? validation->transferred : result.reader ? result.reader->imported : 0;
    if (!result.message.text.isEmpty())
        step.notes << result.message.text;
    return step;
}

StepOutcome importClosingPrices(StepRun& run, const QString& exchange, const QString& file, bool bseMsBc) {
    masters::ClosingPriceRequest r;
    r.exchange = exchange;
    r.tradeDate = run.plan.date;
    r.file = file;
    // The screen opens on "CN File"; its BSE files read only as "MS/BC" or
    // "SETT", and the customer chain hands it the exchange's MS/BC file.
    r.kind = bseMsBc ? masters::PriceFileKind::MsBc : masters::PriceFileKind::CnFile;
    r.deletePrevious = run.plan.deleteOnly;
    r.userId = run.userId();
    r.companyName = run.s.vars.companyName;
    r.batchMode = true;
    const RunResult result = askingImport(run, r, [&](const masters::ClosingPriceRequest& request) {
        return masters::ClosingPriceImport(run.s).run(request);
    });
    return stepOutcome(result, file);
}

StepOutcome importReferenceRates(StepRun& run) {
    masters::ReferenceRateRequest r;
    r.tradeDate = run.plan.date;
    r.file = run.plan.referenceRateFile;
    r.exchange = run.plan.exchange;
    r.userId = run.userId();
    r.batchMode = true;
    const RunResult result = askingImport(run, r, [&](const masters::ReferenceRateRequest& request) {
        return masters::ReferenceRateImport(run.s).run(request);
    });
    return stepOutcome(result, r.file);
}

}  // namespace velto::batch
