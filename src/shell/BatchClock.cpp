#include "BatchClock.h"

namespace velto::shell {

bool isBatchTime(const QString& batchTime, const QTime& now) {
    const QTime due = QTime::fromString(batchTime.trimmed(), QStringLiteral("H:m:s"));
    return due.isValid() && due.hour() == now.hour() && due.minute() == now.minute() && due.second() == now.second();
}

}  // namespace velto::shell
