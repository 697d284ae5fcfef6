#include "CheckedRewrite.h"

#include "common/AuditLog.h"
#include "common/TradeDayLock.h"
#include "platform/db/Dialect.h"
#include "trades/TradeImportRun.h"

namespace velto::utilities {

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
    for (const RewriteStep& step : rewrite.steps) {
        if (caption)
            caption(step.caption);
        const int rows = c.execute(step.sql, step.params);
        result.stepRows << rows;
        result.rows += rows;
        counted << QStringLiteral("%1 %2").arg(step.table).arg(rows);
    }
    WriteActivityLog(s, rewrite.utility,
                     rewrite.inputs + QStringLiteral("; rows: ") + counted.join(QStringLiteral(", ")));
    work->commit();
    result.outcome = Outcome::Done;
    result.message = done;
    return result;
}

}  // namespace velto::utilities
