#include "BillScope.h"

#include "common/LikePattern.h"

namespace velto::billing {

SqlCondition billScope(const QDate& tradeDate, const QString& exchange, BillType type, const QString& client) {
    SqlCondition scope{QStringLiteral("BDATE = ? AND EXCHANGE = ? AND BILLNO LIKE ? ESCAPE '\\'"),
                       {tradeDate, exchange, beginsWith(billTypeCode(type))}};
    if (!client.isEmpty()) {
        scope.sql += QStringLiteral(" AND CLIENTID = ?");
        scope.params.add(client);
    }
    return scope;
}

}  // namespace velto::billing
