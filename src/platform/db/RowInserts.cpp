/*
 * Splits a flat list of values into multi-row INSERT statements that stay under both engines' bind
 * limits. It opens no transaction of its own, so keeping the chunks together is up to the caller.
 */
#include "RowInserts.h"

#include <stdexcept>

namespace velto::db {

namespace {

// SQLite binds at most 32766 values to a statement, PostgreSQL 65535.
constexpr qsizetype kValuesPerStatement = 30000;

}  // namespace

int insertRows(Connection& c, const QString& head, int columns, const Params& values) {
    const auto& items = values.items();
    // The column test comes first because the modulo would otherwise divide by zero; an empty list
    // passes and runs no statement.
    if (columns < 1 || values.isNamed() || items.size() % std::size_t(columns) != 0)
        throw std::invalid_argument("insertRows takes whole rows of positional values");
    const qsizetype rows = qsizetype(items.size()) / columns;
    // With 7 columns, 30000 / 7 gives 4285 rows, so 10000 rows go as 4285, 4285 and 1430. At least
    // 1 keeps the loop advancing.
    const qsizetype perStatement = std::max<qsizetype>(1, kValuesPerStatement / columns);
    const QString row = QLatin1Char('(') + placeholders(columns) + QLatin1Char(')');
    int statements = 0;
    for (qsizetype first = 0; first < rows; first += perStatement) {
        const qsizetype count = std::min(perStatement, rows - first);
        Params chunk;
        for (qsizetype i = first * columns; i < (first + count) * columns; ++i)
            chunk.add(items[std::size_t(i)].second);
        c.execute(head + QStringLiteral(" VALUES ") + QStringList(count, row).join(QStringLiteral(", ")), chunk);
        ++statements;
    }
    return statements;
}

}  // namespace velto::db
