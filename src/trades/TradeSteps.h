#pragma once

#include "schema/Step.h"

namespace velto::trades {

// The tables and columns the trade import declares: the trade books' columns
// an older company may lack, the fixed work tables of the bulk-load readers,
// the terminal remarks, and the exchange of the active/passive flags.
QList<schema::Step> declaredSteps();

// What the active/passive import needs before its transaction: the exchange
// of the flags, with which one exchange's file replaces that exchange's only.
QList<schema::Step> activePassiveSteps();

}  // namespace velto::trades
