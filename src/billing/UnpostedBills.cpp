#include "UnpostedBills.h"

namespace velto::billing {

QList<UnpostedBill> unpostedBills(Session& s, const QDate& day, const QString& exchange, const QString& client) {
    // One pass over the day's trades, each told its kind by the runs' own
    // conditions: a read per kind went over a busy day four times.
    QStringList kinds;
    db::Params params;
    for (qsizetype i = 0; i < kBillTypes.size(); ++i) {
        const SqlCondition trades = postedByRun(kBillTypes[i], QStringLiteral("t"), day, exchange, client);
        kinds << QStringLiteral("WHEN %1 THEN %2").arg(trades.sql).arg(i);
        params.append(trades.params);
    }
    params.add(exchange);
    params.add(day);
    QString dayTrades = QStringLiteral("t.EXCHANGE = ? AND t.TRADE_DATE = ?");
    if (!client.isEmpty()) {
        dayTrades += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(client);
    }
    // A run marks every trade it bills, those whose bill came to nothing
    // included: one left unmarked reached no bill.
    const QString sql = QStringLiteral(
                            "SELECT DISTINCT KIND, CLIENT FROM (SELECT CASE %1 END AS KIND, t.CLIENTCODE AS CLIENT "
                            "FROM %2 t WHERE %3 AND (t.POSTINGFLAG IS NULL OR t.POSTINGFLAG <> 'Y')) day_trades "
                            "WHERE KIND IS NOT NULL ORDER BY 1, 2")
                            .arg(kinds.join(QLatin1Char(' ')), s.table(tables::CUTRNMAST), dayTrades);
    QList<UnpostedBill> out;
    db::Query q = s.db().query(sql, params);
    while (q.next())
        out.append({kBillTypes[qsizetype(q.number(0))], q.text(1)});
    return out;
}

QString postingWindowOf(BillType type) {
    return isOptionBill(type) ? QStringLiteral("Option Bill Posting") : QStringLiteral("Bill Posting(MTM+Expiry)");
}

}  // namespace velto::billing
