#pragma once

#include "Connection.h"

#include <QSet>
#include <memory>
#include <optional>

struct sqlite3;

namespace velto::db {

// A connection of its own for statements the user types (the query
// builder), on which nothing can be written whatever the statement does: an
// embedded company is read with SQLite's query_only, which holds for every
// owner file attached to the connection then or later; a server's session
// starts every transaction read-only. Run each statement inside a
// ConfinedReads as well.
std::unique_ptr<Connection> openReadOnly(const DataSource& source, const QString& account, const QString& password);

// The tables a typed statement may read: some of one owner's.
struct ReadableTables {
    QString owner;
    QStringList tables;
};

// The role a server's typed statements run under for `owner`: granted the
// owner's readable tables alone, it reaches no other owner's schema and may
// not signal or end another session.
QString queryRole(const QString& owner);
// Makes the query role of `readable.owner` where it is missing and grants
// it those tables alone (a table that left the list loses its grant). Only
// for a server; the account needs the right to make roles.
void grantQueryRole(Connection& c, const ReadableTables& readable);
// Whether the role is there, the account may take it, and it may read
// exactly `readable.tables` of the owner.
bool queryRoleGranted(Connection& c, const ReadableTables& readable);
// Whether the account may make the role (superuser or CREATEROLE).
bool mayMakeRoles(Connection& c);

// While it lives, the statements run on the read-only connection `c` see one
// snapshot of the database, as ReadSnapshot does, and read `readable` alone,
// whatever their text says; the engine decides by what it would read and
// call. On an embedded company an authorizer refuses, as a statement is
// prepared, every other table (another owner's, the temporary schema's, the
// dictionary's), every pragma and attach. On a server the transaction runs
// under the owner's query role and is rolled back at the end; every advisory
// lock the session took is let go after it, so that nothing a statement did
// outlives it.
class ConfinedReads {
public:
    ConfinedReads(Connection& c, const ReadableTables& readable, const QStringList& owners);
    ~ConfinedReads();
    ConfinedReads(const ConfinedReads&) = delete;
    ConfinedReads& operator=(const ConfinedReads&) = delete;

    // What the engine refused the statement, named ("USERFILE"); empty when
    // it refused nothing.
    QString refused() const;

    struct Guard;  // what the embedded engine's authorizer reads

private:
    ::sqlite3* embedded() const;
    // A typed statement's time limit is set on the driver's connection too.
    friend class StatementLimit;
    QVariant driverHandle() const { return c_.driverHandle(); }

    Connection& c_;
    std::optional<ReadSnapshot> snapshot_;
    std::unique_ptr<Guard> guard_;
};

}  // namespace velto::db
