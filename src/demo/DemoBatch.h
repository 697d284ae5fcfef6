#pragma once

#include "batch/BatchSettings.h"

namespace velto::demo {

// The demo company's batch settings on NSE: the steps of the manual's day
// and the option MTM (neither the position match nor the advance brokerage,
// which the demo's clients do not need), the days' files read from
// `filesFolder`, the contract notes written beside them, the member's code.
batch::BatchSettingsRow demoBatchSettings(const QString& filesFolder);

}  // namespace velto::demo
