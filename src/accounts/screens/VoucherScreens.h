#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::accounts {

// The voucher windows by name: "Vou_Entry" (the menu's "Voucher Entry" and
// toolbar button 5; the ledgers load a voucher into it through vouedit),
// "Vou_Rel" and "Series_Mst".
void attachVoucherScreens(ScreenRegistry& registry);

}  // namespace velto::accounts
