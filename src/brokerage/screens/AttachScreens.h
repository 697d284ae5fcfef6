#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::brokerage {

// The brokerage windows the menu opens by name.
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::brokerage
