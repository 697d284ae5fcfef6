#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::brokerage {

// The brokerage windows others open by name: "brokcal" from the menu;
// "brokslab" from "Brokerage Query", or "Brok_Pwd" where the firm keeps a
// password in front of it; the client master opens "brokslab" with the
// inputs "client" and "name", and "Adhocmst"; the brokerage recalculation
// opens "Lotbrokcal".
void attachScreens(ScreenRegistry& registry);

}  // namespace velto::brokerage
