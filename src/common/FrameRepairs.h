#pragma once

#include "common/Session.h"
#include "schema/Step.h"

namespace velto {

// The columns and tables that the shell needs, added to a company database
// that lacks them. Each step runs only when the dictionary finds its object
// missing, so a second run changes nothing; a column that another
// workstation adds at the same moment is taken as added.

// At every company selection, before anything is read.
QList<schema::Step> startUpSteps();
// The table the start-up's menu-name repair updates and the log-in fills.
QList<schema::Step> menuRightsTableSteps();
// When the log-in window loads; carries passwords and levels of older
// versions over whenever a row still holds them.
QList<schema::Step> logInSteps();
// Tables the company step creates when missing: the client change log and
// the colour table (seeded with the default colour).
QList<schema::Step> companyTableSteps();

// Everything above: what the shell declares for a new company and for the
// start-up of an old one.
QList<schema::Step> frameSteps();

void repairForStartUp(const Session& s);
void ensureMenuRightsTable(const Session& s);
void repairForLogIn(const Session& s);
void ensureCompanyTables(const Session& s);

}  // namespace velto
