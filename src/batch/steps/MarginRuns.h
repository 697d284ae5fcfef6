#pragma once

#include "StepRun.h"

namespace velto::batch {

// The day's margin file read in (the customer chain's MG12 file alone),
// then each client's margin posted.
StepOutcome importMargins(StepRun& run);
StepOutcome postMargins(StepRun& run);

}  // namespace velto::batch
