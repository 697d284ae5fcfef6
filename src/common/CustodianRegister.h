#pragma once

#include "Session.h"

namespace velto {

// Takes, for the rest of the open transaction, the lock of the custodian
// contract register (CUCPARTYCONT). The register's numbering and the
// custodial charges posting, which copies the register's GST bills, both take
// it first, so neither reads the other's half-written day.
void lockCustodianRegister(Session& s);

}  // namespace velto
