#include "Session.h"

namespace velto {

db::Connection& Session::db() const {
    if (!con3 || !con3->isOpen())
        throw db::DbError(db::ora::NotConnected, QStringLiteral("not connected to ORACLE"));
    return *con3;
}

}  // namespace velto
