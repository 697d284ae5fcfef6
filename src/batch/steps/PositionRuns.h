#pragma once

#include "StepRun.h"

namespace velto::batch {

// The day's position file read in through the exchange's own reader (never
// its clearing corporation's, which the batch does not fetch).
StepOutcome importPositions(StepRun& run);

}  // namespace velto::batch
