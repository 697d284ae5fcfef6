/*
 * Prepares cross-pair trades for pricing: one UPDATE gives those in scope that lack a REF_PRICE
 * the highest non-zero rate stored for their day and symbol.
 */
#include "ReferencePrices.h"

#include "trades/TradeScope.h"

namespace velto::brokerage {

void fillReferencePrices(Session& s, const TradeScope& scope) {
    const QString rate = QStringLiteral(
                             "(SELECT MAX(R.REF_RATE) FROM %1 R WHERE R.TRDATE = T.TRADE_DATE AND "
                             "R.SYMB = T.SYMBOL AND R.REF_RATE <> 0)")
                             .arg(s.table(tables::RBIREFRATE));
    // The rate stands in the WHERE as well, so a trade whose day has no non-zero rate is not
    // rewritten with NULL.
    s.db().execute(QStringLiteral("UPDATE %1 AS T SET REF_PRICE = %2 WHERE %3 AND %4 AND %2 IS NOT NULL")
                       .arg(s.table(tables::CUTRNMAST), rate, scope.where(QStringLiteral("T")),
                            lacksReferencePrice(QStringLiteral("T."))),
                   scope.params());
}

QString lacksReferencePrice(const QString& columnPrefix) {
    return QStringLiteral("%1REF_PRICE IS NULL AND %1SYMBOL IN ('EURUSD', 'GBPUSD', 'USDJPY')").arg(columnPrefix);
}

}  // namespace velto::brokerage
