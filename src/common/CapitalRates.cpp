/*
 * Builds SQL text only: price and variance name aliases that exist just where the caller has put
 * join's text, and S, in the same statement.
 */
#include "CapitalRates.h"

#include "SiblingDatabases.h"

namespace velto::capitalRates {

QString join(const SiblingDatabase& nse, const QString& scrip, const QString& nnSettlement,
             const QString& brSettlement) {
    // The scrip stands twice, so with "?" throughout the caller binds four values: scrip, NN
    // settlement, scrip, BR settlement.
    return QStringLiteral(
               "LEFT JOIN %1 R ON R.RATE_CODE = %3 AND R.RATE_SETTNO = %4 "
               "LEFT JOIN %2 C ON C.CLG_SCRIPCD = %3 AND C.CLG_SETTNO = %5")
        .arg(nse.table(QStringLiteral("RATEFILE")), nse.table(QStringLiteral("CLGRATE")), scrip, nnSettlement,
             brSettlement);
}

QString price() { return QStringLiteral("COALESCE(R.CLOS, C.CLG_RATE, 0)"); }

QString variance() { return QStringLiteral("COALESCE(R.RATE_VAR, C.RATE_VAR, S.VARIANCE, 100)"); }

}  // namespace velto::capitalRates
