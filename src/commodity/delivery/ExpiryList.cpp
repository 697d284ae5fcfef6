#include "ExpiryList.h"

#include "common/Parameters.h"
#include "common/WorkingDays.h"

namespace velto::commodity {

QList<ExpiryListRow> expiryList(const Session& s, const ExpiryListRequest& request) {
    const QDate to = NextWorkingDay(s, request.from, request.exchange, request.days);
    QString sql = QStringLiteral(
                      "SELECT DISTINCT SYMBOL, EXPIRYDATE FROM %1 WHERE EXCHANGE = ? AND TRADE_DATE >= ? "
                      "AND TRADE_DATE <= ?")
                      .arg(s.table(tables::COTRNMAST));
    db::Params params{request.exchange, request.from, to};
    // Older versions took the first exchange's code for every exchange.
    if (const QString own = GetOwnCmId(s, request.exchange); !own.isEmpty()) {
        sql += QStringLiteral(" AND CLIENTCODE <> ?");
        params.add(own);
    }
    QList<ExpiryListRow> rows;
    auto q = s.db().query(sql + QStringLiteral(" ORDER BY EXPIRYDATE, SYMBOL"), params);
    while (q.next())
        rows.append({q.text(0).trimmed(), q.date(1)});
    return rows;
}

QStringList stationNames(const Session& s) {
    QStringList names;
    auto q = s.db().query(
        QStringLiteral("SELECT DISTINCT STN_NAME FROM %1 ORDER BY STN_NAME").arg(s.table(tables::STNMAST)));
    while (q.next())
        names << q.text(0);
    return names;
}

QString stationCode(const Session& s, const QString& name) {
    return s.db()
        .scalar(QStringLiteral("SELECT STN_CODE FROM %1 WHERE STN_NAME = ?").arg(s.table(tables::STNMAST)), {name})
        .toString();
}

}  // namespace velto::commodity
