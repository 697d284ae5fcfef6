#include "BillMasterChecks.h"

#include "CodeLists.h"
#include "common/CompanySwitch.h"
#include "common/SiblingDatabases.h"
#include "platform/db/Dialect.h"

namespace velto::billing::BillMasterChecks {

namespace {

// Whether the client master row `m` is one of the day's clients; the date
// and exchange bound in that order. Own codes are compared with NOT EXISTS:
// a parameter row without one must not hide every client.
QString isDaysClient(const Session& s) {
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM %1 t WHERE t.CLIENTCODE = m.PAR_CODE "
               "AND t.TRADE_DATE = ? AND t.EXCHANGE = ?) "
               "AND NOT EXISTS (SELECT 1 FROM %2 p WHERE p.COMCMID = m.PAR_CODE)")
        .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARA));
}

// The distinct client codes of the day's trades on the exchange, as the
// table K (CODE) of a WITH clause to be followed by its SELECT; a trade
// without a code gives one NULL among them. The date and exchange are
// bound three times. Each code is found from the one before through the
// day's index, a step a client: a DISTINCT read every trade of the day,
// for one client's bill as for the day's.
QString dayClientCodes(const Session& s) {
    const QString day =
        QStringLiteral("FROM %1 t WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ?").arg(s.table(tables::CUTRNMAST));
    return QStringLiteral(
               "WITH RECURSIVE C (CODE) AS (SELECT MIN(t.CLIENTCODE) %1 UNION ALL SELECT (SELECT MIN(t.CLIENTCODE) "
               "%1 AND t.CLIENTCODE > C.CODE) FROM C WHERE C.CODE IS NOT NULL), "
               "K (CODE) AS (SELECT CODE FROM C WHERE CODE IS NOT NULL "
               "UNION ALL SELECT NULL WHERE EXISTS (SELECT 1 %1 AND t.CLIENTCODE IS NULL))")
        .arg(day);
}

// The day's clients (or the selective client) whose `column` is empty.
QStringList clientsWithout(Session& s, const QString& column, const QDate& tradeDate, const QString& exchange,
                           const QString& client) {
    QString sql = QStringLiteral("SELECT DISTINCT m.PAR_CODE FROM %1 m WHERE m.%2 IS NULL AND %3")
                      .arg(s.table(tables::CUPARTYMST), column, isDaysClient(s));
    db::Params params{tradeDate, exchange};
    if (!client.isEmpty()) {
        sql += QStringLiteral(" AND m.PAR_CODE = ?");
        params.add(client);
    }
    return codeList(s, sql + QStringLiteral(" ORDER BY m.PAR_CODE"), params);
}

// The capital-market database whose dealing states the company compares
// with its own; none for other companies or where none is registered.
std::optional<SiblingDatabase> capitalMarket(const Session& s) {
    if (!matchesCompany(s.vars, {QStringLiteral("XUPE*")}))
        return std::nullopt;
    return s.siblings.of(QStringLiteral("NSE"));
}

// The day's traded clients (own codes and all, whoever is selected) whose
// branch state the capital-market database holds otherwise than this one
// (a state missing on one side counts as different, two missing as equal).
MasterCheckFinding dealingStates(Session& s, const SiblingDatabase& capital, const QDate& tradeDate,
                                 const QString& exchange) {
    MasterCheckFinding finding;
    auto q = s.db().query(
        QStringLiteral("SELECT DISTINCT t.CLIENTCODE, cb.STCODE FROM %1 t JOIN %2 cp ON cp.PAR_CODE = t.CLIENTCODE "
                       "JOIN %3 cb ON cb.CODE = cp.BRANCHIND WHERE t.TRADE_DATE = ? AND t.EXCHANGE = ? "
                       "AND NOT EXISTS (SELECT 1 FROM %4 m JOIN %5 b ON b.CODE = m.BRANCHIND "
                       "WHERE m.PAR_CODE = t.CLIENTCODE AND (b.STCODE = cb.STCODE OR "
                       "(b.STCODE IS NULL AND cb.STCODE IS NULL))) ORDER BY t.CLIENTCODE, cb.STCODE")
            .arg(s.table(tables::CUTRNMAST), capital.table(QStringLiteral("PARTYMST")),
                 capital.table(QStringLiteral("BRANCHMST")), s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST)),
        {tradeDate, exchange});
    while (q.next()) {
        finding.codes << q.text(0);
        finding.details << q.text(1);
    }
    if (!finding.codes.isEmpty())
        finding.message = kDealingStateDiffers;
    return finding;
}

}  // namespace

void prepare(Session& s) {
    if (const auto capital = capitalMarket(s))
        s.db().dialect().ownerExists(s.db(), capital->owner);
}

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
    // branch check above saw the selective client alone. The few branches
    // come first: SQLite tests the conditions in their order, and a look
    // into the day's trades for each of the master's clients read them for
    // one client's bill as for the day's.
    if (QStringList codes =
            codeList(s,
                     QStringLiteral("SELECT DISTINCT m.BRANCHIND FROM %1 m WHERE NOT EXISTS "
                                    "(SELECT 1 FROM %2 b WHERE b.CODE = m.BRANCHIND) AND %3 ORDER BY m.BRANCHIND")
                         .arg(s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST), isDaysClient(s)),
                     {tradeDate, exchange});
        !codes.isEmpty())
        return {kBranchNotInMaster, codes};
    if (QStringList codes =
            codeList(s,
                     dayClientCodes(s) + QStringLiteral(" SELECT k.CODE FROM K k WHERE NOT EXISTS (SELECT 1 FROM %1 f "
                                                        "WHERE f.PARTY_CD = k.CODE AND f.EXCHANGE = ?) ORDER BY k.CODE")
                                             .arg(s.table(tables::CUPARTYMST_FIXES)),
                     {tradeDate, exchange, tradeDate, exchange, tradeDate, exchange, exchange});
        !codes.isEmpty())
        return {kNoExchangeSettings, codes};
    if (matchesCompany(s.vars, {QStringLiteral("XUPE*")}))
        if (const QString why = s.siblings.refusal(QStringLiteral("NSE")); !why.isEmpty())
            return {QStringLiteral("The capital-market database cannot be compared: %1").arg(why), {}};
    if (const auto capital = capitalMarket(s))
        return dealingStates(s, *capital, tradeDate, exchange);
    return {};
}

}  // namespace velto::billing::BillMasterChecks
