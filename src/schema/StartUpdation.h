#pragma once

#include "common/Session.h"

#include <functional>

namespace velto::schema {

// The menu item "Start Updation": with the hourglass shown, brings the
// session's schema up to what the program needs (each failure of the first two
// routines shown as it happens), then runs `auditLogSetUp` (the audit-log
// set-up of the shared library), then tells the user "Updations Completed
// Successfully", or lists every step that failed. An error of the audit-log
// set-up reaches the caller.
void runStartUpdation(Session& session, const std::function<void(Session&)>& auditLogSetUp = {});

}  // namespace velto::schema
