#pragma once

#include "menu/MenuRegistry.h"

namespace velto::shell {

// Attaches the user and rights screens that the main menu opens: the
// password change and the menu security (which leads on to user
// maintenance and the client-master field rights).
void attachUserScreens(MenuRegistry& registry);

}  // namespace velto::shell
