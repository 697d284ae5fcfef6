#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::accounts {

// The voucher windows by name: "Vou_Entry" (the menu's "Voucher Entry" and
// toolbar button 5), "Vou_Rel" and "Series_Mst". Opened with the inputs
// "type", "controlNo", "date" ("dd-mm-yyyy"), "number", "posted" and
// "exchange", "Vou_Entry" loads that voucher (vouedit), and "drillFromFin"
// true closes it after its save, for the ledger's drill-down. The voucher
// edit list ("VouEditNew") answers a pick under the same keys, and the
// cheque list ("misscheque") is handed "exchange".
void attachVoucherScreens(ScreenRegistry& registry);

}  // namespace velto::accounts
