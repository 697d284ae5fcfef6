#pragma once

#include "FreshDatabase.h"

#include <QHash>
#include <vector>

namespace velto::test {

// The tables of an installation that an older version of the program set up:
// the core tables of this version, except that the position and contract-note
// registers keep their old names (POSITION, COPARTYCONT), the client code may
// be empty, clients carry the activity flag of three exchanges and bills the
// service-tax cess, the SEBI registration number has its old name, and the
// columns of kOlderColumns are as narrow as older versions declared them.
// `tables` adds tables, or replaces a core table's columns.
void createOldSchema(db::Connection& c, const QString& owner, const QHash<QString, QString>& tables = {});

// A column that older versions declared narrower than this one does, with a
// value that fills the older declaration.
struct OlderColumn {
    const char* table;  // as the older version names it
    const char* column;
    const char* declared;
    const char* value;  // as text, as the older column stores it
};
extern const std::vector<OlderColumn> kOlderColumns;

// "TABLE COLUMN TYPE" of every column of an owner, sorted: two schemas with
// the same tables, columns and types compare equal whatever the order in
// which their columns were added.
QStringList schemaOf(db::Connection& c, const QString& owner);

// The engine's own dump of an owner's schema: pg_dump --schema-only of its
// schema, or sqlite3's .schema of its file.
QString schemaDump(const FreshDatabase& database, const QString& owner);

}  // namespace velto::test
