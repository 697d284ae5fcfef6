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
// calculation writes it, then takes its offset, the interest with it.
void InterestCalculation::collateral(const InterestRequest& r) {
    db::Connection& c = s_.db();
    const QString detail = clientDays(s_);
    collateralValues(r);
    const Charged none = interestColumns(r, QStringLiteral("0"));
    const QStringList reset =
        QStringList{QStringLiteral("MARGIN = 0"), QStringLiteral("SECURITY = 0"), QStringLiteral("SECVALUE = 0")} +
        none.assignments();
    c.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE COALESCE(RUNBAL, 0) <> 0").arg(detail, reset.join(QStringLiteral(", "))),
        none.params);
    const Charged charged = interestColumns(r, QStringLiteral("V.SECVALUE"));
    const QStringList sets = QStringList{QStringLiteral("MARGIN = V.MARGIN"), QStringLiteral("SECURITY = V.SECURITY"),
                                         QStringLiteral("SECVALUE = V.SECVALUE")} +
                             charged.assignments();
    c.execute(QStringLiteral("UPDATE %1 AS T SET %2 FROM %3 V WHERE V.CODE = T.CODE AND V.DT = T.DT "
                             "AND COALESCE(T.RUNBAL, 0) <> 0")
                  .arg(detail, sets.join(QStringLiteral(", ")), kCollateral),
              charged.params);
}

// The client's margin of the latest margin day and his deposited
// securities at the capital market's rates, the lower of the two, for
// each client and day that has either. Worked out per day once (margin
// date and settlements), margins per margin date, holdings as intervals
// between movements, and one grouped statement spreading both over the
// days they hold: no look-up per client-day.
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
    // Each holding's value on every day it holds, whatever the client's
    // balance: the client-days meet their collateral afterwards. Pledgeable
    // securities count at half their market value, the haircut aside;
    // otherwise at their value after the haircut.
    const QString value = QStringLiteral("H.QTY * %1").arg(capitalRates::price());
    const QString held = r.pledgeable ? QStringLiteral("%1 / 2.0").arg(value)
                                      : QStringLiteral("%1 * %2 / 100.0").arg(value, capitalRates::variance());
    const QString pledged = r.pledgeable ? QStringLiteral(" WHERE COALESCE(S.PLEDGEABLE, 'N') = 'Y'") : QString();
    const QString parts =
        QStringLiteral(
            "SELECT G.CLIENTCD AS CODE, K.DT, G.MARGIN AS M, 0 AS X FROM %1 K JOIN %2 G ON G.DT = K.MDATE "
            "UNION ALL SELECT H.CLIENTCD, K.DT, 0, %3 FROM %4 H "
            "JOIN %1 K ON K.DT >= H.TRXDATE AND (H.UNTIL IS NULL OR K.DT < H.UNTIL) JOIN %5 S ON S.SH_CODE = H.SCRIPCD "
            "%6%7")
            .arg(kCollateralDays, kDayMargins, held, kHoldings, nse.table(QStringLiteral("SHAREMST")),
                 capitalRates::join(nse, QStringLiteral("H.SCRIPCD"), QStringLiteral("K.NNSETT"),
                                    QStringLiteral("K.BRSETT")),
                 pledged);
    // Only the client-days with a margin or a security get a row: the
    // others keep the none they start from.
    c.execute(
        QStringLiteral("INSERT INTO %1 (CODE, DT, MARGIN, SECURITY, SECVALUE) "
                       "SELECT CODE, DT, M, X, CASE WHEN M < X THEN M ELSE X END FROM "
                       "(SELECT CODE, DT, %2 AS M, %3 AS X FROM (%4) u GROUP BY CODE, DT) y WHERE M <> 0 OR X <> 0")
            .arg(kCollateral, d.roundSql(QStringLiteral("COALESCE(SUM(M), 0)"), 2),
                 d.roundSql(QStringLiteral("COALESCE(SUM(X), 0)"), 2), parts));
    learnWorkTable(s_, kCollateral);
}

}  // namespace velto::accounts
