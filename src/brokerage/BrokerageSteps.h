#pragma once

#include "schema/Step.h"

namespace velto::brokerage {

// The tables and columns brokerage declares: the ad-hoc (scheme) charge
// master with the columns later versions added to it.
QList<schema::Step> declaredSteps();

}  // namespace velto::brokerage
