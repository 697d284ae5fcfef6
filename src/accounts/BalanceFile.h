#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::accounts {

// The dated balance records (BALANCEFILE) that "Active Clients Only", the
// voucher entry's balance box and the older interest screens read: per
// account, day and exchange, the day's debits and credits of the ledger, so
// that an account's records up to a day add up to its ledger balance then.
// Older installations had them filled outside the program; here they are
// rebuilt from the ledger for the days from `from` to `to` (both included),
// in one transaction: what the ledger holds for those days replaces what was
// recorded. Returns the records written.
qint64 refreshBalanceFile(const Session& s, const QDate& from, const QDate& to);

}  // namespace velto::accounts
