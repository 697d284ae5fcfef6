#pragma once

#include "common/Session.h"
#include "schema/Step.h"

namespace velto::utilities {

// The columns and tables the user and rights screens add to a company that
// lacks them, when they open.

// User maintenance: the unlock days of USE and BSE, the log-in address,
// the creation date.
QList<schema::Step> userMaintenanceSteps();
// The client-field rights: the table with every flag.
QList<schema::Step> clientFieldRightsSteps();

// Both: what the utilities declare for a new company and the start-up.
QList<schema::Step> declaredSteps();

void repairForUserMaintenance(const Session& s);
void repairForClientFieldRights(const Session& s);

}  // namespace velto::utilities
