#pragma once

#include "VoucherChecks.h"

namespace velto::accounts {

// The outcome of a save: the refusal, or the new voucher's control number.
struct SaveOutcome {
    std::optional<Refusal> refusal;
    double controlNo = 0;
};

// Saves a new voucher: Save's tests first (checkVoucher), then in one
// transaction its lines into the voucher file as "UnPosted" under one new
// control number, an "ADD" row of the audit log per line, and, for a bank
// payment, the register's cheques it uses marked issued. All or nothing.
SaveOutcome saveNewVoucher(Session& s, Voucher voucher);

}  // namespace velto::accounts
