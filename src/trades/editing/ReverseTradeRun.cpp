/*
 * Checks a reverse-trade request, takes the locks it needs and hands the day's waiting trades to
 * TradeTransfer. Checks on the request and on the day's table come first; those that read the
 * trades wait until the locks are held, since an import could still change the rows before that.
 * The transfer runs before the user is asked, so every way out ahead of commit() leaves the trade
 * book as it was. Database errors end as a refusal or a failed result, not as an exception.
 */
#include "ReverseTradeRun.h"

#include "common/DataLock.h"
#include "common/ErrorReporter.h"
#include "common/TradeDayLock.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/FirmVariants.h"
#include "trades/TradeImportRun.h"
#include "trades/TradeScope.h"
#include "trades/TradeTransfer.h"

namespace velto::trades {

namespace {

ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), text, icon, ui::Buttons::Ok};
}

// Whether a waiting row of the scope has no client yet.
bool blankClients(const Session& s, const TradeScope& scope) {
    // One row without a client is enough: the caller then cancels the whole transfer, not just
    // that row.
    return s.db().exists(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND CLIENTCODE IS NULL").arg(scope.sql(s), scope.where()),
        scope.params());
}

// Whether a cross pair traded in the scope lacks a reference rate of the day:
// the transfer values cross-pair trades through it.
bool missingReferenceRate(const Session& s, const TradeScope& scope) {
    // Parameters bind by position, so the date for R.TRDATE goes after the scope's own, whose
    // placeholders come earlier in the text.
    db::Params params = scope.params();
    params.add(scope.date);
    // A rate of 0 or NULL counts as missing: a EURUSD trade whose only rate row of the day holds 0
    // makes this true. Trades in other symbols never do.
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 T WHERE %2 AND T.SYMBOL IN ('EURUSD', 'GBPUSD', 'USDJPY') "
                                        "AND NOT EXISTS (SELECT 1 FROM %3 R WHERE R.SYMB = T.SYMBOL "
                                        "AND R.TRDATE = ? AND R.REF_RATE <> 0)")
                             .arg(scope.sql(s), scope.where(QStringLiteral("T")), s.table(tables::RBIREFRATE)),
                         params);
}

}  // namespace

ReverseTradeResult ReverseTradeRun::run(const ReverseTradeRequest& r, const std::function<bool()>& confirm,
                                        std::function<void(const QString&)> caption) {
    ReverseTradeResult result;
    // Returns a copy of the shared result with its counts still 0; used inside the try block, that
    // return also ends the transaction uncommitted.
    const auto refuse = [&](ui::Message message) {
        result.outcome = Outcome::Refused;
        result.message = std::move(message);
        return result;
    };
    if (r.brokerCode.trimmed().isEmpty())
        return refuse(validate(QStringLiteral("Broker Code is Missing!")));
    // The day's table is named from the date itself, never from the text typed.
    if (!r.tradeDate.isValid() || !hasDayTable(r.exchange))
        return refuse(validate(QStringLiteral("Invalid Date")));
    db::Connection& c = s_.db();
    const QString day = tradeDayTable(r.exchange, r.tradeDate);
    // The checks below query this table by name, so its existence is settled first.
    if (!c.dialect().tableExists(c, s_.user, day))
        return refuse(validate(QStringLiteral("No Trade Imported for this date")));

    try {
        TradeTransfer::prepare(s_);  // its work table, before the transaction
        db::Transaction work(c);
        // The import's lock, then the day's: see TradeDayLock.h for the order.
        if (!c.dialect().tryLock(c, QStringLiteral("trades:") + r.exchange))
            return refuse(validate(TradeImportRun::busyMessage(r.exchange)));
        if (!holdTradeDaysForChange(s_, r.exchange, r.tradeDate, r.tradeDate))
            return refuse(validate(billPostingBusyMessage(r.exchange)));
        if (IsDateLocked(s_, r.tradeDate, s_.vars.loginUserId, r.exchange))
            return refuse(validate(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical));
        // Both checks and the transfer take this same scope, so what was checked is what gets
        // booked.
        const TradeScope scope = TradeScope::waiting(s_, day, r.exchange, r.tradeDate);
        if (blankClients(s_, scope))
            return refuse(validate(QStringLiteral("Blank Client Codes Exist!,Transfer is Cancelled")));
        if (missingReferenceRate(s_, scope))
            return refuse(validate(QStringLiteral("Ref Rate is not defined in Rate Master")));

        TradeTransfer transfer(s_, FirmVariants::of(s_.vars.companyName, s_.vars.compPrefix), std::move(caption));
        const TransferCounts counts = r.userIdWise ? transfer.transferOld(scope, r.brokerCode, r.memberId)
                                                   : transfer.transfer(scope, r.brokerCode, r.memberId);
        // The locks are still held while the user decides; a no discards the finished transfer and
        // reports no rows.
        if (!confirm()) {
            result.outcome = Outcome::NotRun;
            return result;
        }
        work.commit();
        result.outcome = Outcome::Done;
        result.rows = counts.taken;
        result.waiting = counts.waiting;
        result.waitingCodes = counts.waitingCodes;
        // Rows left waiting don't undo the others: the outcome stays Done and the message gives
        // their number and client codes.
        if (counts.waiting > 0)
            result.message = {QStringLiteral("Message"),
                              QStringLiteral("%1 trade(s) could not be transferred and wait in the staging table: %2")
                                  .arg(counts.waiting)
                                  .arg(counts.waitingCodes.join(QStringLiteral(", "))),
                              ui::Icon::Information, ui::Buttons::Ok};
    } catch (const db::DbError& e) {
        // A lock conflict raised as an error reads the same to the user as a failed tryLock.
        if (e.is(db::ora::ResourceBusy))
            return refuse(validate(TradeImportRun::busyMessage(r.exchange)));
        result.outcome = Outcome::Failed;
        result.message = {QStringLiteral("Error"), errorDescription(e), ui::Icon::Information, ui::Buttons::Ok};
    }
    return result;
}

}  // namespace velto::trades
