#pragma once

#include "VoucherLoad.h"
#include "VoucherStore.h"

namespace velto::accounts {

// Saves the change of a loaded voucher (its type stays as loaded): Save's
// tests of the voucher now and of the voucher as stored, then, in one
// transaction, an unposted voucher's lines updated, added and removed in the
// voucher file, or a released voucher rewritten in the voucher file and,
// through the posting door, in the ledger under its control number and
// number, with the field change log of its kept lines and its bank
// statement lines unreconciled. Every line gets a "CHANGE", "ADD" or
// "DELETE" row; a loaded line missing from `edited` (removed, or its code
// emptied) is removed. Refused, with nothing written, when another
// workstation released, changed or deleted the voucher since it was loaded.
SaveOutcome changeVoucher(Session& s, const LoadedVoucher& loaded, Voucher edited);

// Deletes a loaded voucher, in one transaction: its lines logged "DELETE"
// and removed from the voucher file and, when released, from the ledger
// (only its own lines: control number, number and exchange), its bank
// statement lines unreconciled. Refused as a change is.
std::optional<Refusal> deleteVoucher(Session& s, const LoadedVoucher& loaded);

}  // namespace velto::accounts
