/*
 * Draws sequence numbers and takes named locks through the dialect, while the connection itself
 * remembers the last value drawn from a sequence and checks that a transaction is open.
 */
#include "Connection.h"

#include "Dialect.h"
#include "Identifier.h"

namespace velto::db {

qint64 Connection::nextVal(const QString& owner, const QString& sequence) {
    const qint64 value = dialect_->nextVal(*this, owner, sequence);
    // Stored only once the dialect has answered, so a draw that throws leaves the earlier current
    // value.
    currentValues_.insert(qualified(owner, sequence), value);
    return value;
}

qint64 Connection::currVal(const QString& owner, const QString& sequence) const {
    // The key must be built as in nextVal; the database is not asked here.
    const QString key = qualified(owner, sequence);
    auto it = currentValues_.find(key);
    if (it == currentValues_.end())
        throw DbError(QStringLiteral("ORA-08002"),
                      QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(key));
    return *it;
}

QDateTime Connection::serverNow() { return dialect_->serverNow(*this); }

void Connection::lock(const QString& name) {
    // Checked before the dialect, so the rule holds on SQLite too, where its lock does nothing.
    if (depth_ == 0)
        throw DbError(ora::Other, QStringLiteral("a lock is held only inside a transaction"));
    dialect_->lock(*this, name);
}

void Connection::lockAll(const QStringList& names) {
    if (depth_ == 0)
        throw DbError(ora::Other, QStringLiteral("a lock is held only inside a transaction"));
    dialect_->lockAll(*this, names);
}

}  // namespace velto::db
