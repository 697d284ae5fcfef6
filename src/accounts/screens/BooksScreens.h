#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::accounts {

// The books' windows by name. "FrmBillingHelp", the interest cycle look-up,
// answers "from", "to" ("dd-mm-yyyy") and "cycleNo";
// "FrmBillingCycleCreationQuery" creates and deletes cycles. The cheque
// search "misscheque" is handed "exchange"; "Voucher_Log" lists the field log.
void attachBooksScreens(ScreenRegistry& registry);

}  // namespace velto::accounts
