#pragma once

#include "platform/db/Dialect.h"

namespace velto {

// The sum over a group's rows of `term`, a product of figures (a quantity
// times a price times a multiplier), each term taken to its decimal value
// (to the millionth) before it is added, as the ledger adds whole paise: an
// embedded company multiplies doubles, and a product's binary error summed
// over a group (50344.99999999988 for 50345) would take the figure to other
// places than a server's exact sum does. `term` is SQL text built from checked names.
QString decimalSumSql(const db::Dialect& d, const QString& term);

}  // namespace velto
