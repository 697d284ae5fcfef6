/*
 * Decides from two clock readings whether the batch time lies between them.
 */
#include "BatchClock.h"

namespace velto::shell {

bool isBatchDue(const QString& batchTime, const QTime& previousTick, const QTime& now) {
    const QTime due = QTime::fromString(batchTime.trimmed(), QStringLiteral("H:m:s"));
    if (!due.isValid() || !previousTick.isValid() || !now.isValid())
        return false;
    // The open left end keeps a batch due exactly at the previous tick from starting twice.
    if (previousTick <= now)
        return previousTick < due && due <= now;
    // Ticks 23:59:59 and 00:00:01 with a due time of 00:00:00 pass by the second test.
    return previousTick < due || due <= now;  // the day turned between the ticks
}

}  // namespace velto::shell
