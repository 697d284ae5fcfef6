#pragma once

#include "FrontOfficeScreens.h"
#include "common/screens/ScreenRegistry.h"
#include "schema/Step.h"

namespace velto::utilities {

// Attaches the utilities' windows that the main menu opens: the password
// change and the menu security (which leads on to user maintenance and the
// client-master field rights), the rewrites, the backup, the query builder
// and data tuning, the front-office exports. `declared`: the program's own
// schema steps, whose indexes data tuning keeps; `secondDatabase` opens the
// company database "Party Master Export" reads.
void attachScreens(ScreenRegistry& registry, QList<schema::Step> declared, SecondDatabaseConnector secondDatabase);

}  // namespace velto::utilities
