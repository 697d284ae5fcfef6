#include "NoteDaysLock.h"

#include "platform/db/SessionLock.h"

namespace velto::contracts {

namespace {

QString lockName(const Session& s, const QString& exchange, const QDate& day) {
    return QStringLiteral("notes:%1:%2:%3").arg(s.user, exchange, day.toString(Qt::ISODate));
}

}  // namespace

QString noteDayRefusal(const QString& exchange, const QDate& day) {
    return QStringLiteral("The contract notes of %1 for %2 are being written or mailed on another workstation!")
        .arg(exchange, day.toString(QStringLiteral("dd-MM-yyyy")));
}

std::unique_ptr<NoteDaysLock> NoteDaysLock::tryTake(const Session& s, const QString& exchange, const QDate& from,
                                                    const QDate& to, QString* refusal) {
    std::unique_ptr<NoteDaysLock> lock(new NoteDaysLock);
    // In the days' order, as every run takes them: two runs over
    // overlapping days meet at their first common day.
    for (QDate day = from; day.isValid() && day <= to; day = day.addDays(1)) {
        std::unique_ptr<db::SessionLock> held = db::SessionLock::tryTake(s.db(), lockName(s, exchange, day));
        if (!held) {
            if (refusal)
                *refusal = noteDayRefusal(exchange, day);
            return nullptr;
        }
        lock->held_.push_back(std::move(held));
    }
    return lock;
}

NoteDaysLock::~NoteDaysLock() = default;

}  // namespace velto::contracts
