#pragma once

#include <QString>

namespace velto::db {

enum class Engine { Sqlite, Postgres };

// Where a company database lives: the "Database" field of a dblist.dbl row.
//   sqlite:<folder>                  an embedded company: one file per owner in the folder;
//                                    a relative folder is taken from the application folder
//   postgresql://[host][:port]/db    a PostgreSQL server (also postgres://); a socket folder
//                                    may be given as ?host=/run/postgresql
//   postgres:<db>                    shorthand for a database on the local socket
//   (empty)                          the PostgreSQL client's default data source
struct DataSource {
    Engine engine = Engine::Sqlite;
    QString text;        // as written, for the status bar and logs
    QString folder;      // SQLite: absolute folder of the owner files
    QString host;        // PostgreSQL: host name or socket folder; empty for libpq's default
    int port = -1;
    QString database;    // PostgreSQL database name
    QString options;     // PostgreSQL connect options other than the above, "key=value;..."

    // Throws DbError(ORA-12154) when the text names no engine we know.
    static DataSource parse(const QString& text, const QString& applicationFolder);
};

}  // namespace velto::db
