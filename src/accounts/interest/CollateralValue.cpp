#include "ClientDays.h"
#include "InterestCalculation.h"
#include "InterestWorkTables.h"
#include "common/CapitalRates.h"
#include "common/LikePattern.h"
#include "common/SiblingDatabases.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::accounts {

using namespace interest;

// Every client-day with a balance starts from no collateral, as the
// calculation writes it, then takes its offset, the interest with it, at
// the client's rates as his spans carry them: worked out once for him, the
// same on each of his spans whatever his branch.
void InterestCalculation::collateral(const InterestRequest& r) {
    db::Connection& c = s_.db();
    const QString detail = clientDays(s_);
    collateralValues(r);
    const QString rates =
        QStringLiteral("(SELECT DISTINCT CODE AS RATED, IRATE, ISLAB, ISLABRATE, IFIXES FROM %1) K").arg(kSpans);
    const Charged none = interestColumns(r, QStringLiteral("0"));
    const QStringList reset =
        QStringList{QStringLiteral("MARGIN = 0"), QStringLiteral("SECURITY = 0"), QStringLiteral("SECVALUE = 0")} +
        none.assignments();
    c.execute(QStringLiteral("UPDATE %1 AS T SET %2 FROM %3 WHERE K.RATED = T.CODE AND COALESCE(T.RUNBAL, 0) <> 0")
                  .arg(detail, reset.join(QStringLiteral(", ")), rates),
              none.params);
    const Charged charged = interestColumns(r, QStringLiteral("V.SECVALUE"));
    const QStringList sets = QStringList{QStringLiteral("MARGIN = V.MARGIN"), QStringLiteral("SECURITY = V.SECURITY"),
                                         QStringLiteral("SECVALUE = V.SECVALUE")} +
                             charged.assignments();
    c.execute(QStringLiteral("UPDATE %1 AS T SET %2 FROM %3 V, %4 WHERE V.CODE = T.CODE AND K.RATED = T.CODE "
                             "AND T.DT >= V.BDATE AND T.DT < V.UNTIL AND COALESCE(T.RUNBAL, 0) <> 0")
                  .arg(detail, sets.join(QStringLiteral(", ")), kCollateral, rates),
              charged.params);
}

// The client's margin of the latest margin day and his deposited
// securities at the capital market's rates, the lower of the two, for each
// client with either, over the pieces of the cycle in which neither
// changes. Worked out per day once (margin date and settlements), margins
// per margin date, holdings as intervals between movements; a client's
// collateral changes only where the margin date does or a holding of his
// begins or ends, so each piece is valued on its first day alone: no
// look-up per client-day.
void InterestCalculation::collateralValues(const InterestRequest& r) {
    db::Connection& c = s_.db();
    const db::Dialect& d = c.dialect();
    const auto found = s_.siblings.of(QStringLiteral("NSE"));
    if (!found)
        throw std::logic_error("the capital-market back office is not registered");
    const SiblingDatabase& nse = *found;
    const QString margins = s_.table(tables::CUMARGIN);
    c.execute(QStringLiteral("DELETE FROM %1").arg(kCollateralDays));
    for (const QString& work : {kCollateral, kHoldings, kDayMargins})
        c.execute(QStringLiteral("DELETE FROM %1").arg(work));
    // A day without a settlement of a kind starting on its margin date goes
    // without that settlement's prices.
    const QString settlement =
        QStringLiteral("(SELECT MAX(S.SETTNO) FROM %1 S WHERE S.PERIODFROM = X.MDATE AND S.SETTNO LIKE ? ESCAPE '\\')")
            .arg(nse.table(QStringLiteral("SETTFILE")));
    c.execute(QStringLiteral("INSERT INTO %1 (DT, MDATE, NNSETT, BRSETT) SELECT X.DT, X.MDATE, %2, %2 FROM "
                             "(SELECT D.DT, (SELECT MAX(C.WDATE) FROM %3 C WHERE C.WDATE <= D.DT) AS MDATE "
                             "FROM %4 D) X")
                  .arg(kCollateralDays, settlement, margins, kDays),
              {beginsWith(QStringLiteral("NN")), beginsWith(QStringLiteral("BR"))});

    // Each holding valid from its movement until the next one of the scrip.
    // Holdings and margins land in small work tables of their own, which
    // the one grouped statement then spreads over the days.
    c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, SCRIPCD, TRXDATE, QTY, UNTIL) "
                             "SELECT CLIENTCD, SCRIPCD, TRXDATE, "
                             "SUM(Q) OVER (PARTITION BY CLIENTCD, SCRIPCD ORDER BY TRXDATE), "
                             "LEAD(TRXDATE) OVER (PARTITION BY CLIENTCD, SCRIPCD ORDER BY TRXDATE) "
                             "FROM (SELECT CLIENTCD, SCRIPCD, TRXDATE, "
                             "SUM(COALESCE(DQTYCREDIT, 0) - COALESCE(DQTYDEBIT, 0)) AS Q FROM %2 "
                             "WHERE TRXDATE IS NOT NULL GROUP BY CLIENTCD, SCRIPCD, TRXDATE) q")
                  .arg(kHoldings, s_.table(tables::SECURITYDEPOSIT)));
    // A margin holds from its margin date to the next: kept once per date.
    c.execute(QStringLiteral("INSERT INTO %1 (DT, CLIENTCD, MARGIN) SELECT C.WDATE, C.CLIENTCD, "
                             "SUM(COALESCE(C.MARGIN, 0)) FROM %2 C WHERE C.WDATE IN (SELECT MDATE FROM %3) "
                             "AND COALESCE(C.FILETYPE, 'MG13') NOT IN (?, ?) GROUP BY C.WDATE, C.CLIENTCD")
                  .arg(kDayMargins, margins, kCollateralDays),
              {QStringLiteral("MG17"), QStringLiteral("MG16")});
    for (const QString& work : {kCollateralDays, kHoldings, kDayMargins})
        d.analyzeWorkTable(c, work);
    // A client's pieces start on the first day of each margin date (the
    // margin date grows with the day, and the settlements go with it) and
    // on the first day on or after each movement of his holdings within
    // the cycle; each holds until his next.
    const QString firstDayFrom = QStringLiteral("(SELECT MIN(K.DT) FROM %1 K WHERE K.DT >= H.%2)");
    const QString starts =
        QStringLiteral(
            "SELECT C.CLIENTCD AS CODE, P.DT AS BDATE FROM (SELECT CLIENTCD FROM %1 UNION SELECT CLIENTCD FROM %2 "
            "WHERE TRXDATE <= ? AND (UNTIL IS NULL OR UNTIL > ?)) C "
            "CROSS JOIN (SELECT MIN(DT) AS DT FROM %3 GROUP BY MDATE) P "
            "UNION SELECT H.CLIENTCD, %4 FROM %2 H WHERE H.TRXDATE > ? AND H.TRXDATE <= ? "
            "UNION SELECT H.CLIENTCD, %5 FROM %2 H WHERE H.UNTIL > ? AND H.UNTIL <= ?")
            .arg(kDayMargins, kHoldings, kCollateralDays, firstDayFrom.arg(kCollateralDays, QStringLiteral("TRXDATE")),
                 firstDayFrom.arg(kCollateralDays, QStringLiteral("UNTIL")));
    // Each piece's margin and holdings as on its first day. Pledgeable
    // securities count at half their market value, the haircut aside;
    // otherwise at their value after the haircut.
    const QString value = QStringLiteral("H.QTY * %1").arg(capitalRates::price());
    const QString held = r.pledgeable ? QStringLiteral("%1 / 2.0").arg(value)
                                      : QStringLiteral("%1 * %2 / 100.0").arg(value, capitalRates::variance());
    const QString pledged = r.pledgeable ? QStringLiteral(" WHERE COALESCE(S.PLEDGEABLE, 'N') = 'Y'") : QString();
    const QString parts =
        QStringLiteral(
            "WITH G AS (SELECT CODE, BDATE, COALESCE(LEAD(BDATE) OVER (PARTITION BY CODE ORDER BY BDATE), ?) AS UNTIL "
            "FROM (%1) b) "
            "SELECT CODE, BDATE, UNTIL, 0 AS M, 0 AS X FROM G "
            "UNION ALL SELECT G.CODE, G.BDATE, G.UNTIL, M.MARGIN, 0 FROM G JOIN %2 K ON K.DT = G.BDATE "
            "JOIN %3 M ON M.DT = K.MDATE AND M.CLIENTCD = G.CODE "
            "UNION ALL SELECT G.CODE, G.BDATE, G.UNTIL, 0, %4 FROM G JOIN %2 K ON K.DT = G.BDATE "
            "JOIN %5 H ON H.CLIENTCD = G.CODE AND H.TRXDATE <= K.DT AND (H.UNTIL IS NULL OR K.DT < H.UNTIL) "
            "JOIN %6 S ON S.SH_CODE = H.SCRIPCD %7%8")
            .arg(starts, kCollateralDays, kDayMargins, held, kHoldings, nse.table(QStringLiteral("SHAREMST")),
                 capitalRates::join(nse, QStringLiteral("H.SCRIPCD"), QStringLiteral("K.NNSETT"),
                                    QStringLiteral("K.BRSETT")),
                 pledged);
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, BDATE, UNTIL, MARGIN, SECURITY, SECVALUE) "
                             "SELECT CODE, BDATE, UNTIL, M, X, CASE WHEN M < X THEN M ELSE X END FROM "
                             "(SELECT CODE, BDATE, UNTIL, %2 AS M, %3 AS X FROM (%4) u GROUP BY CODE, BDATE, UNTIL) y")
                  .arg(kCollateral, d.roundSql(QStringLiteral("COALESCE(SUM(M), 0)"), 2),
                       d.roundSql(QStringLiteral("COALESCE(SUM(X), 0)"), 2), parts),
              {r.to.addDays(1), r.to, r.from, r.from, r.to, r.from, r.to});
    learnWorkTable(s_, kCollateral);
}

}  // namespace velto::accounts
