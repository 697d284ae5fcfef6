#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::reports {

// Attaches the payment control windows under the names the menu opens them
// by: "Paycont" and "PayCont1".
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::reports
