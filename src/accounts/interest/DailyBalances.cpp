#include "InterestCalculation.h"
#include "InterestDeletion.h"
#include "InterestWorkTables.h"
#include "common/LikePattern.h"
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
// unreleased vouchers) in one statement, then each client's opening row
// and daily rows with the running balance in a second.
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
    QString own = QStringLiteral(
        "P.WDATE IS NOT NULL AND M.GROUPCODE LIKE ? ESCAPE '\\' AND M.PAR_NAME NOT LIKE ? ESCAPE '\\' "
        "AND M.PAR_NAME NOT LIKE ? ESCAPE '\\'");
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
    add(netted(d, QStringLiteral("P.PARTY_CD"), QStringLiteral("P.WDATE"),
               QStringLiteral("%1 P JOIN %2 M ON M.PAR_CODE = P.PARTY_CD").arg(ledger, clients),
               own + QStringLiteral(" AND ") + ownFilter.sql),
        ownParams, ownFilter);
    if (!r.excludeMargin) {
        const BoundSql filter = interestClients(s_, r, QStringLiteral("F.PARTY_CD"));
        add(netted(d, QStringLiteral("F.PARTY_CD"), QStringLiteral("P.WDATE"),
                   QStringLiteral("%1 F JOIN %2 M ON M.PAR_CODE = F.PARTY_CD JOIN %3 P "
                                  "ON P.PARTY_CD = F.DAILYMARGINACCOUNTCODE AND P.EXCHANGE = F.EXCHANGE")
                       .arg(s_.table(tables::CUPARTYMST_FIXES), clients, ledger),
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
    c.execute(QStringLiteral("DELETE FROM %1").arg(kBalanceFile));
    c.execute(QStringLiteral("DELETE FROM %1").arg(kRunningBalances));
    // A single set is netted per client and day already.
    const QString gathered = sets.size() == 1
                                 ? QStringLiteral("SELECT CODE, BDATE, DEBIT, CREDIT FROM (%1) g").arg(sets.first())
                                 : QStringLiteral(
                                       "SELECT CODE, BDATE, SUM(DEBIT), SUM(CREDIT) FROM (%1) g "
                                       "GROUP BY CODE, BDATE")
                                       .arg(sets.join(QStringLiteral(" UNION ALL ")));
    c.execute(QStringLiteral("INSERT INTO %1 (PARTY_CODE, BDATE, DEBIT, CREDIT) %2").arg(kBalanceFile, gathered),
              params);
    learnWorkTable(s_, kBalanceFile);
    // Every movement up to Date From makes the opening row dated Date From.
    // The gathering left one row a client and day, so only those rows are
    // summed again; each later one is a daily row as it stands. Each row's
    // balance holds until the client's next row (UNTIL), worked out in the
    // same pass as the running balance. The clients are told apart byte by
    // byte: the same partitions, without sorting a year's codes by the
    // server's collation. The client master is met in each of the two
    // sets: the embedded engine then streams them into the running
    // balance's sort, where a join over their union copied the year's
    // rows into a table of their own first.
    const QString code = d.binaryText(QStringLiteral("B.CODE"));
    const QString net = QStringLiteral("COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)");
    c.execute(
        QStringLiteral("INSERT INTO %1 (BRANCHIND, PARTY_CODE, BDATE, BALANCE, RUNBAL, UNTIL) "
                       "SELECT B.BRANCHIND, B.CODE, B.BDATE, B.BALANCE, "
                       "%5, LEAD(B.BDATE) OVER (PARTITION BY %7 ORDER BY B.BDATE) FROM "
                       "(SELECT M.BRANCHIND, F.PARTY_CODE AS CODE, F.BDATE, %4 AS BALANCE FROM %2 F "
                       "JOIN %6 M ON M.PAR_CODE = F.PARTY_CODE WHERE F.BDATE > ? "
                       "UNION ALL SELECT M.BRANCHIND, O.CODE, ?, O.BALANCE FROM "
                       "(SELECT PARTY_CODE AS CODE, %3 AS BALANCE FROM %2 WHERE BDATE <= ? GROUP BY PARTY_CODE) O "
                       "JOIN %6 M ON M.PAR_CODE = O.CODE) B")
            .arg(kRunningBalances, kBalanceFile, d.roundSql(QStringLiteral("SUM(%1)").arg(net), 2),
                 d.roundSql(QStringLiteral("COALESCE(F.CREDIT, 0) - COALESCE(F.DEBIT, 0)"), 2),
                 d.roundSql(QStringLiteral("SUM(B.BALANCE) OVER (PARTITION BY %1 ORDER BY B.BDATE)").arg(code), 2),
                 clients, code),
        {r.from, r.from, r.from});
    learnWorkTable(s_, kRunningBalances);
}

}  // namespace velto::accounts
