#pragma once

#include <QString>

namespace velto::db {

// Owner, table, column and link names are spliced into SQL text; they come
// from files and tables, so each is checked before use. A name is accepted
// when, upper-cased and trimmed, it matches ^[A-Z][A-Z0-9_$#]*$; anything else
// throws IdentifierError with a message naming what was refused.
QString checkedIdentifier(const QString& name, const QString& what = QStringLiteral("name"));

// A checked identifier that may name a schema owner: besides what
// checkedIdentifier refuses, the names the engines keep for themselves (MAIN
// and TEMP of an embedded database, INFORMATION_SCHEMA and PG_... of a
// server), under which a company's tables would land somewhere else or nowhere.
QString checkedOwner(const QString& name);

// The SQL spelling of a checked identifier. Plain names stay bare, so that both
// engines fold them alike; names with "$" or "#" and reserved words are quoted
// in lower case, the form PostgreSQL folds bare names to and SQLite compares
// without case.
QString sqlIdentifier(const QString& name, const QString& what = QStringLiteral("name"));

// "OWNER.TABLE" with both parts checked: the one way table names reach SQL.
QString qualified(const QString& owner, const QString& table);

// A checked name (an identifier, or OWNER.NAME as qualified() writes it) as an
// SQL text literal, for statement text that cannot take bound values: the
// bodies of triggers and functions and the arguments of a trigger. Anything
// but such a name throws IdentifierError.
QString nameLiteral(const QString& name);

}  // namespace velto::db
