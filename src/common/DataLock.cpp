#include "DataLock.h"

#include "RequiredValue.h"

namespace velto {

bool IsDateLocked(const Session& s, const QDate& date, const QString& userId, const QString& exchange) {
    // USE reads its lock like NSE, with the user's NSE unlock days: USE trades
    // and postings of a locked date are refused as any other exchange's.
    const char* unlockDays = exchange == QLatin1String("MCX")                                       ? "MCXUNLOCKDAYS"
                             : exchange == QLatin1String("NSE") || exchange == QLatin1String("USE") ? "NCDEXUNLOCKDAYS"
                                                                                                    : nullptr;
    if (!unlockDays) {
        static const QStringList neverLocked{QStringLiteral("BSE"), QStringLiteral("SGX"), QStringLiteral("NMCE"),
                                             QStringLiteral("NCDEX")};
        if (neverLocked.contains(exchange))
            return false;
        throw db::DbError(db::ora::NoDataFound,
                          QStringLiteral("no data found: no lock rule for exchange %1").arg(exchange));
    }
    const db::Row row =
        requireRow(s.db(),
                   QStringLiteral("SELECT p.DATABLOCKDATE, COALESCE(u.%1, 0) FROM %2 p, %3 u WHERE p.EXCHANGE = ? AND "
                                  "UPPER(u.USERID) = UPPER(?)")
                       .arg(QLatin1String(unlockDays), s.table(tables::CUPARA), s.table(tables::USERFILE)),
                   {exchange, userId});
    if (row.isNull(0))
        return false;
    return date <= row.date(0).addDays(-row.integer(1));
}

bool IsVoucherDateLocked(Session& s, const QString& exchange, const QDate& date, const QString& userId) {
    const db::Row lock = requireRow(
        s.db(), QStringLiteral("SELECT DATABLOCKDATE FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
        {exchange});
    if (lock.isNull(0))
        return false;
    s.vars.lockDate = lock.date(0);
    const db::Row user =
        requireRow(s.db(),
                   QStringLiteral("SELECT COALESCE(UNLOCKVOU, 0) FROM %1 WHERE UPPER(USERID) = UPPER(?)")
                       .arg(s.table(tables::USERFILE)),
                   {userId});
    return date < s.vars.lockDate.addDays(-user.integer(0));
}

}  // namespace velto
