#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <stdexcept>

namespace velto::accounts {

// A voucher as release and the release list name it.
struct VoucherKey {
    QDate date;
    QString type;  // "JV", "BPV", "CPV", "BRV", "CRV"
    QString exchange;
    double controlNo = 0;
    QString series = {};  // VOU_SERIES, for a release by series
};

enum class ReleaseNumbering { TypeAndDay, Series };

// A release, change or delete refused with its message; nothing was written.
class VoucherRefused : public std::runtime_error {
public:
    explicit VoucherRefused(ui::Message message);
    const ui::Message& message() const { return message_; }

private:
    ui::Message message_;
};

// Holds the voucher of `controlNo` for the caller's transaction: workstations
// releasing, changing or deleting one voucher queue here, and each reads it
// after the one before has finished.
void lockVoucher(const Session& s, double controlNo);

// Releases a saved voucher into the ledger inside the caller's open
// transaction and answers its number: its unposted, uncancelled lines move
// through the posting door as ledger lines of TRN_TYPE "V" under the
// voucher's control number, each payment or receipt line with its contra line
// on the bank or cash account; the lines are marked with the number and the
// release time and every ledger line written is logged "ADD".
// ReleaseVouchers numbers per voucher type and day ("BPV3-0504");
// ReleaseVoucherSeries per series ("BPVA0000012") with one contra line per
// client, cheque and the other grouping values. Throws VoucherRefused when
// nothing is left to release (released or cancelled meanwhile) or the door
// refuses the posting; the caller rolls back, which also gives the number back.
QString ReleaseVouchers(const Session& s, db::Transaction& transaction, const VoucherKey& voucher);
QString ReleaseVoucherSeries(const Session& s, db::Transaction& transaction, const VoucherKey& voucher,
                             const QString& series);

// Releases saved vouchers inside the caller's open transaction as
// ReleaseVouchers or ReleaseVoucherSeries (under each key's series) would
// one after the other, and answers their numbers in their order; but at
// once: their lines read in one query, their counters advanced once per key
// and month (per series) or day, one journal through the posting door, the
// marks and the log in a fixed number of statements however many. One
// voucher that cannot be released refuses them all, naming its control
// number.
QStringList releaseVouchers(const Session& s, db::Transaction& transaction, const QList<VoucherKey>& vouchers,
                            ReleaseNumbering numbering);

// The release the exchange's parameters ask for: by series when its
// CONT_VOUNO is "Y".
QString releaseVoucher(const Session& s, db::Transaction& transaction, const VoucherKey& voucher,
                       const QString& series);

}  // namespace velto::accounts
