#pragma once

#include "VoucherChecks.h"
#include "VoucherRelease.h"
#include "VoucherRows.h"

namespace velto::accounts {

// The outcome of a save: the refusal, or the new voucher's control number
// and, when it was released at once, its number.
struct SaveOutcome {
    std::optional<Refusal> refusal;
    double controlNo = 0;
    QString voucherNo;
};

// Saves a new voucher: Save's tests first (checkVoucher), then in one
// transaction its lines into the voucher file as "UnPosted" under one new
// control number, an "ADD" row of the audit log per line, for a bank
// payment the register's cheques it uses marked issued, and, where the
// exchange works without the release system, its release into the ledger.
// All or nothing.
SaveOutcome saveNewVoucher(Session& s, Voucher voucher);

// Writes tested vouchers inside the caller's open transaction: their control
// numbers drawn as one block in their order (set into each header), their
// lines into the voucher file and their "ADD" audit rows in a fixed number
// of statements per few hundred lines, and the cheques of bank payments
// marked issued in the register.
void storeVouchers(const Session& s, db::Transaction& transaction, QList<NewVoucher>& vouchers);

// The users of a "Q V J*" company whose vouchers are released as they are
// saved, whatever the exchange's release system says: `velto.ini` of the
// application folder, [Vouchers] ReleaseAtOnceUsers, names separated by
// commas in any letter case ("TOLVEQ,VESKAL" when the file says nothing).
// Throws settings::SettingsError for a file that cannot be read.
QStringList usersReleasingAtOnce(const QString& applicationFolder);

// Whether the exchange's vouchers are released as they are saved, after the
// exchange's parameters are loaded (`vars.voucherFlag`).
bool releasesOnSave(Session& s, const QString& exchange);

}  // namespace velto::accounts
