#pragma once

#include "Connection.h"

#include <QList>
#include <QStringList>

namespace velto::db {

// An index of a table, as the engine's dictionary holds it.
struct IndexDef {
    QString name;         // upper case
    QStringList columns;  // in key order, upper case; an expression as the engine writes it
    bool unique = false;
    // It enforces a primary key or a unique constraint (a ROW_ID key, say),
    // so it goes only with its constraint: DROP INDEX is refused.
    bool backsKey = false;
};

// The indexes of `owner`.`table`, by name; none when either is missing.
QList<IndexDef> indexesOf(Connection& c, const QString& owner, const QString& table);
// Builds the index `owner`.`index` afresh from its table's rows, keeping its
// name, definition and any key it backs.
void rebuildIndex(Connection& c, const QString& owner, const QString& index);

}  // namespace velto::db
