#pragma once

#include "schema/Step.h"

namespace velto::accounts {

// What the ledgers and final accounts declare: the indexes their reports
// read the ledger by, the balance records and collateral prices they read,
// and the chart a company starts with.
QList<schema::Step> ledgerSteps();

}  // namespace velto::accounts
