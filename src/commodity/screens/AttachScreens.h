#pragma once

#include "common/screens/ScreenRegistry.h"
#include "trades/ImportPricing.h"

namespace velto::commodity {

// Attaches the commodity desk's windows. No menu item opens them: older
// installations reached them by name, and so do we.
// The trade import prices its trades by `pricing`.
void attachScreens(ScreenRegistry& registry, const trades::ImportPricing& pricing);

}  // namespace velto::commodity
