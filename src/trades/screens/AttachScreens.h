#pragma once

#include "common/screens/ScreenRegistry.h"
#include "trades/ImportPricing.h"

namespace velto::trades {

// Attaches the trade import's windows under the names the menu, the toolbar
// and other windows open them by; the import window prices its trades by
// `pricing`.
void attachScreens(ScreenRegistry& registry, const ImportPricing& pricing);

}  // namespace velto::trades
