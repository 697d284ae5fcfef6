#pragma once

#include "BillSetup.h"

namespace velto::billing {

// The other charges TAX1 to TAX4 of the bills, from the TAXMASTER rows of
// types "TAX1" to "TAX4".
namespace OtherCharges {

// Set-based fixed amounts: for every client whose TAX1, TAX2 or TAX3 row
// (client row marked CLIENT or unmarked, else the default) is marked a
// fixed amount, the charge is the rate (futures column, nearest level
// first) times the bill's distinct trade numbers, close-outs counted; its
// service tax at the day's rate of the charge's account. Rewrites those
// bills' TAXn and STAX_TAXn of `type` (of `client` alone when given); other
// bills keep what their builder wrote.
void UpdateBillTax123(Session& s, const BillSetup& setup, BillType type, const QString& client);

}  // namespace OtherCharges

}  // namespace velto::billing
