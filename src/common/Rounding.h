#pragma once

// Rounding of amounts: the algorithm lives with the database layer, which
// rounds alike in SQL (Dialect::roundSql); every subsystem includes it from here.
#include "platform/numbers/Decimal.h"

#include <QtGlobal>
#include <cmath>

namespace velto {

// The ceiling of `x`'s decimal value as a 32-bit integer (12.01 -> 13,
// 12 -> 12, -1.5 -> -1). A ceiling outside the 32-bit range throws
// std::overflow_error, as the database's conversion did.
qint32 GetCeil(double x);

// An amount in whole paise, rounded half away from zero as the books round
// it: how the postings compare their debits and credits.
inline qint64 paise(double amount) { return std::llround(roundDecimal(amount, 2) * 100); }

}  // namespace velto
