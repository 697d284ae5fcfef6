#pragma once

#include "Session.h"

namespace velto {

// The owner of the accounts tables (vouchers, ledger, their numbers):
// "SYSADM" where the company keeps them in the common schema, as older
// installations shared one set of books between several company schemas
// (VOU_SYSADM "Y"), else the session's own owner.
QString accountsOwnerFor(const QString& vouSysadm, const QString& user);

// Reads VOU_SYSADM of the first parameter row again and sets `accUser`: the
// voucher windows do it each time they open, so that a change of the
// parameter holds without a new log-in.
void rereadAccountsOwner(Session& s);

}  // namespace velto
