#pragma once

#include "DemoDay.h"

namespace velto {
struct Session;
}

namespace velto::demo {

// Gives a fresh company the day's parties and reference data: the clients
// with their addresses, NSE settings (but one) and brokerage slabs (futures,
// options, same-day), a scheme client, the member's own and clearing
// accounts, and the masters of seedMasters. One transaction.
void seedCompany(Session& s, const DemoDay& day);

// Opens one client's account as the client master would: his row, his NSE
// settings and his slabs. One transaction.
void openAccount(Session& s, const DemoClient& client);

}  // namespace velto::demo
