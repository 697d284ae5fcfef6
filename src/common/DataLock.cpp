/*
 * Decides whether a date is closed to a user, from the exchange's DATABLOCKDATE and the user's own
 * unlock days. IsDateLocked and IsVoucherDateLocked query the tables on each call; DataLocks reads
 * them once, for checking many dates, and does not see later changes. The trade rule locks the
 * shifted day itself, the voucher rule only the days before it. A NULL lock date locks nothing.
 */
#include "DataLock.h"

#include "RequiredValue.h"

namespace velto {

namespace {

// The user's unlock days of the exchange under the trade and posting test:
// USE and NCDEX read NSE's, as the column's name has always said; none for
// an exchange that is never locked.
const char* unlockDaysColumn(const QString& exchange) {
    if (exchange == QLatin1String("MCX"))
        return "MCXUNLOCKDAYS";
    if (exchange == QLatin1String("NSE") || exchange == QLatin1String("USE") || exchange == QLatin1String("NCDEX"))
        return "NCDEXUNLOCKDAYS";
    return nullptr;
}

}  // namespace

bool IsDateLocked(const Session& s, const QDate& date, const QString& userId, const QString& exchange) {
    const char* unlockDays = unlockDaysColumn(exchange);
    if (!unlockDays) {
        static const QStringList neverLocked{QStringLiteral("BSE"), QStringLiteral("SGX"), QStringLiteral("NMCE")};
        if (neverLocked.contains(exchange))
            return false;
        // An exchange with no rule is an error, so a misspelt name does not pass as unlocked.
        throw db::DbError(db::ora::NoDataFound,
                          QStringLiteral("no data found: no lock rule for exchange %1").arg(exchange));
    }
    // NCDEX without a row in CUPARA counts as unlocked; this is settled before requireRow asks for
    // that row.
    if (exchange == QLatin1String("NCDEX") &&
        !s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)), {exchange}))
        return false;
    // The two tables are not joined to each other: a row comes back only when both the exchange
    // and the user exist.
    const db::Row row =
        requireRow(s.db(),
                   QStringLiteral("SELECT p.DATABLOCKDATE, COALESCE(u.%1, 0) FROM %2 p, %3 u WHERE p.EXCHANGE = ? AND "
                                  "UPPER(u.USERID) = UPPER(?)")
                       .arg(QLatin1String(unlockDays), s.table(tables::CUPARA), s.table(tables::USERFILE)),
                   {exchange, userId});
    if (row.isNull(0))
        return false;
    // A lock date of 31 March and 3 unlock days give 28 March: that day is locked, 29 March is
    // open.
    return date <= row.date(0).addDays(-row.integer(1));
}

bool IsVoucherDateLocked(Session& s, const QString& exchange, const QDate& date, const QString& userId) {
    const db::Row lock = requireRow(
        s.db(), QStringLiteral("SELECT DATABLOCKDATE FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
        {exchange});
    if (lock.isNull(0))
        return false;
    // Also kept in the session, hence the non-const Session; a NULL lock date has returned above
    // and leaves the earlier value.
    s.vars.lockDate = lock.date(0);
    const db::Row user =
        requireRow(s.db(),
                   QStringLiteral("SELECT COALESCE(UNLOCKVOU, 0) FROM %1 WHERE UPPER(USERID) = UPPER(?)")
                       .arg(s.table(tables::USERFILE)),
                   {userId});
    // Strictly before: with 31 March and 3 days, 28 March is open and 27 March is locked.
    return date < s.vars.lockDate.addDays(-user.integer(0));
}

DataLocks::DataLocks(const Session& s, const QString& userId) {
    auto& c = s.db();
    for (auto q = c.query(QStringLiteral("SELECT EXCHANGE, DATABLOCKDATE FROM %1 WHERE DATABLOCKDATE IS NOT NULL")
                              .arg(s.table(tables::CUPARA)));
         q.next();)
        lockDates_.insert(q.text(0), q.date(1));
    if (lockDates_.isEmpty())
        return;
    // An unknown user is no error here; the day counts keep their starting values.
    if (const auto user = c.queryRow(QStringLiteral("SELECT COALESCE(MCXUNLOCKDAYS, 0), COALESCE(NCDEXUNLOCKDAYS, 0), "
                                                    "COALESCE(UNLOCKVOU, 0) FROM %1 WHERE UPPER(USERID) = UPPER(?)")
                                         .arg(s.table(tables::USERFILE)),
                                     {userId})) {
        mcxDays_ = int(user->integer(0));
        nseDays_ = int(user->integer(1));
        voucherDays_ = int(user->integer(2));
    }
}

QDate DataLocks::lastLocked(const QString& exchange, LockRule rule) const {
    const QDate lock = lockDates_.value(exchange);
    if (!lock.isValid())
        return {};
    // One day more comes off because the voucher test is strict: 31 March and 3 days give 27
    // March. Decided before the column is looked up, so it also holds for exchanges without one.
    if (rule == LockRule::Vouchers)
        return lock.addDays(-voucherDays_ - 1);
    const char* column = unlockDaysColumn(exchange);
    // No error here, unlike IsDateLocked: an exchange without a rule gets an invalid date, the
    // same answer as no lock.
    if (!column)
        return {};
    return lock.addDays(-(exchange == QLatin1String("MCX") ? mcxDays_ : nseDays_));
}

DateLocked::DateLocked(QString exchange, QDate date)
    : std::runtime_error(kDataLockedMessage), exchange_(std::move(exchange)), date_(date) {}

ui::Message DateLocked::message() const {
    return {QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical};
}

}  // namespace velto
