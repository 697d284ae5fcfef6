#pragma once

#include "DemoDay.h"

namespace velto {
struct Session;
}

namespace velto::demo {

// Gives a fresh company the day's parties: the clients with their NSE
// settings and brokerage slabs, the member's own and clearing accounts, and
// NSE parameters that take a day's trades into the books at once. One
// transaction.
void seedCompany(Session& s, const DemoDay& day);

// Opens one client's account as the client master would: his row, his NSE
// settings and his slab. One transaction.
void openAccount(Session& s, const DemoClient& client);

}  // namespace velto::demo
