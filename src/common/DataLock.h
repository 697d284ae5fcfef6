#pragma once

#include "Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QHash>
#include <stdexcept>

namespace velto {

// What screens say when they refuse a locked date.
inline constexpr const char* kDataLockedMessage = "Data is Locked for this date! Contact ADMIN to Release Lock ";

// Whether trades, prices and postings of the date are locked for the user:
// for MCX, NSE, USE and NCDEX, the date is on or before the exchange's lock
// date less the user's unlock days of that exchange (USE and NCDEX count
// NSE's days). BSE, SGX and NMCE are never locked.
// Fails (ORA-01403) without the exchange's parameter row or the user's row,
// or for an exchange code the company does not know; NCDEX, for which a
// currency company keeps no parameter row, is not locked without one.
bool IsDateLocked(const Session& s, const QDate& date, const QString& userId, const QString& exchange);

// Whether vouchers of the date are locked for the user: the date is before
// the exchange's lock date less the user's voucher unlock days (a voucher on
// the lock date itself is accepted). The lock date is left in
// `vars.lockDate` when the exchange has one.
bool IsVoucherDateLocked(Session& s, const QString& exchange, const QDate& date, const QString& userId);

// Which of the two tests above a change of the books answers to.
enum class LockRule {
    Postings,  // IsDateLocked: trades, bills, charges, margins and the other postings
    Vouchers,  // IsVoucherDateLocked: vouchers released, changed or copied, and charges posted as vouchers
};

// The lock of every exchange of the company for one user, read at once, as
// the door into the books holds each line it writes or removes to it. It
// answers where the tests above fail: an exchange without a parameter row
// has no lock, and a user without a row no unlock days.
class DataLocks {
public:
    DataLocks(const Session& s, const QString& userId);

    // The last date of the exchange that the user may not change under
    // `rule`; invalid when nothing of the exchange is locked.
    QDate lastLocked(const QString& exchange, LockRule rule) const;
    // Whether the exchange has any locked date under `rule`.
    bool locks(const QString& exchange, LockRule rule) const { return lastLocked(exchange, rule).isValid(); }
    bool any() const { return !lockDates_.isEmpty(); }

private:
    QHash<QString, QDate> lockDates_;  // DATABLOCKDATE by exchange, where set
    int mcxDays_ = 0, nseDays_ = 0, voucherDays_ = 0;
};

// A change of the books on a date locked for the user, refused by the door
// before it wrote or removed anything. Says what the postings say.
class DateLocked : public std::runtime_error {
public:
    DateLocked(QString exchange, QDate date);
    const QString& exchange() const { return exchange_; }
    const QDate& date() const { return date_; }
    // "Validate", with the critical icon.
    ui::Message message() const;

private:
    QString exchange_;
    QDate date_;
};

}  // namespace velto
