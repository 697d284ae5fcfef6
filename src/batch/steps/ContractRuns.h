#pragma once

#include "StepRun.h"

namespace velto::batch {

// The day's contract notes: each client's number, then the HTML notes.
StepOutcome numberContractNotes(StepRun& run);
StepOutcome writeHtmlNotes(StepRun& run);

}  // namespace velto::batch
