/*
 * Fills columns of already staged rows from master tables, one UPDATE per call over the rows of a
 * scope. Parameters are bound by position, so each list must follow the order of the question
 * marks in its statement.
 */
#include "ReverseCodes.h"

namespace velto::trades {

void fillFromMaster(const Session& s, const TradeScope& scope, const MasterLookup& m) {
    db::Connection& c = s.db();
    // Stays empty without byExchange, as matching then writes no question mark.
    const db::Params exchange = m.byExchange ? db::Params{scope.exchange} : db::Params{};
    const auto matching = [&](const QString& row) {
        return QStringLiteral("FROM %1 R WHERE R.%2 = %3.%4%5%6")
            .arg(m.source, m.key, row, m.stagedKey, m.byExchange ? QStringLiteral(" AND R.EXCHANGE = ?") : QString(),
                 m.sourceWhere.isEmpty() ? QString() : QStringLiteral(" AND ") + m.sourceWhere);
    };
    const auto only = [&](const QString& row) {
        return m.only.isEmpty() ? QString()
                                : QStringLiteral(" AND ") + QString(m.only).replace(QStringLiteral("{T}"), row);
    };
    // Finds the lowest staged key with several master rows; NULL means there is none and the
    // update may run.
    const QVariant twice = c.scalar(QStringLiteral("SELECT MIN(T.%1) FROM %2 T WHERE %3%4 AND (SELECT COUNT(*) %5) > 1")
                                        .arg(m.stagedKey, scope.sql(s), scope.where(QStringLiteral("T")),
                                             only(QStringLiteral("T")), matching(QStringLiteral("T"))),
                                    joined({scope.params(), m.onlyParams, exchange}));
    if (!twice.isNull())
        throw db::DbError(
            db::ora::SubqueryManyRows,
            QStringLiteral("single-row subquery returns more than one row (%1 of %2)").arg(m.target, twice.toString()));
    const QString self = scope.sql(s);
    // The exchange comes first here because the subquery stands before the WHERE. A row without a
    // match is set to NULL.
    c.execute(QStringLiteral("UPDATE %1 SET %2 = (SELECT MIN(R.%3) %4) WHERE %5%6")
                  .arg(self, m.target, m.value, matching(self), scope.where(), only(self)),
              joined({exchange, scope.params(), m.onlyParams}));
}

// Does not refuse double rows as fillFromMaster does: MIN picks one.
void reverseCodesByClient(const Session& s, const TradeScope& scope, const QString& exchange) {
    s.db().execute(QStringLiteral("UPDATE %1 SET REVERSECODE = (SELECT MIN(B.BROKERCODE) FROM %2 B WHERE "
                                  "B.EXCHANGE = ? AND B.BRANCHCODE = %1.ORGCLIENTID) WHERE %3")
                       .arg(scope.sql(s), s.table(tables::CUBRANCHFILE), scope.where()),
                   joined({{exchange}, scope.params()}));
}

}  // namespace velto::trades
