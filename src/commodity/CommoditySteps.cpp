#include "CommoditySteps.h"

namespace velto::commodity {

QList<schema::Step> declaredSteps() { return {}; }

}  // namespace velto::commodity
