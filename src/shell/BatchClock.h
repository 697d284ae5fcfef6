#pragma once

#include <QString>
#include <QTime>

namespace velto::shell {

// Whether the clock, to the second, is at the batch time of the parameter
// table ("18:30:00"; hours may have one digit). A time that reads as no time
// of day ("0" when none is set) is never due.
bool isBatchTime(const QString& batchTime, const QTime& now);

}  // namespace velto::shell
