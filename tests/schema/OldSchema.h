#pragma once

#include "TestDatabase.h"

#include <QHash>

namespace velto::test {

// The tables of an installation that an older version of the program set up:
// the core tables of this version, except that the position and contract-note
// registers keep their old names (POSITION, COPARTYCONT), the client code may
// be empty, clients carry the activity flag of three exchanges and bills the
// service-tax cess. `tables` adds tables, or replaces a core table's columns.
void createOldSchema(db::Connection& c, const QString& owner, const QHash<QString, QString>& tables = {});

// "TABLE COLUMN TYPE" of every column of an owner, sorted: two schemas with
// the same tables, columns and types compare equal whatever the order in
// which their columns were added.
QStringList schemaOf(db::Connection& c, const QString& owner);

// The engine's own dump of an owner's schema: pg_dump --schema-only of its
// schema, or sqlite3's .schema of its file.
QString schemaDump(const TestDatabase& database, const QString& owner);

}  // namespace velto::test
