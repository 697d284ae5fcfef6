#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::billing {

// Attaches the bill posting windows under the names the menu opens them by:
// "posting" ("Bill Posting(MTM+Expiry)") and "OPTMTM_Post".
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::billing
