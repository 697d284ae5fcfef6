/*
 * Runs one trade import from the checks on its parameters to the message shown at the end. It
 * picks the procedure, then hands a frame three callbacks: schema preparation, the day's lock, and
 * the body that runs the procedure and decides on the commit. The callbacks share this call's
 * locals by reference, so they are valid only while it runs. Brokerage recalculation may follow
 * once the frame has returned.
 */
#include "TradeImportRun.h"

#include "DayTable.h"
#include "FirmVariants.h"
#include "ImportFrame.h"
#include "ReaderDispatch.h"
#include "common/Lookups.h"
#include "common/TradeDayLock.h"

namespace velto::trades {

namespace {
ui::Message validate(const char* text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), QString::fromLatin1(text), icon, ui::Buttons::Ok};
}
}  // namespace

QString TradeImportRun::busyMessage(const QString& exchange) {
    return QStringLiteral("Trade Import of %1 is in progress on another workstation!").arg(exchange);
}

TradeImportResult TradeImportRun::run(const ImportParams& params, const ImportQuestions& questions,
                                      const std::function<void(const QString&)>& caption,
                                      std::function<void(qint64, qint64)> counts) {
    TradeImportResult result;
    const auto refuse = [&](ui::Message message) {
        refuseImport(result, std::move(message));
        return result;
    };
    // Blank codes are refused before the lookups, so a missing code gets its own message and not
    // the one for an unknown party.
    if (params.proCode.trimmed().isEmpty())
        return refuse(validate("Pro A/c Code is Missing!"));
    if (params.brokerCode.trimmed().isEmpty())
        return refuse(validate("Exchange Code is Missing!"));
    if (!PartyExists(s_, params.brokerCode))
        return refuse(validate("Invalid Exchange/Broker Code!"));
    if (!PartyExists(s_, params.proCode))
        return refuse(validate("Invalid Client Code!"));
    if (!params.tradeDate.isValid())
        return refuse(validate("Invalid Date"));

    // Kept in the result before the procedure is made, so the body can name one that was chosen
    // but could not be made.
    result.procedure = dispatchedProcedure(params);
    std::unique_ptr<TradeImportProcedure> procedure = makeProcedure(result.procedure);
    // Without a procedure this test is skipped, and the run goes on to end as NotRun in the body.
    if (procedure && !hasDayTable(params.exchange))
        return refuse(validate("This exchange has no trade staging table."));
    // The counts callback is moved away here and must not be used further down; caption is still
    // needed after the frame.
    ImportContext context{s_,
                          params,
                          FirmVariants::of(s_.vars.companyName, s_.vars.compPrefix),
                          caption,
                          std::move(counts),
                          pricing_.brokerage};

    ImportFrame frame{QStringLiteral("trades:") + params.exchange, params.exchange, params.tradeDate, {}, {}, {}};
    frame.prepare = [&] {
        if (procedure)
            procedure->prepare(context);
        // The brokerage pricing and its prepare step are both optional, so each is tested before
        // the call.
        if (procedure && pricing_.brokerage && pricing_.brokerage.prepare)
            pricing_.brokerage.prepare(s_);
    };
    // The day's lock after the run's: see TradeDayLock.h for the order.
    frame.hold = [&]() -> std::optional<ui::Message> {
        // The range starts and ends on the trade date, so one day is held. An empty answer lets
        // the run go on; a message stops it.
        if (holdTradeDaysForChange(s_, params.exchange, params.tradeDate, params.tradeDate))
            return std::nullopt;
        return ui::Message{QStringLiteral("Validate"), billPostingBusyMessage(params.exchange), ui::Icon::Information,
                           ui::Buttons::Ok};
    };
    // Work lasts only if this body calls commit; each path that returns without it leaves the
    // transaction uncommitted.
    frame.body = [&](db::Transaction& work, TradeImportResult& r) {
        if (!procedure) {
            // Nothing runs: no row of the dispatch holds, or its procedure is
            // not in this version. Nothing to commit; the batch must not go on.
            r.outcome = Outcome::NotRun;
            r.impFlag = true;
            if (!r.procedure.isEmpty())
                r.message = {QStringLiteral("Information"),
                             QStringLiteral("%1 is not available in this version.").arg(r.procedure),
                             ui::Icon::Information, ui::Buttons::Ok};
            return;
        }
        const ReaderResult reader = procedure->run(context);
        // Stored before the completion test, so the caller gets the reader's result of a failed
        // run too.
        r.reader = reader;
        if (!reader.completed) {
            // Only a procedure that ran to its end commits.
            r.outcome = Outcome::Failed;
            r.message = reader.message;
            r.impFlag = true;
            return;
        }
        if (reader.validation && reader.validation->staged()) {
            // Batch mode short-circuits the question, so an unattended run never waits for an
            // answer. Outside batch mode a question that was not supplied counts as no.
            if (params.batchMode || (questions.staged && questions.staged(*reader.validation))) {
                work.commit();
                r.committed = true;
            }
            r.outcome = r.committed ? Outcome::Done : Outcome::NotRun;
            // A batch that staged trades commits them and still raises the flag: the outcome is
            // Done, yet failed() answers true, which stops the daily batch.
            r.impFlag = params.batchMode;
        } else if (params.batchMode || (questions.imported && questions.imported())) {
            // Reached when the reader gave no validation result or nothing stayed staged; here a
            // batch run commits without raising the flag.
            work.commit();
            r.committed = true;
            r.outcome = Outcome::Done;
        } else {
            r.outcome = Outcome::NotRun;
        }
        // Covers a no to either question; failed and unavailable procedures returned earlier with
        // their own messages.
        if (!r.committed)
            r.message = {QStringLiteral("Message"), QStringLiteral("Trade Import is Cancelled!"), ui::Icon::Information,
                         ui::Buttons::Ok};
        else
            r.message = reader.message;  // a completed procedure's own report, if any
    };
    runImportFrame(s_, frame, result);
    if (result.outcome == Outcome::Refused)
        return result;  // refused at a lock: nothing ran
    // An empty text clears whatever progress caption the run left.
    if (caption)
        caption({});
    // After an Admin NOTIS import of NSE the day's brokerage is recalculated,
    // committed or not, outside the import's transaction.
    if (params.fileType == FileType::AdminNotis && params.exchange == QLatin1String("NSE")) {
        // NotRun and Failed outcomes get here as well; only a refusal has already returned.
        // Without a recalculation callback the step is skipped.
        if (pricing_.recalculation) {
            if (caption)
                caption(QStringLiteral("Brokerage Calculating"));
            pricing_.recalculation(s_, {params.exchange, params.tradeDate, params.tradeDate});
        }
    }
    return result;
}

}  // namespace velto::trades
