/*
 * Turns an absent row or a NULL column into a thrown DbError, so callers can use the result
 * without checking it; requireText names the offending column.
 */
#include "RequiredValue.h"

namespace velto {

db::Row requireRow(db::Connection& c, const QString& sql, const db::Params& params) {
    auto row = c.queryRow(sql, params);
    if (!row)
        throw db::DbError(db::ora::NoDataFound, QStringLiteral("no data found"), sql);
    return *row;
}

QString requireText(const db::Row& row, int column) {
    if (row.isNull(column))
        throw db::DbError(db::ora::NullFetched,
                          QStringLiteral("fetched column value is NULL: %1").arg(row.columnName(column)));
    return row.text(column);
}

}  // namespace velto
