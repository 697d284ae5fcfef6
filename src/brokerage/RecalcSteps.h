#pragma once

#include "schema/Step.h"

namespace velto::brokerage {

// The columns the recalculation and the slab masters read that older
// versions added when their windows opened.
QList<schema::Step> recalculationSteps();

}  // namespace velto::brokerage
