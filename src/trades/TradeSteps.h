#pragma once

#include "schema/Step.h"

namespace velto::trades {

// The tables and columns the trade import declares: the trade books' columns
// an older company may lack, the fixed work tables of the bulk-load readers,
// the terminal remarks, and the exchange of the active/passive flags.
QList<schema::Step> declaredSteps();

}  // namespace velto::trades
