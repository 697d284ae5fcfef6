#pragma once

#include "Voucher.h"
#include "VoucherParties.h"

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <optional>

namespace velto::accounts {

// Why a voucher may not be saved: the message as the entry screen shows it
// and the grid cell (row and column) or header box it points at.
struct Refusal {
    ui::Message message;
    int row = 0;  // 0: a header box
    int column = 0;
};

// Save's tests of a new voucher, in the order the entry screen runs them:
// the user's right to enter vouchers, the dates, the date lock, each line, then the header, the journal's totals
// and the financial year. The first that fails is answered; nothing when the
// voucher may be saved. Reads only. The voucher's codes are upper-cased in
// place, as they are stored.
// `parties`, when given, takes the party-master rows of the voucher's
// accounts, for the save that follows.
std::optional<Refusal> checkVoucher(Session& s, Voucher& voucher, QHash<QString, VoucherParty>* parties = nullptr);

// The tests of a change or delete on the voucher as stored: the user's
// right to enter vouchers, the lock of the stored date, and, where the
// allowed-groups test is on for that date, the groups of the stored lines'
// `codes` that the change removes (all of them for a delete).
std::optional<Refusal> checkStoredVoucher(Session& s, const QString& exchange, const QDate& date,
                                          const QStringList& codes);

// "Voucher Date should be in Financial Year!" for a date outside the year.
std::optional<Refusal> checkFinancialYear(const Session& s, const QDate& date);

// Save's tests of a new voucher's date alone, in its order: the user's
// right, the date lock of the exchange, the financial year.
std::optional<Refusal> checkNewVoucherDate(Session& s, const QString& exchange, const QDate& date);

}  // namespace velto::accounts
