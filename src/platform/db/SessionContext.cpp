/*
 * Keeps the session's attributes in a map on the connection and has the dialect write them out for
 * the context owners.
 */
#include "Connection.h"

#include "Dialect.h"
#include "Identifier.h"

namespace velto::db {

void Connection::setSessionContext(const QString& name, const QString& value) {
    const QString attribute = checkedIdentifier(name, QStringLiteral("context attribute"));
    dialect_->setSessionContext(*this, attribute, value);
    sessionContext_.insert(attribute, value);
    // Outside a transaction the value just waits in the map.
    if (depth_ > 0)
        writeContext(true);
}

const QStringList& Connection::contextOwners() {
    if (!contextOwners_)
        contextOwners_ = dialect_->sessionContextOwners(*this);
    return *contextOwners_;
}

void Connection::carryContext(bool present) {
    if (sessionContext_.isEmpty())
        return;
    try {
        writeContext(present);
    } catch (...) {
        // The transaction must not go on with the context written for some owners only.
        rollback();
        throw;
    }
}

void Connection::writeContext(bool present) {
    // An empty map stands for no context when `present` is false.
    for (const QString& owner : contextOwners())
        dialect_->writeSessionContext(*this, owner, present ? sessionContext_ : QMap<QString, QString>());
}

}  // namespace velto::db
