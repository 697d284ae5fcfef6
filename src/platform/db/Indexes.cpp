/*
 * Reads a table's indexes from the engine's catalogue and rebuilds one by name. The listing query
 * differs by engine but gives the same four columns in the same order, so one loop gathers its
 * rows, one per key column, into one entry per index. That loop relies on the rows of an index
 * arriving together, which the query's ordering provides.
 */
#include "Indexes.h"

#include "Dialect.h"
#include "Identifier.h"

namespace velto::db {

namespace {

// Each row: index name, unique, backs a key, one key column; by index, then key position.
QString listingSql(Engine engine) {
    if (engine == Engine::Sqlite)
        // origin: "c" made by CREATE INDEX, "u" a UNIQUE constraint, "pk" the primary key.
        return QStringLiteral(
            "SELECT upper(il.name), il.\"unique\", CASE WHEN il.origin = 'c' THEN 0 ELSE 1 END, "
            "upper(ii.name) FROM pragma_index_list(?, ?) il "
            "LEFT JOIN pragma_index_info(il.name, ?) ii ORDER BY 1, ii.seqno");
    return QStringLiteral(
        "SELECT upper(i.relname), x.indisunique, x.indisprimary OR EXISTS (SELECT 1 FROM pg_catalog.pg_constraint k "
        "WHERE k.conindid = x.indexrelid), upper(pg_catalog.pg_get_indexdef(x.indexrelid, p.position, true)) "
        "FROM pg_catalog.pg_index x JOIN pg_catalog.pg_class t ON t.oid = x.indrelid "
        "JOIN pg_catalog.pg_namespace n ON n.oid = t.relnamespace JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid "
        "CROSS JOIN LATERAL generate_series(1, x.indnkeyatts) AS p(position) "
        "WHERE upper(n.nspname) = ? AND upper(t.relname) = ? ORDER BY 1, p.position");
}

}  // namespace

QList<IndexDef> indexesOf(Connection& c, const QString& owner, const QString& table) {
    const QString ownerName = checkedIdentifier(owner, QStringLiteral("owner"));
    const QString tableName = checkedIdentifier(table, QStringLiteral("table"));
    QList<IndexDef> list;
    if (!c.dialect().ownerExists(c, ownerName))
        return list;
    const Params params =
        c.engine() == Engine::Sqlite ? Params{tableName, ownerName, ownerName} : Params{ownerName, tableName};
    for (Query q = c.query(listingSql(c.engine()), params); q.next();) {
        // A new name starts a new entry: rows (IX1, A), (IX1, B), (IX2, C) give IX1 with A and B,
        // then IX2 with C.
        if (list.isEmpty() || list.last().name != q.text(0))
            list.append({q.text(0), {}, q.value(1).toBool(), q.value(2).toBool()});
        // SQLite gives a null name for a key part that is an expression.
        if (!q.isNull(3))
            list.last().columns << q.text(3);
    }
    return list;
}

void rebuildIndex(Connection& c, const QString& owner, const QString& index) {
    c.execute((c.engine() == Engine::Sqlite ? QStringLiteral("REINDEX %1") : QStringLiteral("REINDEX INDEX %1"))
                  .arg(qualified(owner, index)));
}

}  // namespace velto::db
