#pragma once

#include <QString>
#include <QTime>

namespace velto::shell {

// Whether the batch time of the parameter table ("18:30:00"; hours may have
// one digit) fell since the previous tick: after `previousTick`, up to and
// including `now`, across midnight too. A window busy through the batch's
// own second still starts it at the next tick. A time that reads as no time
// of day ("0" when none is set) is never due.
bool isBatchDue(const QString& batchTime, const QTime& previousTick, const QTime& now);

}  // namespace velto::shell
