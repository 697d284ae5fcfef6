/*
 * Keeps the brokerage tax formula in one place: 250.50 at 10 gives 25.05.
 */
#include "ServiceTax.h"

#include "common/Rounding.h"

namespace velto::billing::ServiceTax {

double staxOnBrokerage(double brokerage, double ratePercent) { return roundDecimal(brokerage * ratePercent / 100, 2); }

}  // namespace velto::billing::ServiceTax
