#pragma once

#include "common/Session.h"

namespace velto::demo {

// `count` clients with complete registration data, in the caller's
// transaction: persons, families, companies with two directors, firms and
// trusts in turn, each with his settings row and short code on NSE, USE,
// MCX and BSE, active on all four and not yet sent. Codes run "R0000001"...
void writeRegistrationClients(Session& s, qint64 count);

}  // namespace velto::demo
