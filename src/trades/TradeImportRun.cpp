#include "TradeImportRun.h"

#include "DayTable.h"
#include "FirmVariants.h"
#include "ImportHooks.h"
#include "ReaderDispatch.h"
#include "common/DataLock.h"
#include "common/ErrorReporter.h"
#include "common/Lookups.h"
#include "common/TradeDayLock.h"
#include "platform/db/Dialect.h"

namespace velto::trades {

namespace {
ui::Message validate(const char* text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), QString::fromLatin1(text), icon, ui::Buttons::Ok};
}
ui::Message busy(const QString& exchange) {
    return {QStringLiteral("Validate"), TradeImportRun::busyMessage(exchange), ui::Icon::Information, ui::Buttons::Ok};
}
}  // namespace

QString TradeImportRun::busyMessage(const QString& exchange) {
    return QStringLiteral("Trade Import of %1 is in progress on another workstation!").arg(exchange);
}

TradeImportResult TradeImportRun::run(const ImportParams& params, const ImportQuestions& questions,
                                      std::function<void(const QString&)> caption,
                                      std::function<void(qint64, qint64)> counts) {
    TradeImportResult result;
    const auto refuse = [&](ui::Message message) {
        result.outcome = Outcome::Refused;
        result.message = std::move(message);
        result.impFlag = true;
        return result;
    };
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

    result.procedure = dispatchedProcedure(params);
    std::unique_ptr<TradeImportProcedure> procedure = makeProcedure(result.procedure);
    if (procedure && !hasDayTable(params.exchange))
        return refuse(validate("This exchange has no trade staging table."));
    ImportContext context{s_, params, FirmVariants::of(s_.vars.companyName, s_.vars.compPrefix), caption, counts};
    const auto fail = [&](const std::exception& e) {
        result.outcome = Outcome::Failed;
        result.impFlag = true;
        const ErrorMessage shown = errorMessageFor(errorDescription(e));
        result.message = {shown.title, shown.text, ui::Icon::Information, ui::Buttons::Ok};
        result.duplicates = shown.duplicates;
    };

    try {
        if (procedure)
            procedure->prepare(context);  // schema work, before the transaction
        if (const ImportBrokerage& pricing = importBrokerage(); procedure && pricing && pricing.prepare)
            pricing.prepare(s_);
        db::Connection& c = s_.db();
        std::optional<db::Transaction> work;
        work.emplace(c);
        // The run's lock, then the day's: see TradeDayLock.h for the order.
        if (!c.dialect().tryLock(c, QStringLiteral("trades:") + params.exchange))
            return refuse(busy(params.exchange));
        if (!holdTradeDaysForChange(s_, params.exchange, params.tradeDate, params.tradeDate))
            return refuse({QStringLiteral("Validate"), billPostingBusyMessage(params.exchange), ui::Icon::Information,
                           ui::Buttons::Ok});
        if (IsDateLocked(s_, params.tradeDate, s_.vars.loginUserId, params.exchange))
            return refuse({QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical,
                           ui::Buttons::Ok});
        if (!procedure) {
            // Nothing runs: no row of the dispatch holds, or its procedure is
            // not in this version. Nothing to commit; the batch must not go on.
            result.outcome = Outcome::NotRun;
            result.impFlag = true;
            if (!result.procedure.isEmpty())
                result.message = {QStringLiteral("Information"),
                                  QStringLiteral("%1 is not available in this version.").arg(result.procedure),
                                  ui::Icon::Information, ui::Buttons::Ok};
        } else {
            const ReaderResult reader = procedure->run(context);
            result.reader = reader;
            if (!reader.completed) {
                // Only a procedure that ran to its end commits.
                result.outcome = Outcome::Failed;
                result.message = reader.message;
                result.impFlag = true;
            } else if (reader.validation && reader.validation->staged()) {
                if (params.batchMode || (questions.staged && questions.staged(*reader.validation))) {
                    work->commit();
                    result.committed = true;
                }
                result.outcome = result.committed ? Outcome::Done : Outcome::NotRun;
                result.impFlag = params.batchMode;
            } else if (params.batchMode || (questions.imported && questions.imported())) {
                work->commit();
                result.committed = true;
                result.outcome = Outcome::Done;
            } else {
                result.outcome = Outcome::NotRun;
            }
            if (reader.completed && !result.committed)
                result.message = {QStringLiteral("Message"), QStringLiteral("Trade Import is Cancelled!"),
                                  ui::Icon::Information, ui::Buttons::Ok};
            else if (reader.completed)
                result.message = reader.message;  // a completed procedure's own report, if any
        }
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: its schema work or
        // its begin meets the other program's import as ORA-00054.
        if (e.is(db::ora::ResourceBusy))
            return refuse(busy(params.exchange));
        fail(e);
    } catch (const std::exception& e) {
        fail(e);
    }
    if (caption)
        caption({});
    // After an Admin NOTIS import of NSE the day's brokerage is recalculated,
    // committed or not, outside the import's transaction.
    if (params.fileType == FileType::AdminNotis && params.exchange == QLatin1String("NSE")) {
        if (const BrokerageRecalculation& recalculate = brokerageRecalculation()) {
            if (caption)
                caption(QStringLiteral("Brokerage Calculating"));
            recalculate(s_, {params.exchange, params.tradeDate, params.tradeDate});
        }
    }
    return result;
}

}  // namespace velto::trades
