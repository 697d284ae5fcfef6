#pragma once

#include "schema/Tables.h"

namespace velto::trades {

// The commodity exchanges' open positions of a day, declared with the trade steps.
inline constexpr schema::Table kPosOpn{"POS_OPN"};

}  // namespace velto::trades
