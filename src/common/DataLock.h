#pragma once

#include "Session.h"

namespace velto {

// What screens say when they refuse a locked date.
inline constexpr const char* kDataLockedMessage = "Data is Locked for this date! Contact ADMIN to Release Lock ";

// Whether trades, prices and postings of the date are locked for the user:
// for MCX, NSE and USE, the date is on or before the exchange's lock date
// less the user's unlock days of that exchange (USE counts NSE's days).
// BSE, SGX and NMCE are never locked.
// Fails (ORA-01403) without the exchange's parameter row or the user's row,
// or for an exchange code the company does not know.
bool IsDateLocked(const Session& s, const QDate& date, const QString& userId, const QString& exchange);

// Whether vouchers of the date are locked for the user: the date is before
// the exchange's lock date less the user's voucher unlock days (a voucher on
// the lock date itself is accepted). The lock date is left in
// `vars.lockDate` when the exchange has one.
bool IsVoucherDateLocked(Session& s, const QString& exchange, const QDate& date, const QString& userId);

}  // namespace velto
