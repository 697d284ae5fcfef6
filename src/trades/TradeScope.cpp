#include "TradeScope.h"

#include "platform/db/Identifier.h"

namespace velto::trades {

QString TradeScope::sql(const Session& s) const { return db::qualified(s.user, table); }

QString TradeScope::where(const QString& a) const {
    const QString p = a.isEmpty() ? QString() : a + QLatin1Char('.');
    return QStringLiteral("%1IMP_FLAG IS NULL AND %1TRADE_DATE = ? AND %1EXCHANGE = ?").arg(p);
}

}  // namespace velto::trades
