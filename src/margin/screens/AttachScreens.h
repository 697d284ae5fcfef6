#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::margin {

// Attaches the margin windows under the names the menu opens them by.
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::margin
