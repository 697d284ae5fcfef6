#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::commodity {

// The tables of the MCX and manual deliveries' side windows: the warehouses,
// the keyed delivery trades and the delivery stations.
QList<schema::Step> mcxDeliverySteps();

}  // namespace velto::commodity
