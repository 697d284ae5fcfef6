#pragma once

#include "common/screens/ScreenRegistry.h"

namespace velto::accounts {

// The ledger, final-accounts and chart windows, by the names the menu and
// the drill-downs open them under.
void attachLedgerScreens(ScreenRegistry& registry);

}  // namespace velto::accounts
