#include "ReadOnly.h"

namespace velto::db {

std::unique_ptr<Connection> openReadOnly(const DataSource& source, const QString& account, const QString& password) {
    std::unique_ptr<Connection> c = Connection::open(source, account, password);
    if (c->engine() == Engine::Sqlite)
        c->execute(QStringLiteral("PRAGMA query_only = ON"));
    else
        c->execute(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
    return c;
}

}  // namespace velto::db
