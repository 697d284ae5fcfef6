#include "ReverseCodes.h"

namespace velto::trades {

void setReverseCodes(const Session& s, const TradeScope& scope, const QString& source, const QString& code,
                     const QString& reverse) {
    db::Connection& c = s.db();
    const auto matching = [&](const QString& row) {
        return QStringLiteral("FROM %1 R WHERE R.%2 = %3.ORGCLIENTID AND R.EXCHANGE = ?").arg(source, code, row);
    };
    const QVariant twice =
        c.scalar(QStringLiteral("SELECT MIN(T.ORGCLIENTID) FROM %1 T WHERE %2 AND (SELECT COUNT(*) %3) > 1")
                     .arg(scope.sql(s), scope.where(QStringLiteral("T")), matching(QStringLiteral("T"))),
                 joined({scope.params(), {scope.exchange}}));
    if (!twice.isNull())
        throw db::DbError(
            db::ora::SubqueryManyRows,
            QStringLiteral("single-row subquery returns more than one row (reverse code of %1)").arg(twice.toString()));
    c.execute(QStringLiteral("UPDATE %1 SET REVERSECODE = (SELECT MIN(R.%2) %3) WHERE %4")
                  .arg(scope.sql(s), reverse, matching(scope.sql(s)), scope.where()),
              joined({{scope.exchange}, scope.params()}));
}

}  // namespace velto::trades
