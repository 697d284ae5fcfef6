/*
 * Asks the source for its distinct contracts and turns each into one WHEN of a CASE, so the names
 * come from masters::contractName and not from SQL.
 */
#include "ContractNameSql.h"

#include "masters/ContractName.h"

namespace velto::billing {

std::pair<QString, db::Params> contractNameSql(Session& s, const QString& source, const db::Params& sourceParams) {
    db::Query q = s.db().query(
        QStringLiteral("SELECT DISTINCT g.INSTRUMENT_TYPE, g.SYMBOL, g.EXPIRYDATE FROM (%1) g").arg(source),
        sourceParams);
    QString sql = QStringLiteral("CASE");
    db::Params params;
    while (q.next()) {
        sql += QStringLiteral(" WHEN g.INSTRUMENT_TYPE = ? AND g.SYMBOL = ? AND g.EXPIRYDATE = ? THEN ?");
        // Four values for the four marks of the WHEN, in its order; three contracts give twelve.
        params.add(q.text(0)).add(q.text(1)).add(q.date(2)).add(masters::contractName(q.text(0), q.text(1), q.date(2)));
    }
    return {sql + QStringLiteral(" END"), params};
}

}  // namespace velto::billing
