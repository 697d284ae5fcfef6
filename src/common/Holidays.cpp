/*
 * Reads the holiday table in date order, adding the exchange filter and its bound value together
 * or leaving both out, so that placeholders and parameters agree in number.
 */
#include "Holidays.h"

namespace velto {

QList<HolidayRow> holidays(const Session& s, const QString& exchange) {
    const bool all = exchange == QLatin1String(kAllExchanges);
    QList<HolidayRow> rows;
    auto q = s.db().query(QStringLiteral("SELECT HDATE, REASON, EXCHANGE FROM %1%2 ORDER BY HDATE")
                              .arg(s.table(tables::HOLIDAY), all ? QString() : QStringLiteral(" WHERE EXCHANGE = ?")),
                          all ? db::Params{} : db::Params{exchange});
    while (q.next())
        rows.append({q.date(0), q.text(1), q.text(2)});
    return rows;
}

}  // namespace velto
