#include "BillRunChecks.h"

#include "BillReplacement.h"
#include "BillSetup.h"
#include "StampFileSummary.h"
#include "WorkTables.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <vector>

namespace velto::billing {

void fillDayClients(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client) {
    requireTransaction(s, "The day's clients");
    db::Connection& c = s.db();
    // Read, then written: a server reads the day's trades with all its
    // workers where it fills a table with one. The brokerage is summed as the
    // minimum brokerage summed it from the trades, the same trades in the
    // same order of the day's index, and kept as the engine gave it.
    std::vector<std::pair<QVariant, QVariant>> clients;
    {
        db::Params params{tradeDate, exchange};
        if (!client.isEmpty())
            params.add(client);
        db::Query q =
            c.query(QStringLiteral("SELECT T.CLIENTCODE, SUM(CASE WHEN T.TRADESTATUS NOT IN ('BF', 'CF') "
                                   "THEN T.TRN_BROK END) FROM %1 T WHERE T.TRADE_DATE = ? AND T.EXCHANGE = ?%2 "
                                   "GROUP BY T.CLIENTCODE")
                        .arg(s.table(tables::CUTRNMAST),
                             client.isEmpty() ? QString() : QStringLiteral(" AND T.CLIENTCODE = ?")),
                    params);
        while (q.next()) {
            const db::Row row = q.row();
            clients.emplace_back(row.value(0), row.value(1));
        }
    }
    emptyWorkTable(s, kDayClientWork);
    loader::TableWriter w(c, {{}, QString::fromLatin1(kDayClientWork.name)},
                          {QStringLiteral("CODE"), QStringLiteral("BROK")});
    for (const auto& [code, brokerage] : clients) {
        w.value(code);
        w.value(brokerage);
        w.endRow();
    }
    w.finish();
    c.dialect().analyzeWorkTable(c, QLatin1String(kDayClientWork.name));
}

QStringList duplicateRows(Session& s, const BillSetup& setup) {
    const BillDay& day = setup.day;
    QStringList found = setup.rates.duplicates();
    for (const QString& rate : day.staxRates.duplicates())
        found << QStringLiteral("STAXMST %1 %2").arg(day.exchange, rate);

    // The day's clients, and the codes their bills look up once each.
    const QString twice = QStringLiteral(" GROUP BY %1 HAVING COUNT(*) > 1");
    const QString sql =
        QStringLiteral("WITH D AS (SELECT W.CODE FROM %1 W) ").arg(QLatin1String(kDayClientWork.name)) +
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
    const db::Params params{day.exchange, day.exchange, day.exchange, day.defaultState};
    db::Query q = s.db().query(sql, params);
    while (q.next())
        found << q.text(0) + u' ' + q.text(1);
    return found;
}

QStringList clientsNotInMaster(Session& s, const QString& client) {
    db::Params params;
    QString sql =
        QStringLiteral("SELECT D.CODE FROM %1 D LEFT JOIN %2 P ON P.PAR_CODE = D.CODE WHERE P.PAR_CODE IS NULL")
            .arg(QLatin1String(kDayClientWork.name), s.table(tables::CUPARTYMST));
    if (!client.isEmpty()) {
        sql += QStringLiteral(" AND D.CODE = ?");
        params.add(client);
    }
    return codesOf(s.db().query(sql + QStringLiteral(" ORDER BY D.CODE"), params));
}

std::optional<QString> missingStampFile(Session& s, const BillDay& day) {
    if (!day.stampBuyStarted || day.stampBuyType == QLatin1String("C"))
        return std::nullopt;
    const bool traded = s.db().query(QStringLiteral("SELECT 1 FROM %1").arg(QLatin1String(kDayClientWork.name))).next();
    if (!traded || StampFileSummary(s).HoldsDay(day.exchange, day.tradeDate))
        return std::nullopt;
    return QStringLiteral(
               "Stamp duty of %1 %2 comes from the stamp file (STAMP BUYSIDE TYPE \"%3\"), and no stamp file of "
               "the day is imported. This version does not import it: set STAMP BUYSIDE TYPE to \"C\" to compute "
               "the stamp duty.")
        .arg(day.tradeDate.toString(QStringLiteral("dd-MM-yyyy")), day.exchange,
             day.stampBuyType.isEmpty() ? QStringLiteral("I") : day.stampBuyType);
}

}  // namespace velto::billing
