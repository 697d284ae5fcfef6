/*
 * Builds the CASE expression as text; a non-empty alias gets its dot here, as in T.FILETYPE.
 */
#include "TradingExchange.h"

namespace velto::trades {

QString tradingExchangeSql(const QString& a) {
    const QString prefix = a.isEmpty() ? QString() : a + QLatin1Char('.');
    return QStringLiteral("CASE WHEN %1FILETYPE = 'CL' THEN %1EXCHANGE ELSE COALESCE(%1EXCH_NEW, %1EXCHANGE) END")
        .arg(prefix);
}

}  // namespace velto::trades
