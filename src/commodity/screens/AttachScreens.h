#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::commodity {

// Attaches the commodity desk's windows. No menu item opens them: older
// installations reached them by name, and so do we.
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::commodity
