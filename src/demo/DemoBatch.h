#pragma once

#include "batch/BatchSettings.h"

namespace velto::demo {

// The demo company's batch settings on NSE: every step the manual's day
// takes by hand but the position match, the days' files read from
// `filesFolder`, the contract notes written beside them, the member's code.
batch::BatchSettingsRow demoBatchSettings(const QString& filesFolder);

}  // namespace velto::demo
