#pragma once

#include "common/Session.h"

namespace velto::masters {

// Whether GST is charged on a charge head of an exchange's bills (TAX_DETAIL).

// The charge heads, in the order they are offered.
QStringList taxTypes();
// "Y" or "N": no row or an empty flag reads "N".
QString gstFlag(const Session& s, const QString& exchange, const QString& taxType);
// One row per exchange and charge head.
void saveGstFlag(const Session& s, const QString& exchange, const QString& taxType, const QString& flag);

}  // namespace velto::masters
