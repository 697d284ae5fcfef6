#pragma once

#include "ImportParams.h"
#include "ImportPricing.h"
#include "common/RunResult.h"
#include "readers/TradeImportProcedure.h"

#include <functional>
#include <optional>

namespace velto::trades {

// The questions a run asks inside its transaction; unattended runs ask none.
struct ImportQuestions {
    // "Trade Imported Successfully": true commits.
    std::function<bool()> imported;
    // The transfer was cancelled or left rows waiting (shown first):
    // "Trades Staged, NOT Transferred! Save the staged trades?": true commits.
    std::function<bool(const ValidationResult&)> staged;
};

struct TradeImportResult {
    Outcome outcome = Outcome::NotRun;
    ui::Message message;      // what to show: a refusal, a stop, an error, "Trade Import is Cancelled!"
    bool duplicates = false;  // an ambiguous master: the duplicate-entry window follows the message
    bool committed = false;
    bool impFlag = false;  // IMPFLAG: the daily batch must not go on
    QString procedure;     // the procedure the dispatch chose; empty when none
    std::optional<ReaderResult> reader;

    bool failed() const { return outcome == Outcome::Refused || outcome == Outcome::Failed || impFlag; }
};

// One run of the trade import: checks, the schema work of its procedure,
// then one transaction from the import lock to the commit or rollback; the
// brokerage recalculation after an Admin NOTIS import of NSE follows outside
// it, committed or not. Only a procedure that ran to its end commits; an
// unattended run commits it without asking and flags a transfer it could
// not finish.
class TradeImportRun {
public:
    // `pricing`: what prices the run's trades (ImportPricing::none() for nothing).
    TradeImportRun(Session& s, ImportPricing pricing) : s_(s), pricing_(std::move(pricing)) {}

    TradeImportResult run(const ImportParams& params, const ImportQuestions& questions = {},
                          const std::function<void(const QString&)>& caption = {},
                          std::function<void(qint64, qint64)> counts = {});

    // The message of the import lock that another workstation holds.
    static QString busyMessage(const QString& exchange);

private:
    Session& s_;
    ImportPricing pricing_;
};

}  // namespace velto::trades
