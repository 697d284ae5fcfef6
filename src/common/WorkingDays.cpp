#include "WorkingDays.h"

#include <QSet>

namespace velto {

namespace {

// How far one read of the calendar looks: a month covers any run of
// holidays and weekends; a longer run is read in further windows.
constexpr int kWindowDays = 31;

bool isWeekend(const QDate& day) { return day.dayOfWeek() >= Qt::Saturday; }

// The holidays between `from` and `to`, both included; of `exchange` alone
// when one is given.
QSet<QDate> holidaysBetween(const Session& s, const QDate& from, const QDate& to, const QString* exchange) {
    QString sql = QStringLiteral("SELECT HDATE FROM %1 WHERE HDATE >= ? AND HDATE <= ?").arg(s.table(tables::HOLIDAY));
    db::Params params{from, to};
    if (exchange) {
        sql += QStringLiteral(" AND EXCHANGE = ?");
        params.add(*exchange);
    }
    QSet<QDate> days;
    auto q = s.db().query(sql, params);
    while (q.next())
        days.insert(q.date(0));
    return days;
}

// The first day from `candidate` on that is not `closed` and no holiday (of
// `exchange` alone when one is given).
template <typename Closed>
QDate firstOpenDay(const Session& s, QDate candidate, const QString* exchange, Closed closed) {
    for (;;) {
        const QDate windowEnd = candidate.addDays(kWindowDays);
        const QSet<QDate> holidays = holidaysBetween(s, candidate, windowEnd, exchange);
        for (; candidate <= windowEnd; candidate = candidate.addDays(1))
            if (!closed(candidate) && !holidays.contains(candidate))
                return candidate;
    }
}

}  // namespace

QDate NextWorkingDay(const Session& s, const QDate& fromDate, const QString&, int days) {
    return firstOpenDay(s, fromDate.addDays(days), nullptr, isWeekend);
}

QDate NextDate(const Session& s, const QDate& fromDate, const QString& exchange, int days) {
    return firstOpenDay(s, fromDate.addDays(days), &exchange,
                        [](const QDate& day) { return day.dayOfWeek() == Qt::Sunday; });
}

QDate PrevWorkingDay(const Session& s, const QDate& dt, const QString& exchange) {
    const bool sundaySession = dt == QDate(2019, 10, 28);
    auto weekend = [sundaySession](const QDate& day) {
        return sundaySession ? day.dayOfWeek() == Qt::Saturday : isWeekend(day);
    };
    QDate candidate = dt.addDays(-1);
    for (;;) {
        const QDate windowStart = candidate.addDays(-kWindowDays);
        const QSet<QDate> holidays = holidaysBetween(s, windowStart, candidate, &exchange);
        for (; candidate >= windowStart; candidate = candidate.addDays(-1))
            if (!weekend(candidate) && !holidays.contains(candidate))
                return candidate;
    }
}

}  // namespace velto
