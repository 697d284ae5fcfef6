#pragma once

#include "common/screens/ScreenRegistry.h"
#include "schema/Step.h"

namespace velto::utilities {

// Attaches the utilities' windows that the main menu opens: the password
// change and the menu security (which leads on to user maintenance and the
// client-master field rights), the rewrites, the backup, the query builder
// and data tuning. `declared`: the program's own schema steps, whose indexes
// data tuning keeps.
void attachScreens(ScreenRegistry& registry, QList<schema::Step> declared);

}  // namespace velto::utilities
