#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::utilities {

// Attaches the utilities' windows that the main menu opens: the password
// change and the menu security (which leads on to user maintenance and the
// client-master field rights).
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::utilities
