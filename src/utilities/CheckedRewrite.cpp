#include "CheckedRewrite.h"

#include "common/AuditLog.h"
#include "common/TradeDayLock.h"
#include "platform/db/Dialect.h"
#include "trades/TradeImportRun.h"

namespace velto::utilities {

namespace {

// The books a step changes, as the activity log names them.
QString booksChanged(const RewriteStep::Books& books) {
    QStringList named;
    if (!books.change.ledger.isEmpty())
        named << QStringLiteral("PARTYTRN");
    if (!books.change.stock.isEmpty())
        named << QStringLiteral("CUSTOCKTRN");
    return named.join(QLatin1Char('/'));
}

}  // namespace

RewriteResult refusedWith(const ui::Message& message) {
    RewriteResult result;
    result.outcome = Outcome::Refused;
    result.message = message;
    return result;
}

RewriteResult refusedWith(const QString& text, ui::Icon icon) {
    return refusedWith(ui::Message{QStringLiteral("Validate"), text, icon, ui::Buttons::Ok});
}

RewriteResult runRewrite(Session& s, const Rewrite& rewrite, const ui::Message& done,
                         const std::function<void(const QString&)>& caption) {
    db::Connection& c = s.db();
    std::optional<db::Transaction> work;
    try {
        work.emplace(c);
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another
        // workstation's import or posting meets its begin as ORA-00054.
        if (e.is(db::ora::ResourceBusy))
            return refusedWith(trades::TradeImportRun::busyMessage(rewrite.exchange));
        throw;
    }
    // An import or a bill posting of the exchange would read or write the
    // rows half moved: wait for neither, refuse while either runs.
    if (!c.dialect().tryLock(c, QStringLiteral("trades:") + rewrite.exchange))
        return refusedWith(trades::TradeImportRun::busyMessage(rewrite.exchange));
    if (!c.dialect().tryLock(c, QStringLiteral("bills:") + rewrite.exchange))
        return refusedWith(billPostingBusyMessage(rewrite.exchange));
    if (rewrite.checkHeld)
        if (std::optional<ui::Message> refusal = rewrite.checkHeld())
            return refusedWith(*refusal);

    RewriteResult result;
    QStringList counted;
    std::optional<LedgerJournal> books;
    for (const RewriteStep& step : rewrite.steps) {
        if (caption)
            caption(step.caption);
        if (step.books && !books)
            books.emplace(s, *work);
        int rows = 0;
        try {
            rows = step.books ? books->change(step.books->rows, step.books->change) : c.execute(step.sql, step.params);
        } catch (const DateLocked& locked) {
            return refusedWith(locked.message());
        }
        result.stepRows << rows;
        result.rows += rows;
        counted << QStringLiteral("%1 %2").arg(step.books ? booksChanged(*step.books) : step.table).arg(rows);
    }
    WriteActivityLog(s, rewrite.utility,
                     rewrite.inputs + QStringLiteral("; rows: ") + counted.join(QStringLiteral(", ")));
    work->commit();
    result.outcome = Outcome::Done;
    result.message = done;
    return result;
}

}  // namespace velto::utilities
