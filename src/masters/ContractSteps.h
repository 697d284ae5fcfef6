#pragma once

#include "schema/Step.h"

namespace velto::masters {

// The tables of the contract masters a company lacks: the commodity twins of
// the contracts and expiry prices, and the instrument types of older
// installations.
QList<schema::Step> contractSteps();

}  // namespace velto::masters
