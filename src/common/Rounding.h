#pragma once

// Rounding of amounts: the algorithm lives with the database layer, which
// rounds alike in SQL (Dialect::roundSql); every subsystem includes it from here.
#include "platform/numbers/Decimal.h"
