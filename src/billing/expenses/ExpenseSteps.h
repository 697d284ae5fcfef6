#pragma once

#include "schema/Step.h"

namespace velto::billing::expenses {

// The expense types and each client's schedule of them; the schedule's rows
// carry a row identity, which the schedule screen holds for each row.
QList<schema::Step> expenseSteps();

}  // namespace velto::billing::expenses
