/*
 * Joins the trade import, delivery and MCX delivery steps, in that order, into one list.
 */
#include "CommoditySteps.h"

#include "commodity/trades/TradeImportSteps.h"
#include "delivery/DeliverySteps.h"
#include "delivery/McxDeliverySteps.h"

namespace velto::commodity {

QList<schema::Step> declaredSteps() { return tradeImportSteps() + deliverySteps() + mcxDeliverySteps(); }

}  // namespace velto::commodity
