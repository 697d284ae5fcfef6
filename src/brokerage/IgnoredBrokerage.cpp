/*
 * Sets the brokerage of "Ignore" clients' trades to zero in one UPDATE, after a cheap test that
 * such clients exist.
 */
#include "IgnoredBrokerage.h"

#include "common/SettingsRows.h"
#include "platform/db/Connection.h"
#include "trades/TradeScope.h"

namespace velto::brokerage {

void waiveIgnoredBrokerage(Session& s, const TradeScope& scope) {
    // The same query serves the test and the IN list, so both agree on who is ignored.
    const QString ignored = QStringLiteral("SELECT F.PARTY_CD FROM %1 F WHERE F.EXCHANGE = ? AND %2 = ?")
                                .arg(s.table(tables::CUPARTYMST_FIXES), brokerageMethodSql(QStringLiteral("F")));
    const db::Params ignoredParams{scope.exchange, QStringLiteral("Ignore")};
    // Most firms have no such client: the day's trades are not read for them.
    if (!s.db().exists(ignored, ignoredParams))
        return;
    // The scope's values are bound before the client query's, as their conditions stand in the
    // text.
    s.db().execute(QStringLiteral("UPDATE %1 AS T SET TRN_BROK = 0, NETPRICE = T.TRADEPRICE WHERE %2 AND "
                                  "T.CLIENTCODE IN (%3)")
                       .arg(s.table(tables::CUTRNMAST), scope.where(QStringLiteral("T")), ignored),
                   trades::joined({scope.params(), ignoredParams}));
}

}  // namespace velto::brokerage
