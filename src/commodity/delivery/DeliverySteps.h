#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::commodity {

// The delivery records of the commodity segment (obligations, allocations and
// deliveries entered by hand, and their delivery transactions) and the
// columns the deliveries post into the ledger and the bills.
QList<schema::Step> deliverySteps();

}  // namespace velto::commodity
