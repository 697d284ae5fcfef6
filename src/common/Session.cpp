/*
 * Gives callers the open connection, or an error, and turns catalogue tables into qualified names
 * under the owner this session uses for them.
 */
#include "Session.h"

namespace velto {

db::Connection& Session::db() const {
    if (!con3 || !con3->isOpen())
        throw db::DbError::notConnected();
    return *con3;
}

QString Session::owner(const schema::Table& t) const {
    switch (t.owner) {
    case schema::Owner::Schema:
        return user;
    case schema::Owner::Ledger:
        return vars.accUser;
    case schema::Owner::System:
        return QStringLiteral("SYSTEM");
    case schema::Owner::Sysadm:
        return QStringLiteral("SYSADM");
    }
    // Reached only by a value outside the listed owners.
    return user;
}

QString Session::table(const schema::Table& t) const { return db::qualified(owner(t), t.text()); }

}  // namespace velto
