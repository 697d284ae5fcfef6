#pragma once

#include "common/Session.h"

namespace velto::schema {

// The menu item "Start Updation": with the hourglass shown, brings the
// session's schema up to what the program needs (each failure of the first two
// routines shown as it happens), then sets up the audit journal, then tells
// the user "Updations Completed Successfully", or lists every step that
// failed. An error of the audit-journal set-up reaches the caller.
void runStartUpdation(Session& session);

}  // namespace velto::schema
