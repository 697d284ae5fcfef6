#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::contracts {

// Attaches the contract-note windows under the names the menu and the
// daily batch open them by.
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::contracts
