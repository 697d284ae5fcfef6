#pragma once

class QSqlQuery;
class QVariant;
struct sqlite3;
struct sqlite3_stmt;
struct pg_conn;
struct pg_result;

namespace velto::db {

// What Qt's SQL drivers hold behind their interface, found in one place.
// The streaming reads, the bulk loader, the backup and the embedded engine's
// functions and settings work on the driver's own connection and statements,
// which Qt hands out only as a QVariant named by type. Each reading here is
// an assumption about the driver that no compiler checks, so each is pinned
// by a test of its own: a Qt that changes one fails the suite instead of
// reading wrong rows. Each gives nullptr where the driver hands out nothing
// of the kind (another driver, a closed connection, a statement let go).

// The embedded engine's connection under the driver's handle ("sqlite3*").
sqlite3* sqliteConnection(const QVariant& driverHandle);
// The statement of an embedded database's query ("sqlite3_stmt*"): after the
// query has run, the driver has stepped it once, onto the first row when
// there is one, and leaves it there until the query is asked for more.
sqlite3_stmt* sqliteStatement(const QSqlQuery& query);

// A server's connection under the driver's handle ("pg_conn*", the struct
// behind libpq's PGconn).
pg_conn* postgresConnection(const QVariant& driverHandle);
// The result a server's query holds ("pg_result*", the struct behind
// PGresult): a forward-only query holds its current row alone, as row 0 of a
// result taken in single-row mode; any other holds every row, each at its
// position.
const pg_result* postgresResult(const QSqlQuery& query);

}  // namespace velto::db
