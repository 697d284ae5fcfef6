#pragma once

#include "VoucherChecks.h"

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <optional>

namespace velto::accounts {

// A voucher copied to a new date: the existing voucher by its date and number.
struct VoucherCopyRequest {
    QDate from;
    QString number;  // as stored: a released number or "UnPosted"
    QDate to;
};

// What the copy did: the refusal (nothing written), or the copy's control
// number and, released at once, its number.
struct VoucherCopyOutcome {
    std::optional<ui::Message> refusal = {};
    double controlNo = 0;
    QString voucherNo = {};
};

// Copies every line of the voucher as a new voucher of the new date, saved
// as voucher entry saves one (its lines, "ADD" log rows, the exchange,
// series and branch kept) and, where the source's exchange releases on
// save, released under the new date's number. Refused when no voucher or
// more than one bears the number that day ("Voucher No names more than one
// voucher"), or when the new date is locked or outside the year. One
// transaction; all or nothing.
VoucherCopyOutcome copyVoucher(Session& s, const VoucherCopyRequest& r);

// A released journal line not copied yet, as the companion copy lists it.
struct CompanionLine {
    QDate date;
    QString code;
    QString number;
    QString narration;
    QString cheque;
    QVariant debit, credit;
    double controlNo = 0;
    QDate billDate, releaseDate;
    double rowId = 0;
};

// The released, uncopied journal lines of the day, of every exchange, by
// control number and number.
QList<CompanionLine> companionLines(const Session& s, const QDate& date);

// The companion account of a line's account: "P" and its code.
QString companionCode(const QString& code);

// Copies the ticked lines (by row) to their companion accounts: each
// voucher's ticked lines become, in that voucher, lines of the companion
// accounts posted as one balanced entry through the door and logged "ADD";
// only the copied lines are marked copied. Refused, writing nothing, when a
// companion account is missing ("Cose is missing in ClientMaster") or a
// voucher's ticked lines do not balance (named). Nothing ticked: nothing
// written, and no refusal.
std::optional<ui::Message> copyToCompanions(Session& s, const QList<double>& tickedRows);

}  // namespace velto::accounts
