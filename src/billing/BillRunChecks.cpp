#include "BillRunChecks.h"

#include "BillReplacement.h"
#include "BillSetup.h"

namespace velto::billing {

QStringList duplicateRows(Session& s, const BillSetup& setup) {
    const BillDay& day = setup.day;
    QStringList found = setup.rates.duplicates();
    for (const QString& rate : day.staxRates.duplicates())
        found << QStringLiteral("STAXMST %1 %2").arg(day.exchange, rate);

    // The day's clients (read once), and the codes their bills look up once each.
    const QString twice = QStringLiteral(" GROUP BY %1 HAVING COUNT(*) > 1");
    const QString sql =
        QStringLiteral(
            "WITH D AS MATERIALIZED (SELECT DISTINCT T.CLIENTCODE AS CODE FROM %1 T WHERE T.TRADE_DATE = ? "
            "AND T.EXCHANGE = ?) ")
            .arg(s.table(tables::CUTRNMAST)) +
        QStringLiteral("SELECT 'CUPARA', EXCHANGE FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)) +
        twice.arg(QStringLiteral("EXCHANGE")) +
        QStringLiteral(" UNION ALL SELECT 'TAX_DETAIL', TAXTYPE FROM %1 WHERE EXCHANGE = ?")
            .arg(s.table(tables::TAX_DETAIL)) +
        twice.arg(QStringLiteral("TAXTYPE")) +
        QStringLiteral(" UNION ALL SELECT 'CUPARTYMST', PAR_CODE FROM %1 WHERE PAR_CODE IN (SELECT CODE FROM D)")
            .arg(s.table(tables::CUPARTYMST)) +
        twice.arg(QStringLiteral("PAR_CODE")) +
        QStringLiteral(
            " UNION ALL SELECT 'CUPARTYMST_FIXES', PARTY_CD FROM %1 WHERE EXCHANGE = ? AND PARTY_CD IN "
            "(SELECT CODE FROM D)")
            .arg(s.table(tables::CUPARTYMST_FIXES)) +
        twice.arg(QStringLiteral("PARTY_CD")) +
        QStringLiteral(
            " UNION ALL SELECT 'BRANCHMST', CODE FROM %1 WHERE CODE IN (SELECT P.BRANCHIND FROM %2 P "
            "WHERE P.PAR_CODE IN (SELECT CODE FROM D))")
            .arg(s.table(tables::BRANCHMST), s.table(tables::CUPARTYMST)) +
        twice.arg(QStringLiteral("CODE")) +
        QStringLiteral(
            " UNION ALL SELECT 'STATEMST', STATEID FROM %1 WHERE STATEID IN (SELECT P.GSTSTATECODE FROM "
            "%2 P WHERE P.PAR_CODE IN (SELECT CODE FROM D)) OR STATEID = ?")
            .arg(s.table(tables::STATEMST), s.table(tables::CUPARTYMST)) +
        twice.arg(QStringLiteral("STATEID")) + QStringLiteral(" ORDER BY 1, 2");
    const db::Params params{day.tradeDate, day.exchange, day.exchange, day.exchange, day.exchange, day.defaultState};
    db::Query q = s.db().query(sql, params);
    while (q.next())
        found << q.text(0) + u' ' + q.text(1);
    return found;
}

QStringList clientsNotInMaster(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client) {
    QString day = QStringLiteral(
                      "SELECT DISTINCT T.CLIENTCODE AS CODE FROM %1 T WHERE T.TRADE_DATE = ? AND "
                      "T.EXCHANGE = ?")
                      .arg(s.table(tables::CUTRNMAST));
    db::Params params{tradeDate, exchange};
    if (!client.isEmpty()) {
        day += QStringLiteral(" AND T.CLIENTCODE = ?");
        params.add(client);
    }
    return codesOf(s.db().query(QStringLiteral("SELECT D.CODE FROM (%1) D LEFT JOIN %2 P ON P.PAR_CODE = D.CODE "
                                               "WHERE P.PAR_CODE IS NULL ORDER BY D.CODE")
                                    .arg(day, s.table(tables::CUPARTYMST)),
                                params));
}

}  // namespace velto::billing
