#pragma once

#include "BillSetup.h"

#include <array>

namespace velto::billing {

// The other charges TAX1 to TAX4 of the bills, from the TAXMASTER rows of
// types "TAX1" to "TAX4".
namespace OtherCharges {

// Per client: the charge as a percentage of the bill's turnover (rows not
// brought or carried forward), rate from the client's row whatever its
// CODETYPE else the default row (a valid client row wins even with empty
// rates), the sum rounded once to 2 decimals, negated for the client's
// "P", 0 for "N". A futures expiry bill leaves out the close-outs when the
// exchange's TAX1ONCL, TAX2ONCL or TAX3ONEXP says "N".
double CalcTax1(const ChargeInput& in);
double CalcTax2(const ChargeInput& in);
double CalcTax3(const ChargeInput& in);

// TAX4, from percentage rows only (FIXAMT "N" or empty), with what the
// per-client bill splits it by: `controlYn` true when TAX4 applies and is
// not 0; `controlFlags` the SEP_TAX4 digits of the client's rate ("000"
// without trades, empty when no row holds any).
struct Tax4 {
    double amount = 0;
    bool controlYn = false;
    QString controlFlags;
};
Tax4 CalcTax4(const ChargeInput& in);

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
