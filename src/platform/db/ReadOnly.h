#pragma once

#include "Connection.h"

#include <QSet>
#include <memory>
#include <optional>

struct sqlite3;
struct pg_conn;

namespace velto::db {

struct ProgramRead;

// A connection of its own for statements the user types (the query
// builder), on which nothing can be written whatever the statement does: an
// embedded company is read with SQLite's query_only, which holds for every
// owner file attached to the connection then or later; a server's session
// starts every transaction read-only. Run each statement inside a
// ConfinedReads as well.
std::unique_ptr<Connection> openReadOnly(const DataSource& source, const QString& account, const QString& password);

// The tables a typed statement may read: some of one owner's, each whole but
// for its hidden columns.
struct ReadableTables {
    QString owner;
    QStringList tables;
    // Columns of those tables that no statement reads ("TABLE.COLUMN").
    QStringList hiddenColumns;
};

// The role a server's typed statements run under for `owner`: granted the
// owner's readable tables alone, a member of no other role, and the log-on
// of no session, so that no session of it can be signalled or ended by a
// statement that takes it.
QString queryRole(const QString& owner);
// The `number`th (from 1) of the accounts the query builder logs on as for
// `owner`, one per window open at a time: a member of the query role alone,
// without inheriting its grants, it reads through ConfinedReads' SET ROLE
// only. A statement that sets its role back finds no grant at all, and no
// two of them, nor the query role, may signal each other's sessions.
QString queryLogOnRole(const QString& owner, int number);
bool queryRoleExists(Connection& c, const QString& owner);
// Makes the query role of `owner` where it is missing, a role that may not
// log on and is a member of no other, or takes away every right and
// membership it has beyond that where it is there (earlier versions let it
// log on, with a password); makes queryLogOnRole 1 .. passwords.size() the
// same way, each with the right to log on with its password and the
// membership of the query role, and no other. For an account that may make
// roles (an administrator's), in one transaction; the passwords reach the
// server only as their SCRAM verifiers, never in clear.
void setQueryLogOns(Connection& administrative, const QString& owner, const QStringList& passwords);
// Whether the roles setQueryLogOns makes for `owner`, `logOns` of them, are
// there with those rights and memberships alone (the passwords aside).
bool queryLogOnsInPlace(Connection& c, const QString& owner, int logOns);
// Grants the query role of `readable.owner` those tables alone (a table that
// left the list loses its grant), a table with hidden columns by its other
// columns. Only for a server whose role is there; the owner of the tables
// grants them.
void grantQueryRole(Connection& c, const ReadableTables& readable);
// Whether the role is there and may read exactly `readable` of the owner: the
// tables, and of a table with hidden columns every other column and no more.
bool queryRoleGranted(Connection& c, const ReadableTables& readable);
// The columns of `table` a typed statement reads: all but its hidden ones.
QStringList readableColumns(Connection& c, const ReadableTables& readable, const QString& table);

// While it lives, the statements run on the read-only connection `c` see one
// snapshot of the database, as ReadSnapshot does, and read `readable` alone,
// whatever their text says; the engine decides by what it would read and
// call. On an embedded company the statement's program and an authorizer
// refuse, as a statement is prepared, every other table (another owner's,
// the temporary schema's, the dictionary's, a table function), every hidden
// column, every pragma and attach. On a server
// the connection is a log-on of the owner's query role (its grants are the
// guard, a hidden column left out of them: a statement may set the role
// back, but to a log-on that inherits none); the transaction runs under that
// role and is rolled back at the end; every advisory lock the session took
// is let go after it, so that nothing a statement did outlives it.
class ConfinedReads {
public:
    ConfinedReads(Connection& c, const ReadableTables& readable, const QStringList& owners);
    ~ConfinedReads();
    ConfinedReads(const ConfinedReads&) = delete;
    ConfinedReads& operator=(const ConfinedReads&) = delete;

    // The rows of the typed `statement`, judged first: on an embedded
    // company by the program the engine compiled for it (see ProgramReads),
    // every table, index and column it would read; a read past `readable`
    // fails as the authorizer's refusal does, and refused() names it.
    Query query(const QString& statement);

    // What the engine refused the statement that failed with `error`, named
    // ("USERFILE", "BRANCHMST.PASSWORD"); empty when it refused nothing.
    QString refused(const DbError& error) const;

    struct Guard;  // what the embedded engine's authorizer reads

private:
    ::sqlite3* embedded() const;
    std::optional<ProgramRead> judged(const QString& statement);
    // The server's own connection under `c`, which the making of the
    // builder's log-ons asks for their passwords' verifiers.
    friend void setQueryLogOns(Connection& administrative, const QString& owner, const QStringList& passwords);
    static ::pg_conn* server(Connection& c);
    // A typed statement's time limit is set on the driver's connection too.
    friend class StatementLimit;
    QVariant driverHandle() const { return c_.driverHandle(); }

    Connection& c_;
    std::optional<ReadSnapshot> snapshot_;
    std::unique_ptr<Guard> guard_;
};

}  // namespace velto::db
