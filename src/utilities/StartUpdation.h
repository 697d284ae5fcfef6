#pragma once

#include "common/Session.h"
#include "schema/StepEngine.h"
#include "utilities/QueryBuilder.h"

namespace velto::utilities {

// The menu item "Start Updation": with the hourglass shown, runs the
// upgrade's `routines` on the session's schema (each failure of the first two
// routines shown as it happens), then sets up the audit journal and, on a
// server, the query builder's own log-on through `administrative` (see
// provideQueryLogOn), then tells the user "Updations Completed
// Successfully", or lists every step that failed, with what the log-on
// came to. An error of the audit-journal set-up reaches the caller.
void runStartUpdation(Session& session, const QList<schema::Routine>& routines,
                      const AdministrativeLogOn& administrative);

}  // namespace velto::utilities
