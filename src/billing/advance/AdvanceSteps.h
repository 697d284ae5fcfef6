#pragma once

#include "schema/Step.h"

namespace velto::billing {

// The advance brokerage schemes, their settings, the last day posted and
// the columns they add to the party master and the voucher file.
QList<schema::Step> advanceSteps();

}  // namespace velto::billing
