/*
 * One grouped query over the trade book does the whole report; its rows are handed on in the order
 * the database sorted them.
 */
#include "UserCount.h"

namespace velto::reports::compliance {

QList<UserCountRow> userCounts(const Session& s, const QDate& from, const QDate& to, const QString& client) {
    // Values bind by position, so the client, added last, needs its condition to stay the last one
    // in the WHERE clause.
    db::Params params{from, to, QStringLiteral("11")};
    QString oneClient;
    if (!client.isEmpty()) {
        oneClient = QStringLiteral(" AND T.CLIENTCODE = ?");
        params.add(client);
    }
    // Within a day, by client, user and code, so that two runs list alike.
    auto q = s.db().query(QStringLiteral("SELECT T.TRADE_DATE, T.CLIENTCODE, T.USERID, T.ORGCLIENTID, COUNT(*) "
                                         "FROM %1 T JOIN %2 P ON P.PAR_CODE = T.CLIENTCODE "
                                         "WHERE T.TRADE_DATE >= ? AND T.TRADE_DATE <= ? AND T.TRADESTATUS = ?%3 "
                                         "GROUP BY T.TRADE_DATE, T.CLIENTCODE, T.USERID, T.ORGCLIENTID "
                                         "ORDER BY T.TRADE_DATE, T.CLIENTCODE, T.USERID, T.ORGCLIENTID")
                              .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST), oneClient),
                          params);
    QList<UserCountRow> rows;
    // A group exists only where a trade does, so no row carries a count of 0.
    while (q.next())
        rows << UserCountRow{q.date(0), q.text(1), q.text(2), q.text(3), q.integer(4)};
    return rows;
}

}  // namespace velto::reports::compliance
