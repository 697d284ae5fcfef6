#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::brokerage {

// The brokerage windows others open by name: the menu, the client master
// ("Adhocmst") and the brokerage recalculation ("Lotbrokcal").
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::brokerage
