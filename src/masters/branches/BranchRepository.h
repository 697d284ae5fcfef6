#pragma once

#include "Branch.h"
#include "Deletion.h"

#include <QDate>

namespace velto::masters {

// The branches of BRANCHMST, found by their code with the blanks around it
// removed on both sides, as older data holds codes typed with blanks.
class BranchRepository {
public:
    explicit BranchRepository(const Session& s) : s_(s) {}

    std::optional<Branch> find(const QString& code) const;

    enum class Saved { Added, Changed, StateCodeLocked };
    // Adds the branch, or changes the one of its code. Its code is stored
    // without blanks around it. On a day (`today`) with bills, an existing
    // branch whose state code is no longer `shownStateCode` (as the screen
    // last showed it) is not saved: the bills took the dealing state from it.
    Saved save(const Branch& branch, const QString& shownStateCode, const QDate& today) const;

    // Deletes the branch unless clients, sub-branches, RMs, trades or
    // ledger lines carry its code.
    Deletion remove(const QString& code) const;

private:
    QStringList storedCodes(const QString& code) const;

    const Session& s_;
};

}  // namespace velto::masters
