#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QStringList>
#include <optional>

// The account heads (ledger accounts that are not clients): their master
// row, their settings row per exchange with the opening balance, and the
// opening line that carries it in the ledger. OPBAL and the "Op.Balance"
// line of an exchange are written together, so they never disagree.
namespace velto::accounts {

struct AccountHead {
    QString code, name, mainGroup, subGroup, level2, level3, branch, subBranch, remarks, gstNo;
    bool commonToAllBranches = false;
};

std::optional<AccountHead> readAccountHead(const Session& s, const QString& code);
// The head's signed opening balance of the exchange (negative a debit); none without a settings row.
std::optional<double> openingBalanceOf(const Session& s, const QString& code, const QString& exchange);

// Creates or changes the head and its opening balance of `exchange` (signed,
// negative a debit) in one transaction under a lock on the code. A new head
// gets a settings row for every exchange of `exchanges`. Refused: a missing
// description, group or exchange, and a change of an existing head's
// opening balance by a user without the opening-balance right of its group.
RunResult saveAccountHead(const Session& s, AccountHead head, const QString& exchange, double openingBalance,
                          const QStringList& exchanges);

// Whether the head may go: a refusal while the ledger or an unreleased
// voucher holds anything but its opening lines; else whether its opening
// lines hold an amount, which the user is asked to confirm.
struct DeleteCheck {
    std::optional<ui::Message> refusal;
    bool openingHeld = false;
};
DeleteCheck checkAccountHeadDelete(const Session& s, const QString& code);
// Removes the head, its settings rows and its opening lines in one
// transaction, checking again under the lock.
RunResult deleteAccountHead(const Session& s, const QString& code);

// Moves an account to another main group and sub-group.
RunResult transferAccountGroup(const Session& s, const QString& code, const QString& mainGroup,
                               const QString& subGroup);

}  // namespace velto::accounts
