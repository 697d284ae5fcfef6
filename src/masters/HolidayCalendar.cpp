/*
 * Looks up, adds and removes exchange holidays. Lookup and removal build their condition on day
 * and exchange in one shared place, so both read "All" alike. Adding runs the lookup inside its
 * own transaction and inserts only when the day is still free.
 */
#include "HolidayCalendar.h"

namespace velto::masters {

namespace {

bool isAll(const QString& exchange) { return exchange == QLatin1String(kAllExchanges); }

// The condition on the day and, unless it is "All", the exchange.
QString dayOn(const QDate& day, const QString& exchange, db::Params& params) {
    params.add(day);
    if (isAll(exchange))
        return QStringLiteral("HDATE = ?");
    // Values are added in the order of the question marks, day first; a caller that extends the
    // condition adds its own value after these.
    params.add(exchange);
    return QStringLiteral("HDATE = ? AND EXCHANGE = ?");
}

}  // namespace

std::optional<QString> holidayReason(const Session& s, const QDate& day, const QString& exchange) {
    db::Params params;
    const QString condition = dayOn(day, exchange, params);
    auto q =
        s.db().query(QStringLiteral("SELECT REASON FROM %1 WHERE %2").arg(s.table(tables::HOLIDAY), condition), params);
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

bool addHoliday(const Session& s, const QDate& day, const QString& reason, const QString& exchange,
                const QStringList& exchanges) {
    const QString table = s.table(tables::HOLIDAY);
    db::Transaction transaction(s.db());
    if (holidayReason(s, day, exchange))
        return false;
    const QStringList each = isAll(exchange) ? exchanges : QStringList{exchange};
    // The caller's list may itself contain "All"; that entry is skipped, so no row is stored under
    // it.
    for (const QString& one : each)
        if (!isAll(one))
            s.db().execute(QStringLiteral("INSERT INTO %1 (HDATE, REASON, EXCHANGE) VALUES (?, ?, ?)").arg(table),
                           {day, reason, one});
    transaction.commit();
    return true;
}

int deleteHoliday(const Session& s, const QDate& day, const QString& reason, const QString& exchange) {
    db::Params params;
    QString condition = dayOn(day, exchange, params);
    // In SQL, = never matches NULL, so a missing reason needs its own test, which binds no value.
    if (reason.isEmpty()) {
        condition += QStringLiteral(" AND REASON IS NULL");
    } else {
        condition += QStringLiteral(" AND REASON = ?");
        params.add(reason);
    }
    return s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::HOLIDAY), condition), params);
}

}  // namespace velto::masters
