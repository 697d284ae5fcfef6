#pragma once

#include "StepRun.h"

namespace velto::batch {

// The day's files read in: trades, closing prices, the central bank's
// reference rates, margins.
StepOutcome importTrades(StepRun& run, const QString& exchange, const QString& file);
StepOutcome importClosingPrices(StepRun& run, const QString& exchange, const QString& file, bool bseMsBc);
StepOutcome importReferenceRates(StepRun& run);

}  // namespace velto::batch
