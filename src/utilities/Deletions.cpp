#include "Deletions.h"

#include "common/CustodianRegister.h"
#include "common/DataLock.h"
#include "common/Dictionary.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"

namespace velto::utilities {

namespace {

ui::Message information(const char* text) {
    return {QStringLiteral("Information"), QString::fromLatin1(text), ui::Icon::Information, ui::Buttons::Ok};
}

// The refusal of a date before the exchange's lock date, as every writer of
// trades gives it.
RewriteResult lockedDate() { return refusedWith(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical); }

QString dayText(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

// The rows a deletion removes, as the trade books keep them: the brought and
// carried forward and the closed-out rows are never the day's imports. A row
// without a status is an import too (some files give none), which a
// re-import would otherwise book a second time.
const char* const kImportedRows = " AND COALESCE(TRADESTATUS, ' ') NOT IN (?, ?, ?)";
const QVariantList kKeptStatuses{QStringLiteral("BF"), QStringLiteral("CF"), QStringLiteral("CL")};

}  // namespace

RewriteResult TradeDeletion::check(const TradeDeletionRequest& r) const {
    if (!r.tradeDate.isValid())
        return refusedWith(QStringLiteral("Trade Date is Missing!"));
    if (IsDateLocked(s_, r.tradeDate, s_.vars.loginUserId, r.exchange))
        return lockedDate();
    return {};
}

QStringList TradeDeletion::dayTables(const TradeDeletionRequest& r) const {
    if (r.custodian || !trades::hasDayTable(r.exchange))
        return {};
    // Once the clearing corporation clears for every exchange, one import
    // fills the NSE, BSE and MCX tables of the day together.
    const QStringList exchanges = IsClearingStarted(s_, r.tradeDate)
                                      ? QStringList{QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX")}
                                      : QStringList{r.exchange};
    QStringList found;
    for (const QString& exchange : exchanges)
        if (const QString name = trades::tradeDayTable(exchange, r.tradeDate); TableExists(s_, name))
            found << name;
    return found;
}

RewriteResult TradeDeletion::run(const TradeDeletionRequest& r, const std::function<void(const QString&)>& caption) {
    if (RewriteResult refused = check(r); refused.failed())
        return refused;
    const schema::Table book = r.custodian ? tables::CUCTRNMAST : tables::CUTRNMAST;
    const QString byUser = r.userId.isEmpty() ? QString() : QStringLiteral(" AND USERID = ?");
    const QStringList emptied = dayTables(r);

    Rewrite rewrite;
    rewrite.exchange = r.exchange;
    rewrite.utility = QStringLiteral("Transaction Deletion");
    rewrite.inputs = QStringLiteral("%1 %2%3%4")
                         .arg(r.exchange, dayText(r.tradeDate),
                              r.userId.isEmpty() ? QString() : QStringLiteral(", user id ") + r.userId,
                              r.custodian ? QStringLiteral(", custodian trades") : QString());
    if (!r.custodian)
        rewrite.checkHeld = [this, r]() -> std::optional<ui::Message> {
            // A posting may have finished a moment before the locks were taken.
            if (s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? AND "
                                              "POSTINGFLAG = ?")
                                   .arg(s_.table(tables::CUTRNMAST)),
                               {r.tradeDate, r.exchange, QStringLiteral("Y")}))
                return ui::Message{QStringLiteral("Validate"),
                                   QStringLiteral("Transactions are Posted! Posting must be Cancelled to delete! "),
                                   ui::Icon::Information, ui::Buttons::Ok};
            return std::nullopt;
        };
    for (const QString& name : emptied) {
        RewriteStep step{name, name, QStringLiteral("DELETE FROM %1").arg(db::qualified(s_.user, name)), {}};
        if (!r.userId.isEmpty()) {
            step.sql += QStringLiteral(" WHERE USERID = ?");
            step.params = {r.userId};
        }
        rewrite.steps << step;
    }
    RewriteStep trades{book.text(),
                       book.text(),
                       QStringLiteral("DELETE FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ?%2%3")
                           .arg(s_.table(book), QLatin1String(kImportedRows), byUser),
                       {r.tradeDate, r.exchange}};
    for (const QVariant& status : kKeptStatuses)
        trades.params.add(status);
    if (!r.userId.isEmpty())
        trades.params.add(r.userId);
    rewrite.steps << trades;

    RewriteResult result = runRewrite(s_, rewrite, information("Transaction Successfully Deleted"), caption);
    if (result.outcome != Outcome::Done || !r.userId.isEmpty())
        return result;
    // Schema work after the commit: a table an import filled meanwhile stays.
    db::Connection& c = s_.db();
    for (const QString& name : emptied)
        if (!c.exists(QStringLiteral("SELECT 1 FROM %1").arg(db::qualified(s_.user, name))))
            c.dialect().dropTable(c, s_.user, name);
    return result;
}

RewriteResult ContractDeletion::check(const ContractDeletionRequest& r) const {
    if (!r.from.isValid())
        return refusedWith(QStringLiteral("Invalid Date"));
    if (IsDateLocked(s_, r.from, s_.vars.loginUserId, r.exchange))
        return lockedDate();
    return {};
}

RewriteResult ContractDeletion::run(const ContractDeletionRequest& r,
                                    const std::function<void(const QString&)>& caption) {
    if (RewriteResult refused = check(r); refused.failed())
        return refused;
    Rewrite rewrite;
    rewrite.exchange = r.exchange;
    rewrite.utility = QStringLiteral("Contracts Deletion");
    rewrite.inputs = QStringLiteral("%1 on and after %2%3")
                         .arg(r.exchange, dayText(r.from), r.custodian ? QStringLiteral(", custodian") : QString());
    const QList<schema::Table> registers = r.custodian
                                               ? QList<schema::Table>{tables::CUPARTYCONT_CUST, tables::CUCPARTYCONT}
                                               : QList<schema::Table>{tables::CUPARTYCONT};
    for (const schema::Table& t : registers)
        rewrite.steps << RewriteStep{
            t.text(),
            t.text(),
            QStringLiteral("DELETE FROM %1 WHERE PDATE >= ? AND EXCHANGE = ?").arg(s_.table(t)),
            {r.from, r.exchange}};
    if (r.custodian)
        // The custodian numbering and the custodial charges read the register
        // under its lock: neither sees it half deleted.
        rewrite.checkHeld = [this]() -> std::optional<ui::Message> {
            lockCustodianRegister(s_);
            return std::nullopt;
        };
    return runRewrite(s_, rewrite, information("Contracts Successfully Deleted"), caption);
}

}  // namespace velto::utilities
