#pragma once

#include "common/Session.h"
#include "schema/StepEngine.h"

namespace velto::utilities {

// The menu item "Start Updation": with the hourglass shown, runs the
// upgrade's `routines` on the session's schema (each failure of the first two
// routines shown as it happens), then sets up the audit journal, then tells
// the user "Updations Completed Successfully", or lists every step that
// failed. An error of the audit-journal set-up reaches the caller.
void runStartUpdation(Session& session, const QList<schema::Routine>& routines);

}  // namespace velto::utilities
