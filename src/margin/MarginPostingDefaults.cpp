#include "MarginPostingDefaults.h"

#include "common/ParameterRow.h"

#include <QSet>

namespace velto::margin {

QString MarginPostingDefaults::controlAccount(const Session& s, const QString& exchange, const QString& current) {
    const std::optional<ParameterRow> row = ParameterRow::of(s, exchange, {QStringLiteral("CODLYMARGINCONTROL")});
    return row ? row->text(QStringLiteral("CODLYMARGINCONTROL")) : current;
}

QDate MarginPostingDefaults::revMarginDate(const Session& s, const QString& exchange, const QDate& marginDate) {
    const QVariant latest = s.db().scalar(
        QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE EXCHANGE = ? AND WDATE < ?").arg(s.table(tables::CUMARGIN)),
        db::Params{exchange, marginDate});
    return latest.isNull() ? QDate() : latest.toDate();
}

QDate MarginPostingDefaults::previousWorkingDay(const Session& s, const QDate& day, const QString& exchange) {
    // A month back covers any run of holidays the exchanges have had.
    QSet<QDate> holidays;
    db::Query q = s.db().query(QStringLiteral("SELECT HDATE FROM %1 WHERE EXCHANGE = ? AND HDATE >= ? AND HDATE < ?")
                                   .arg(s.table(tables::HOLIDAY)),
                               db::Params{exchange, day.addDays(-40), day});
    while (q.next())
        holidays.insert(q.date(0));
    const QDate diwali(2019, 10, 27);
    QDate d = day.addDays(-1);
    while (d.dayOfWeek() == Qt::Saturday ||
           (d.dayOfWeek() == Qt::Sunday && !(day == diwali.addDays(1) && d == diwali)) || holidays.contains(d))
        d = d.addDays(-1);
    return d;
}

}  // namespace velto::margin
