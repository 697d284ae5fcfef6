#include "InterestCalculation.h"
#include "InterestDeletion.h"
#include "InterestWorkTables.h"
#include "common/LikePattern.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::accounts {

using namespace interest;

namespace {

const QString kDebtors = QStringLiteral("Sundry Debtors/Creditors");

// Netted to the paisa: a day whose lines net to nothing has no row.
QString netted(const db::Dialect& d, const QString& code, const QString& day, const QString& from,
               const QString& where) {
    const QString net = d.roundSql(QStringLiteral("SUM(COALESCE(P.CREDIT, 0) - COALESCE(P.DEBIT, 0))"), 2);
    return QStringLiteral(
               "SELECT CODE, BDATE, CASE WHEN N < 0 THEN -N ELSE 0 END AS DEBIT, "
               "CASE WHEN N > 0 THEN N ELSE 0 END AS CREDIT FROM "
               "(SELECT %1 AS CODE, %2 AS BDATE, %3 AS N FROM %4 WHERE %5 GROUP BY %1, %2) n WHERE N <> 0")
        .arg(code, day, net, from, where);
}

}  // namespace

BoundSql interestClients(const Session& s, const InterestRequest& r, const QString& code) {
    BoundSql out{QStringLiteral("1 = 1"), {}};
    const QString clients = s.table(tables::CUPARTYMST);
    if (r.clientRange()) {
        out.sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(s.db().dialect().binaryText(code));
        out.params.add(r.clientFrom).add(r.clientTo);
    }
    if (!r.branch.isEmpty()) {
        out.sql += QStringLiteral(
                       " AND %1 IN (SELECT PAR_CODE FROM %2 WHERE COALESCE(BRANCHIND, 'HO') = ? "
                       "AND GROUPCODE = ?)")
                       .arg(code, clients);
        out.params.add(r.branch).add(kDebtors);
    }
    if (!r.groupClient.isEmpty()) {
        out.sql += QStringLiteral(" AND %1 IN (SELECT PAR_CODE FROM %2 WHERE GROUPCLIENT = ?)").arg(code, clients);
        out.params.add(r.groupClient);
    }
    if (r.excludeCapitalCodes) {
        const auto nse = s.siblings.of(QStringLiteral("NSE"));
        if (!nse)
            throw std::logic_error("the capital-market back office is not registered");
        out.sql += QStringLiteral(" AND %1 NOT IN (SELECT PAR_CODE FROM %2 WHERE PAR_CODE IS NOT NULL)")
                       .arg(code, nse->table(QStringLiteral("PARTYMST")));
    }
    return out;
}

// The three sets (the clients' own lines, their daily-margin accounts,
// unreleased vouchers) gathered, and each client's opening row and daily
// rows with the running balance worked out from them, in one statement.
void InterestCalculation::dailyBalances(const InterestRequest& r) {
    db::Connection& c = s_.db();
    const db::Dialect& d = c.dialect();
    const QString ledger = s_.table(tables::PARTYTRN), clients = s_.table(tables::CUPARTYMST);
    const QString sundry = beginsWith(QStringLiteral("Sundry"));
    QStringList sets;
    db::Params params;
    const auto add = [&](const QString& sql, const db::Params& own, const BoundSql& filter) {
        sets << sql;
        params.append(own).append(filter.params);
    };
    // The clients' codes are chosen once from the client master, not met
    // in it for each of a year's lines.
    QString own = QStringLiteral(
                      "P.WDATE IS NOT NULL AND P.PARTY_CD IN (SELECT M.PAR_CODE FROM %1 M WHERE M.GROUPCODE LIKE ? "
                      "ESCAPE '\\' AND M.PAR_NAME NOT LIKE ? ESCAPE '\\' AND M.PAR_NAME NOT LIKE ? ESCAPE '\\')")
                      .arg(clients);
    db::Params ownParams{sundry, beginsWith(QStringLiteral("SM-")), beginsWith(QStringLiteral("DM-"))};
    // The cycle's own posting on the exchange is what a posting replaces:
    // dated inside the cycle, it would otherwise bear interest itself.
    own += QStringLiteral(
        " AND (P.BILLNO IS NULL OR P.EXCHANGE IS NULL OR P.BILLNO NOT LIKE ? ESCAPE '\\' "
        "OR P.EXCHANGE <> ?)");
    ownParams.add(beginsWith(interest::cycleBillPrefix(r.cycleNo))).add(r.exchange);
    if (r.excludeMargin) {
        own += QStringLiteral(" AND (P.SCRIPCD IS NULL OR P.SCRIPCD NOT IN (?, ?))");
        ownParams.add(QStringLiteral("CDSMAR")).add(QStringLiteral("F&OMT"));
    }
    const BoundSql ownFilter = interestClients(s_, r, QStringLiteral("P.PARTY_CD"));
    add(netted(d, QStringLiteral("P.PARTY_CD"), QStringLiteral("P.WDATE"), QStringLiteral("%1 P").arg(ledger),
               own + QStringLiteral(" AND ") + ownFilter.sql),
        ownParams, ownFilter);
    if (!r.excludeMargin) {
        const BoundSql filter = interestClients(s_, r, QStringLiteral("F.PARTY_CD"));
        add(netted(d, QStringLiteral("F.PARTY_CD"), QStringLiteral("P.WDATE"),
                   QStringLiteral("%1 F JOIN %2 M ON M.PAR_CODE = F.PARTY_CD JOIN %3 P "
                                  "ON P.PARTY_CD = F.DAILYMARGINACCOUNTCODE AND P.EXCHANGE = F.EXCHANGE")
                       .arg(settingsJoinSql(s_, {QStringLiteral("DAILYMARGINACCOUNTCODE")}), clients, ledger),
                   QStringLiteral("M.GROUPCODE LIKE ? ESCAPE '\\' AND ") + filter.sql),
            {sundry}, filter);
    }
    if (r.unreleasedCheques) {
        const BoundSql filter = interestClients(s_, r, QStringLiteral("V.CLIENTCODE"));
        add(QStringLiteral("SELECT V.CLIENTCODE AS CODE, V.VOUDATE AS BDATE, COALESCE(V.DEBIT, 0) AS DEBIT, "
                           "COALESCE(V.CREDIT, 0) AS CREDIT FROM %1 V JOIN %2 M ON M.PAR_CODE = V.CLIENTCODE "
                           "WHERE M.GROUPCODE LIKE ? ESCAPE '\\' AND V.VOUDATE IS NOT NULL "
                           "AND (V.STATUS IS NULL OR V.STATUS <> ?) AND V.VOUNO LIKE ? ESCAPE '\\' AND %3")
                .arg(s_.table(tables::VOUFILE), clients, filter.sql),
            {sundry, QStringLiteral("Cancel"), beginsWith(QStringLiteral("UnP"))}, filter);
    }
    c.execute(QStringLiteral("DELETE FROM %1").arg(kRunningBalances));
    // A single set is netted per client and day already.
    const QString gathered = sets.size() == 1
                                 ? QStringLiteral("SELECT CODE, BDATE, DEBIT, CREDIT FROM (%1) g").arg(sets.first())
                                 : QStringLiteral(
                                       "SELECT CODE, BDATE, SUM(DEBIT) AS DEBIT, SUM(CREDIT) AS CREDIT FROM (%1) g "
                                       "GROUP BY CODE, BDATE")
                                       .arg(sets.join(QStringLiteral(" UNION ALL ")));
    // One pass over the gathered movements, a row a client and day, in each
    // client's order of days: the running balance (row by row, a client's
    // days being one apiece) and the next movement's day (UNTIL) of every
    // row. The movements up to Date From are one opening row dated Date
    // From: the last of them, bearing the balance run up to it; each later
    // movement is a daily row as it stands, and the opening row holds until
    // the first of them. The year's movements are thus neither written
    // aside nor sorted a second time for an opening sum of their own. The
    // clients are told apart byte by byte: the same partitions, without
    // sorting a year's codes by the server's collation.
    const QString code = d.binaryText(QStringLiteral("G.CODE"));
    const QString balance = d.roundSql(QStringLiteral("COALESCE(G.CREDIT, 0) - COALESCE(G.DEBIT, 0)"), 2);
    db::Params bound{r.from, r.from, r.from};
    bound.append(params).add(r.from).add(r.from);
    c.execute(QStringLiteral("INSERT INTO %1 (PARTY_CODE, BDATE, BALANCE, RUNBAL, UNTIL) "
                             "SELECT W.CODE, CASE WHEN W.BDATE <= ? THEN ? ELSE W.BDATE END, "
                             "CASE WHEN W.BDATE <= ? THEN W.RUNBAL ELSE W.BALANCE END, W.RUNBAL, W.UNTIL FROM "
                             "(SELECT G.CODE, G.BDATE, %3 AS BALANCE, %4 AS RUNBAL, "
                             "LEAD(G.BDATE) OVER C AS UNTIL FROM (%2) G "
                             "WINDOW C AS (PARTITION BY %5 ORDER BY G.BDATE ROWS UNBOUNDED PRECEDING)) W "
                             "WHERE W.BDATE > ? OR W.UNTIL IS NULL OR W.UNTIL > ?")
                  .arg(kRunningBalances, gathered, balance,
                       d.roundSql(QStringLiteral("SUM(%1) OVER C").arg(balance), 2), code),
              bound);
    learnWorkTable(s_, kRunningBalances);
}

}  // namespace velto::accounts
