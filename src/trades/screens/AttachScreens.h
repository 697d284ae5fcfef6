#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::trades {

// Attaches the trade import's windows under the names the menu, the toolbar
// and other windows open them by.
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::trades
