#pragma once

#include "schema/Step.h"

namespace velto::billing {

// The tables billing declares: the scrip-wise bill detail, the stamp-duty
// slabs, the stamp-duty file with its summary columns, the commodity trade
// book and its transaction-tax file, and the log of cancelled bills.
QList<schema::Step> declaredSteps();

}  // namespace velto::billing
