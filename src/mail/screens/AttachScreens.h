#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::mail {

// "frmsendmail", with its "Get Data" for the screens that drive it, and the
// windows of its menu.
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::mail
