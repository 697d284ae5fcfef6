#pragma once

#include <QString>

namespace velto::db {

enum class Engine { Sqlite, Postgres };

// Where a company database lives: the "Database" field of a dblist.dbl row.
//   sqlite:<folder>                  an embedded company: one file per owner in the folder;
//                                    a relative folder is taken from the application folder
//   postgresql://[host][:port]/db    a PostgreSQL server (also postgres://); a socket folder
//                                    may be given as ?host=/run/postgresql
//   postgres:<db>                    a database on the local socket (kDefaultSocketFolder)
//   (empty)                          the PostgreSQL client's default data source
// The query part of a server's address takes only host, port, dbname,
// sslmode, sslrootcert and connect_timeout; anything else (an account or a
// password among them) is refused by name.
struct DataSource {
    Engine engine = Engine::Sqlite;
    QString text;    // as written, for the status bar and logs
    QString folder;  // SQLite: absolute folder of the owner files
    QString host;    // PostgreSQL: host name or socket folder; empty for libpq's default
    int port = -1;
    QString database;         // PostgreSQL database name
    QString sslMode;          // libpq's sslmode; empty: verify-full over TCP, nothing on a socket
    QString sslRootCert;      // the CA file that verifies the server
    int connectTimeout = 10;  // seconds
    // PostgreSQL: the session resolves every name in the server's catalog
    // alone (search_path pg_catalog, then pg_temp), from its first statement
    // on: for the administrative account, whose statements must reach no
    // function, operator or view that another role made. Never from the text.
    bool catalogOnly = false;

    // Throws DbError(ORA-12154) when the text names no engine we know, or a
    // query key or value that is not allowed.
    static DataSource parse(const QString& text, const QString& applicationFolder);

    // Over TCP (a host name or address, not a socket folder): the server must
    // then prove itself and the connection be encrypted.
    bool overTcp() const;
    // The sslmode the connection asks for: sslMode, else verify-full over TCP.
    QString effectiveSslMode() const;
    // Whether both name the same database: the same company folder, or the
    // same server (host, port 5432 when none is given) and database.
    bool sameDatabase(const DataSource& other) const;

    // Whether `mode` asks at least as much of the server as `floor`.
    static bool atLeast(const QString& mode, const QString& floor);
};

// Where the PostgreSQL client of this system looks for the local server.
inline constexpr const char* kDefaultSocketFolder = "/var/run/postgresql";

}  // namespace velto::db
