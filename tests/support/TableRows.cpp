/*
 * Reads, counts and inserts table rows for tests on a connection the caller supplies. Table names
 * and conditions become part of the SQL text as given, while values travel as bound parameters.
 */
#include "TableRows.h"

#include "platform/db/Identifier.h"
#include "platform/db/Values.h"

namespace velto::test {

QStringList rowsOf(db::Connection& c, const QString& sql, const db::Params& params) {
    QStringList out;
    auto q = c.query(sql, params);
    while (q.next()) {
        QStringList cells;
        // A row of 1, NULL and an empty text reads "1|~|", so NULL and empty stay apart.
        for (int i = 0; i < q.columnCount(); ++i)
            cells << (q.isNull(i) ? QStringLiteral("~") : q.text(i));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

qint64 countOf(db::Connection& c, const QString& qualifiedTable, const QString& where, const db::Params& params) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1").arg(qualifiedTable);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return c.scalar(sql, params).toLongLong();
}

void insertRow(db::Connection& c, const QString& qualifiedTable, const ColumnValues& values) {
    QStringList columns;
    db::Params params;
    // Columns and values are gathered in one pass, so each placeholder meets the value of its own
    // column.
    for (const auto& [column, v] : values) {
        columns << db::sqlIdentifier(column, QStringLiteral("column"));
        params.add(v);
    }
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(qualifiedTable, columns.join(QStringLiteral(", ")), db::placeholders(columns.size())),
              params);
}

}  // namespace velto::test
