#pragma once

#include "StepRun.h"

namespace velto::batch {

// The advance brokerage of every calendar day since the plan's previous
// working day, up to its date, in order, each day a run of its own: a
// scheme that ends or is closed early on a holiday is forfeited and
// renewed all the same. Refused without the exchange's advance brokerage
// control code among the batch settings.
StepOutcome postAdvanceBrokerage(StepRun& run);

}  // namespace velto::batch
