#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::app {

// Fills the program's registry once: every subsystem's windows and actions,
// under the names the menu and the other windows open them by.
void attachAll(ScreenRegistry& registry);

// A registry filled by attachAll.
ScreenRegistry attachedScreens();

}  // namespace velto::app
