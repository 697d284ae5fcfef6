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
// calculation writes it, then takes its offset.
void InterestCalculation::collateral(const InterestRequest& r) {
    const Charged charged = interestColumns(r, QStringLiteral("0"));
    const QStringList sets =
        QStringList{QStringLiteral("MARGIN = 0"), QStringLiteral("SECURITY = 0"), QStringLiteral("SECVALUE = 0")} +
        charged.assignments();
    s_.db().execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE COALESCE(RUNBAL, 0) <> 0").arg(kDetail, sets.join(QStringLiteral(", "))),
        charged.params);
    offsetByCollateral(r);
}

// The client's margin of the latest margin day and his deposited
// securities at the capital market's rates, the lower of the two set
// against each client-day with a balance. Worked out per day once (margin
// date and settlements), holdings as intervals between movements valued on
// the days they hold, and one statement setting the client-days that have a
// margin or a security: no look-up per client-day.
void InterestCalculation::offsetByCollateral(const InterestRequest& r) {
    db::Connection& c = s_.db();
    const db::Dialect& d = c.dialect();
    const auto found = s_.siblings.of(QStringLiteral("NSE"));
    if (!found)
        throw std::logic_error("the capital-market back office is not registered");
    const SiblingDatabase& nse = *found;
    const QString margins = s_.table(tables::CUMARGIN);
    c.execute(QStringLiteral("DELETE FROM %1").arg(kCollateralDays));
    for (const QString& work : {kCollateral, kHoldings, kDayMargins, kSecurities})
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
    // Each step lands in a work table of its own: a year's client-days look
    // each client's holdings, margins and values up, which a subquery
    // would scan for every one of them.
    c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, SCRIPCD, TRXDATE, QTY, UNTIL) "
                             "SELECT CLIENTCD, SCRIPCD, TRXDATE, "
                             "SUM(Q) OVER (PARTITION BY CLIENTCD, SCRIPCD ORDER BY TRXDATE), "
                             "LEAD(TRXDATE) OVER (PARTITION BY CLIENTCD, SCRIPCD ORDER BY TRXDATE) "
                             "FROM (SELECT CLIENTCD, SCRIPCD, TRXDATE, "
                             "SUM(COALESCE(DQTYCREDIT, 0) - COALESCE(DQTYDEBIT, 0)) AS Q FROM %2 "
                             "WHERE TRXDATE IS NOT NULL GROUP BY CLIENTCD, SCRIPCD, TRXDATE) q")
                  .arg(kHoldings, s_.table(tables::SECURITYDEPOSIT)));
    c.execute(QStringLiteral("INSERT INTO %1 (DT, CLIENTCD, MARGIN) SELECT K.DT, C.CLIENTCD, "
                             "SUM(COALESCE(C.MARGIN, 0)) FROM %2 K JOIN %3 C ON C.WDATE = K.MDATE "
                             "WHERE COALESCE(C.FILETYPE, 'MG13') NOT IN (?, ?) GROUP BY K.DT, C.CLIENTCD")
                  .arg(kDayMargins, kCollateralDays, margins),
              {QStringLiteral("MG17"), QStringLiteral("MG16")});
    for (const QString& work : {kCollateralDays, kHoldings, kDayMargins})
        d.analyzeWorkTable(c, work);
    // Each holding's value on every day it holds, whatever the client's
    // balance: the client-days meet their securities afterwards.
    const QString pledged = r.pledgeable ? QStringLiteral(" WHERE COALESCE(S.PLEDGEABLE, 'N') = 'Y'") : QString();
    const QString value = QStringLiteral("H.QTY * %1").arg(capitalRates::price());
    const QString securities =
        QStringLiteral(
            "SELECT H.CLIENTCD, K.DT, SUM(%1) AS S1, SUM(%1 * %2 / 100.0) AS S FROM %3 H "
            "JOIN %4 K ON K.DT >= H.TRXDATE AND (H.UNTIL IS NULL OR K.DT < H.UNTIL) JOIN %5 S ON S.SH_CODE = H.SCRIPCD "
            "%6%7 GROUP BY H.CLIENTCD, K.DT")
            .arg(value, capitalRates::variance(), kHoldings, kCollateralDays, nse.table(QStringLiteral("SHAREMST")),
                 capitalRates::join(nse, QStringLiteral("H.SCRIPCD"), QStringLiteral("K.NNSETT"),
                                    QStringLiteral("K.BRSETT")),
                 pledged);
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, DT, S1, S) %2").arg(kSecurities, securities));
    d.analyzeWorkTable(c, kSecurities);
    // Pledgeable securities count at half their market value, the haircut
    // aside; otherwise at their value after the haircut. Only the
    // client-days with a margin or a security get a row: the others keep
    // the none they start from.
    const QString x =
        d.roundSql(r.pledgeable ? QStringLiteral("COALESCE(V.S1, 0) / 2.0") : QStringLiteral("COALESCE(V.S, 0)"), 2);
    const QString m = d.roundSql(QStringLiteral("COALESCE(G.MARGIN, 0)"), 2);
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, DT, MARGIN, SECURITY, SECVALUE) "
                             "SELECT CODE, DT, M, X, CASE WHEN M < X THEN M ELSE X END FROM "
                             "(SELECT W.CODE, W.DT, %2 AS M, %3 AS X FROM "
                             "(SELECT CLIENTCD AS CODE, DT FROM %5 UNION SELECT CODE, DT FROM %6) K "
                             "JOIN %4 W ON W.CODE = K.CODE AND W.DT = K.DT "
                             "LEFT JOIN %5 G ON G.DT = W.DT AND G.CLIENTCD = W.CODE "
                             "LEFT JOIN %6 V ON V.DT = W.DT AND V.CODE = W.CODE "
                             "WHERE COALESCE(W.RUNBAL, 0) <> 0) y WHERE M <> 0 OR X <> 0")
                  .arg(kCollateral, m, x, kDetail, kDayMargins, kSecurities));
    d.analyzeWorkTable(c, kCollateral);
    // The interest of those days follows at once from the balance less the
    // collateral.
    const Charged charged = interestColumns(r, QStringLiteral("V.SECVALUE"));
    const QStringList sets = QStringList{QStringLiteral("MARGIN = V.MARGIN"), QStringLiteral("SECURITY = V.SECURITY"),
                                         QStringLiteral("SECVALUE = V.SECVALUE")} +
                             charged.assignments();
    c.execute(QStringLiteral("UPDATE %1 AS T SET %2 FROM %3 V WHERE V.CODE = T.CODE AND V.DT = T.DT")
                  .arg(kDetail, sets.join(QStringLiteral(", ")), kCollateral),
              charged.params);
}

}  // namespace velto::accounts
