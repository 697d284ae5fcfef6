/*
 * Builds the table and column statements that are worded alike for both engines, and leaves the
 * parts that differ to virtual methods such as typeSql(), defaultSql(), rowIdSql() and
 * tempSchemaSql(). Column declarations pass through columnSql(), save a row key the engine words
 * itself, and the session's tables are made through createTemp(). The widening questions compare a
 * wanted type with what columnTypes() reports, and change nothing. The methods keep no state: each
 * works on the connection it is given, where its statements run at once.
 */
#include "Dialect.h"

#include "Connection.h"
#include "Identifier.h"

#include <algorithm>
#include <stdexcept>

namespace velto::db {

namespace {

// The session's table `table` of the declared columns; its checked name.
QString createTemp(Connection& c, const QString& table, const QString& declarations) {
    const QString name = sqlIdentifier(table, QStringLiteral("table name"));
    c.execute(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(name, declarations));
    return name;
}

}  // namespace

// The list holds upper-case names, so the wanted one is trimmed and upper-cased before the
// comparison.
bool Dialect::columnExists(Connection& c, const QString& owner, const QString& table, const QString& column) const {
    return columns(c, owner, table).contains(column.trimmed().toUpper());
}

// Empty for a missing table as well as for a missing column, since columnTypes() then lists
// nothing; a caller cannot tell the two apart from this answer.
std::optional<ColumnType> Dialect::columnType(Connection& c, const QString& owner, const QString& table,
                                              const QString& column) const {
    const QString name = column.trimmed().toUpper();
    for (const ColumnDef& def : columnTypes(c, owner, table))
        if (def.name == name)
            return def.type;
    return std::nullopt;
}

bool Dialect::needsWidening(Connection& c, const QString& owner, const QString& table, const ColumnDef& column) const {
    return widenedType(c, owner, table, column).has_value();
}

// Compares types only: the default and NOT NULL of `column` play no part. A text column of 50
// characters asked to hold 20 gives nothing; asked to hold 80, it gives the widened type.
std::optional<ColumnType> Dialect::widenedType(Connection& c, const QString& owner, const QString& table,
                                               const ColumnDef& column) const {
    const auto current = columnType(c, owner, table, column.name);
    // An absent column is an error, because an empty answer would read as "wide enough already".
    if (!current)
        throw DbError(ora::NoSuchColumn,
                      QStringLiteral("column %1 does not exist in %2").arg(column.name, qualified(owner, table)));
    if (holds(*current, column.type))
        return std::nullopt;
    return current->widenedFor(column.type);
}

QString Dialect::columnSql(const ColumnDef& column) const {
    QString sql = sqlIdentifier(column.name, QStringLiteral("column name")) + QLatin1Char(' ') + typeSql(column.type);
    // An empty default writes no clause, whereas the literal NULL is text like any other and does
    // write one.
    if (!column.defaultValue.isEmpty())
        sql += QStringLiteral(" DEFAULT ") + defaultSql(column.defaultValue);
    if (column.notNull)
        sql += QStringLiteral(" NOT NULL");
    return sql;
}

QString Dialect::columnListSql(const QList<ColumnDef>& columns) const {
    QStringList parts;
    for (const auto& column : columns)
        parts << columnSql(column);
    return parts.join(QStringLiteral(", "));
}

// The name is checked before UPPER() is put round it, since the finished expression is no plain
// identifier.
QString Dialect::namesSql(const QStringList& columns, bool caseless) {
    QStringList names;
    for (const auto& column : columns) {
        const QString name = sqlIdentifier(column, QStringLiteral("column name"));
        names << (caseless ? QStringLiteral("UPPER(%1)").arg(name) : name);
    }
    return names.join(QStringLiteral(", "));
}

void Dialect::createTable(Connection& c, const QString& owner, const QString& table, const QList<ColumnDef>& columns,
                          bool withRowId) const {
    // The row identity is declared last, so the caller's columns keep their positions. `columns`
    // must not be empty when it is asked for, or the list would begin with a comma.
    QString list = columnListSql(columns);
    if (withRowId)
        list += QStringLiteral(", ") + rowIdSql();
    c.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualified(owner, table), list));
}

void Dialect::createTempTable(Connection& c, const QString& table, const QList<ColumnDef>& columns,
                              bool withRowId) const {
    QString list = columnListSql(columns);
    if (withRowId)
        list += QStringLiteral(", ") + rowIdSql();
    createTemp(c, table, list);
}

// The name carries the session's schema, so IF EXISTS looks there alone. A table that is not there
// is no error, which lets replaceTempTable() call this on its first run too.
void Dialect::dropTempTable(Connection& c, const QString& table) const {
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1.%2")
                  .arg(tempSchemaSql(), sqlIdentifier(table, QStringLiteral("table name"))));
}

void Dialect::replaceTempTable(Connection& c, const QString& table, const QList<ColumnDef>& columns,
                               bool withRowId) const {
    dropTempTable(c, table);
    createTempTable(c, table, columns, withRowId);
}

void Dialect::ensureIndexedTempTable(Connection& c, const QString& table, const QList<ColumnDef>& columns,
                                     const QString& key) const {
    // An existing table is kept with its rows, and its columns are not compared with `columns`:
    // the caller empties it, and a changed declaration takes effect only in a new session.
    if (tempTableExists(c, table))
        return;
    createTempTable(c, table, columns);
    // The bare name reaches the session's table because it was made just before. `key` goes in as
    // written, since it may list several columns, so it must be text the program writes.
    c.execute(QStringLiteral("CREATE INDEX %1_K ON %1 (%2)").arg(table, key));
}

void Dialect::createKeyedTempTable(Connection& c, const QString& table, const QList<ColumnDef>& columns,
                                   const QString& key) const {
    // The key is matched letter for letter, case included, and a missing one is refused before any
    // statement runs.
    const auto keyed =
        std::find_if(columns.cbegin(), columns.cend(), [&](const ColumnDef& column) { return column.name == key; });
    if (keyed == columns.cend())
        throw std::invalid_argument("the key of a work table must be one of its columns");
    const std::optional<QString> rowKey = rowKeySql(*keyed);
    QStringList declared;
    // A row key declaration takes the place of the key column's whole declaration, so that
    // column's default and NOT NULL from columnSql() are not written.
    for (const ColumnDef& column : columns)
        declared << (rowKey && column.name == key ? *rowKey : columnSql(column));
    const QString name = createTemp(c, table, declared.join(QStringLiteral(", ")));
    // Without a row key the rows are found by an ordinary index: table RUNBAL with key SEQ gets
    // RUNBAL_SEQ_IDX. It is not unique, so distinct numbers remain the caller's duty.
    if (!rowKey)
        c.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                      .arg(sqlIdentifier(table + QLatin1Char('_') + key + QStringLiteral("_IDX"),
                                         QStringLiteral("index name")),
                           name, sqlIdentifier(key, QStringLiteral("column name"))));
}

// Locks are taken strictly in list order. If one fails with an exception, the later ones are not
// tried and the earlier ones stay held until the transaction ends.
void Dialect::lockAll(Connection& c, const QStringList& names) const {
    for (const QString& name : names)
        lock(c, name);
}

// The declaration includes the default and NOT NULL, so on a table that already has rows a NOT
// NULL column needs a default other than NULL, or the engine refuses it.
void Dialect::addColumn(Connection& c, const QString& owner, const QString& table, const ColumnDef& column) const {
    c.execute(QStringLiteral("ALTER TABLE %1 ADD %2").arg(qualified(owner, table), columnSql(column)));
}

void Dialect::dropColumn(Connection& c, const QString& owner, const QString& table, const QString& column) const {
    c.execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                  .arg(qualified(owner, table), sqlIdentifier(column, QStringLiteral("column name"))));
}

void Dialect::renameColumn(Connection& c, const QString& owner, const QString& table, const QString& from,
                           const QString& to) const {
    c.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                  .arg(qualified(owner, table), sqlIdentifier(from, QStringLiteral("column name")),
                       sqlIdentifier(to, QStringLiteral("column name"))));
}

// There is no IF EXISTS here, unlike dropTempTable(): dropping a table that is not there fails.
void Dialect::dropTable(Connection& c, const QString& owner, const QString& table) const {
    c.execute(QStringLiteral("DROP TABLE %1").arg(qualified(owner, table)));
}

}  // namespace velto::db
