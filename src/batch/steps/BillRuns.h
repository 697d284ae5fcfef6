#pragma once

#include "StepRun.h"

namespace velto::batch {

// The day's futures and option bills, daily or expiry, and the clients'
// option MTM.
StepOutcome postBills(StepRun& run, StepKind kind);
StepOutcome postOptionMtm(StepRun& run);

// Before a re-run prices the day again: the day's bills that its bill steps
// will post anew are cancelled, since a billed trade keeps the brokerage it
// was billed with. Done, with a note of each kind cancelled, when nothing
// was billed or every cancellation went through; else the cancellation's
// ending, which stops the pricing.
StepOutcome reopenBilledDay(StepRun& run);

}  // namespace velto::batch
