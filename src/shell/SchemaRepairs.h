#pragma once

#include "common/Session.h"

namespace velto::shell {

// The columns and tables that the shell needs, added to a company database
// that lacks them. Each runs only when the dictionary finds its object
// missing, so a second run changes nothing; a column that another
// workstation adds at the same moment is taken as added.

// At every company selection, before anything is read.
void repairForStartUp(const Session& s);
// The table the start-up's menu-name repair updates and the log-in fills.
void ensureMenuRightsTable(const Session& s);
// When the log-in window loads; moves old clear-text passwords to salted
// hashes the first time it adds the hash column.
void repairForLogIn(const Session& s);
// When user maintenance opens: the unlock days of USE and BSE, the log-in address.
void repairForUserMaintenance(const Session& s);
// When the client-field rights open: the table with every flag.
void repairForClientFieldRights(const Session& s);
// Tables the company step creates when missing: the client change log and
// the colour table (seeded with the default colour).
void ensureCompanyTables(const Session& s);

}  // namespace velto::shell
