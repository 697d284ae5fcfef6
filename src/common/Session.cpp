#include "Session.h"

namespace velto {

db::Connection& Session::db() const {
    if (!con3 || !con3->isOpen())
        throw db::DbError(db::ora::NotConnected, QStringLiteral("not connected to ORACLE"));
    return *con3;
}

QString Session::table(const schema::Table& t) const {
    switch (t.owner) {
        case schema::Owner::Schema:
            return db::qualified(user, t.text());
        case schema::Owner::Ledger:
            return db::qualified(vars.accUser, t.text());
        case schema::Owner::System:
            return db::qualified(QStringLiteral("SYSTEM"), t.text());
        case schema::Owner::Sysadm:
            return db::qualified(QStringLiteral("SYSADM"), t.text());
    }
    return db::qualified(user, t.text());
}

}  // namespace velto
