#include "BillMasterChecks.h"

#include "CodeLists.h"

namespace velto::billing::BillMasterChecks {

namespace {

// The client master rows, aliased `m`, of the day's clients; the date and
// exchange bound in that order. Own codes are compared with NOT EXISTS: a
// parameter row without one must not hide every client.
QString daysClients(const Session& s) {
    return QStringLiteral(
               "%1 m WHERE EXISTS (SELECT 1 FROM %2 t WHERE t.CLIENTCODE = m.PAR_CODE "
               "AND t.TRADE_DATE = ? AND t.EXCHANGE = ?) "
               "AND NOT EXISTS (SELECT 1 FROM %3 p WHERE p.COMCMID = m.PAR_CODE)")
        .arg(s.table(tables::CUPARTYMST), s.table(tables::CUTRNMAST), s.table(tables::CUPARA));
}

// The day's clients (or the selective client) whose `column` is empty.
QStringList clientsWithout(Session& s, const QString& column, const QDate& tradeDate, const QString& exchange,
                           const QString& client) {
    QString sql = QStringLiteral("SELECT DISTINCT m.PAR_CODE FROM %1 AND m.%2 IS NULL").arg(daysClients(s), column);
    db::Params params{tradeDate, exchange};
    if (!client.isEmpty()) {
        sql += QStringLiteral(" AND m.PAR_CODE = ?");
        params.add(client);
    }
    return codeList(s, sql + QStringLiteral(" ORDER BY m.PAR_CODE"), params);
}

}  // namespace

MasterCheckFinding check(Session& s, const QDate& tradeDate, const QString& exchange, const QString& client) {
    if (!s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE DEF_STCODE IS NOT NULL").arg(s.table(tables::CUPARA))))
        return {kNoDefaultState, {}};
    if (QStringList codes = clientsWithout(s, QStringLiteral("GSTSTATECODE"), tradeDate, exchange, client);
        !codes.isEmpty())
        return {kNoGstState, codes};
    if (QStringList codes = clientsWithout(s, QStringLiteral("BRANCHIND"), tradeDate, exchange, client);
        !codes.isEmpty())
        return {kNoBranch, codes};
    // A client without a branch is listed here too, as an empty code: the
    // branch check above saw the selective client alone.
    if (QStringList codes =
            codeList(s,
                     QStringLiteral("SELECT DISTINCT m.BRANCHIND FROM %1 AND NOT EXISTS "
                                    "(SELECT 1 FROM %2 b WHERE b.CODE = m.BRANCHIND) ORDER BY m.BRANCHIND")
                         .arg(daysClients(s), s.table(tables::BRANCHMST)),
                     {tradeDate, exchange});
        !codes.isEmpty())
        return {kBranchNotInMaster, codes};
    if (QStringList codes =
            codeList(s,
                     QStringLiteral("SELECT DISTINCT t.CLIENTCODE FROM %1 t WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? "
                                    "AND NOT EXISTS (SELECT 1 FROM %2 f WHERE f.PARTY_CD = t.CLIENTCODE "
                                    "AND f.EXCHANGE = t.EXCHANGE) ORDER BY t.CLIENTCODE")
                         .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST_FIXES)),
                     {tradeDate, exchange});
        !codes.isEmpty())
        return {kNoExchangeSettings, codes};
    return {};
}

}  // namespace velto::billing::BillMasterChecks
