/*
 * Collects the declared lengths of the Varchar and Char columns of a table of s.user; columns
 * without a positive length are left out, so a missing name means no known limit.
 */
#include "ColumnWidths.h"

#include "platform/db/Dialect.h"

namespace velto {

QHash<QString, int> textColumnWidths(const Session& s, const QString& table) {
    QHash<QString, int> widths;
    db::Connection& c = s.db();
    for (const db::ColumnDef& column : c.dialect().columnTypes(c, s.user, table)) {
        const auto kind = column.type.kind;
        if ((kind == db::ColumnType::Kind::Varchar || kind == db::ColumnType::Kind::Char) && column.type.length > 0)
            widths.insert(column.name, column.type.length);
    }
    return widths;
}

}  // namespace velto
