#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::clients {

// The client master's windows by name: "PartymstNew" (the menu's "Client
// Master" and the first toolbar button), its look-ups and the satellite
// windows it opens. The windows of one client take his code as "client"
// (and "IntroMaster" the exchange as "exchange").
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::clients
