/*
 * Builds the lock's name from user, exchange, ISO day and kind, so runs that differ in one of
 * these do not block each other; the refusal is filled only when the lock is not obtained.
 */
#include "DispatchLock.h"

namespace velto {

DispatchLock takeDispatchLock(const Session& s, const QString& exchange, const QDate& day, const QString& kind) {
    DispatchLock lock;
    lock.held = db::SessionLock::tryTake(
        s.db(), QStringLiteral("mail:%1:%2:%3:%4").arg(s.user, exchange, day.toString(Qt::ISODate), kind));
    if (!lock.held)
        lock.refusal = QStringLiteral("Mail of %1 of %2 for %3 is in progress on another workstation!")
                           .arg(kind, exchange, day.toString(QStringLiteral("dd-MM-yyyy")));
    return lock;
}

}  // namespace velto
