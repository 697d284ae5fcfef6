#include "CommoditySteps.h"

#include "delivery/DeliverySteps.h"

namespace velto::commodity {

QList<schema::Step> declaredSteps() { return deliverySteps(); }

}  // namespace velto::commodity
