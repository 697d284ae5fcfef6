#pragma once

#include "Connection.h"

#include <QStringList>

namespace velto::db {

// What a server's role holds beyond logging on and owning what it made:
// the right to make roles (CREATEROLE) and memberships of the server's
// predefined roles (pg_execute_server_program, pg_read_server_files, ...).
// Earlier versions asked for CREATEROLE on the program's own account, and
// on PostgreSQL 15 a role with it may grant itself any of those roles, so
// either is as much as running programs as the server's own account.
struct RightsBeyondLogOn {
    QString role;
    bool createRole = false;
    QStringList predefinedRoles;  // sorted

    bool any() const { return createRole || !predefinedRoles.isEmpty(); }
    // "CREATEROLE, pg_execute_server_program"
    QString names() const;
};

// What the session's own account (its current_user) holds so; nothing on an
// embedded company.
RightsBeyondLogOn rightsBeyondLogOn(Connection& c);

// Takes from `role` the right to make roles and every membership of a
// predefined role, with the administrative account's connection (see
// shell::administrativeLogOn): catalog reads and role statements alone, in
// one transaction. What it took, as rightsBeyondLogOn names it.
RightsBeyondLogOn takeRightsBeyondLogOn(Connection& administrative, const QString& role);

// `role` as a server's statement names it: quoted, so that a role named by
// the catalog in any case or with any sign stays one name.
QString quotedRole(const QString& role);

// Takes from PUBLIC, on the functions of `schema` and on every function the
// session's account makes from now on, the right to execute them: a role
// that may read a company's tables (the query builder's) runs none of the
// company's functions, a SECURITY DEFINER one least of all, unless granted.
// The account owns its functions and keeps the right. For the owner of
// `schema`'s functions.
void closeFunctionsToPublic(Connection& c, const QString& schema);
// Whether PUBLIC may execute a function of `schema`, or a function the
// session's account makes from now on. A function granted to a role by
// name stays that role's.
bool functionsOpenToPublic(Connection& c, const QString& schema);

// The time limit a server keeps for `role` (ALTER ROLE ... SET
// statement_timeout), the session's log-on role where empty, in
// milliseconds; 0 for none.
qint64 roleStatementTimeout(Connection& c, const QString& role = {});
// Sets it on `role` (the administrative account's connection).
void setRoleStatementTimeout(Connection& administrative, const QString& role, qint64 milliseconds);

}  // namespace velto::db
