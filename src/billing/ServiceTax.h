#pragma once

namespace velto::billing {

// Service tax on brokerage, the one rounding every bill and delivery
// takes for it. From July 2017 the rates are 0 and GST takes their place.
namespace ServiceTax {

// The service tax on a brokerage (a bill's sum, a delivery's) at a rate in
// per cent: rounded to 2 decimals, halves away from zero, as the database did.
double staxOnBrokerage(double brokerage, double ratePercent);

}  // namespace ServiceTax

}  // namespace velto::billing
