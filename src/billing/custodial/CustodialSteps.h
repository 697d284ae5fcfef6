#pragma once

#include "schema/Step.h"

namespace velto::billing {

// The custodial charge rows' cess, BSE and SEBI-fee GST columns and the
// indexes the day's custodial run reads and replaces by.
QList<schema::Step> custodialSteps();

}  // namespace velto::billing
