#pragma once

#include "schema/StepEngine.h"

namespace velto::upgrade {

// The routines of "Start Updation", in the order they run.
schema::Routine UpgradeSchema();       // its steps at the lines they carry
schema::Routine UpgradeSchemaPart2();  // run as the last step of the first; numbers its steps itself
schema::Routine StartUpdation();       // the registration tables; lists its failures in the summary only

// The three routines in the order they run.
QList<schema::Routine> upgradeRoutines();

// One use of "Start Updation" on the tables of `owner`, the ledger tables
// being those of `ledgerOwner` (the schema owner when empty): the three
// routines in order. Runs outside any transaction: its steps change the schema.
schema::UpgradeReport upgradeCompany(db::Connection& c, const QString& owner, const QString& ledgerOwner,
                                     const schema::FailureMessage& show = {});

}  // namespace velto::upgrade
