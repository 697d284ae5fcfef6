/*
 * Cuts the text after adding the prefix, which therefore counts towards the width.
 */
#include "DispatchLog.h"

namespace velto {

QString notSentStatus(const QString& why) { return (QStringLiteral("NOT SENT: ") + why).left(kDispatchStatusWidth); }

}  // namespace velto
