#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::masters {

// Attaches the masters' windows under the names the main menu and other
// windows open them by. "Schememst" takes its starting client from the input
// "client" (the client master's code box).
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::masters
