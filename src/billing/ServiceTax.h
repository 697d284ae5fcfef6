#pragma once

#include "BillSetup.h"

namespace velto::billing {

// Service tax on the brokerage and on each charge of a client's bill, for
// the per-client bill. The charge members take the charge as the bill
// computed it (their base) and the STAXMST rate of the day of the charge's
// control account; none of them rounds. From July 2017 the rates are 0 and
// GST takes their place.
namespace ServiceTax {

// The service tax on a brokerage (a bill's sum, a delivery's) at a rate in
// per cent: rounded to 2 decimals, halves away from zero, as the database did.
double staxOnBrokerage(double brokerage, double ratePercent);

// STAX: the brokerage of every row of the set (brought and carried forward
// too; options of type OPTCUR only), "Charge" as summed, "Pay" negated, any
// other STAXMETHOD (or none) nothing; times GetStaxRate of the day, the sum
// rounded to 2 decimals.
double CalcStaxOnBrok(const ChargeInput& in);
// STAX_TURN on the turnover tax: 0 for STAXTURNFLAG or
// TRANSACTIONFEEAPPLIED "N"; the sign follows the turnover tax.
double CalcStaxOnTurnTax(const ChargeInput& in, double turnoverTax);
// STAX_STAMP: 0 for STAXSTAMPFLAG "N"; the sign follows the stamp.
double CalcStaxOnStamp(const ChargeInput& in, double stamp);
// STAX_TAX1 and STAX_TAX3 on the absolute charge, negated for "P";
// STAX_TAX2 follows TAX2's sign. 0 for the switch's "N".
double CalcStaxOnTax1(const ChargeInput& in, double tax1);
double CalcStaxOnTax2(const ChargeInput& in, double tax2);
double CalcStaxOnTax3(const ChargeInput& in, double tax3);

}  // namespace ServiceTax

}  // namespace velto::billing
