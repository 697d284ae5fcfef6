#pragma once

#include "common/MenuRights.h"

namespace velto::shell {

// Creates the rows the logged-in user lacks for the items of the main menu,
// numbered by their place: "A" for the first top menu, "A01" for its first
// item and so on. Existing rows stay as they are.
void CreateUserMenus(const Session& s);

}  // namespace velto::shell
