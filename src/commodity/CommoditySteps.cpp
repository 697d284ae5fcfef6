#include "CommoditySteps.h"

#include "delivery/DeliverySteps.h"
#include "delivery/McxDeliverySteps.h"

namespace velto::commodity {

QList<schema::Step> declaredSteps() { return deliverySteps() + mcxDeliverySteps(); }

}  // namespace velto::commodity
