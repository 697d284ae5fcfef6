#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::clients {

// The client master's windows by name: "PartymstNew" (the menu's "Client
// Master" and the first toolbar button) and its city/state look-up.
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::clients
