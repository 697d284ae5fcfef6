#pragma once

#include "StepRun.h"

namespace velto::batch {

// The day's futures and option bills, daily or expiry, and the clients'
// option MTM.
StepOutcome postBills(StepRun& run, StepKind kind);
StepOutcome postOptionMtm(StepRun& run);

}  // namespace velto::batch
