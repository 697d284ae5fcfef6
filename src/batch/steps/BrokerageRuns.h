#pragma once

#include "StepRun.h"

namespace velto::batch {

// The day's brokerage recomputed, then the schemes' brokerage.
StepOutcome recalculateBrokerage(StepRun& run);
StepOutcome schemeBrokerage(StepRun& run);

}  // namespace velto::batch
