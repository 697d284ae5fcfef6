#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::masters {

// Attaches the masters' windows under the names the menu and other windows
// open them by.
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::masters
