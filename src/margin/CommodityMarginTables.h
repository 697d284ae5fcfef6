#pragma once

#include "schema/Tables.h"

namespace velto::margin {

// The commodity desk's margin tables, declared with the margin steps.
// NCDEX's daily margin percentages per contract and day.
inline constexpr schema::Table kDlymgn{"DLYMGN"};
// MCX's margin percentages per contract, one set for every day.
inline constexpr schema::Table kDlymgnMcx{"DLYMGNMCX"};
// The commodity daily margins, in CUMARGIN's layout; the daily margin
// report takes the previous margin day from it.
inline constexpr schema::Table kComargin{"COMARGIN"};

}  // namespace velto::margin
