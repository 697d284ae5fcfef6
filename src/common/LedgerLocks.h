#pragma once

#include "DataLock.h"
#include "LedgerPosting.h"

// The data lock in the door into the books: no line is written on, and none
// removed from, a date the user may no longer change. Each refuses with
// DateLocked before the door writes or removes anything.
namespace velto::posting {

// The journal's lines: the handed entries and what statements staged
// (`ledgerStaged`, `stockStaged`). An opening balance that leaves the
// account's opening figure as it stands changes nothing and passes: the
// client master saves a client's opening line with every change of his.
void refuseLockedLines(const Session& s, const DataLocks& locks, LockRule rule, const QList<LedgerEntry>& entries,
                       bool ledgerStaged, bool stockStaged);

// The stored rows a removal takes. Opening lines of nothing go as they came.
void refuseLockedRemoval(const Session& s, const DataLocks& locks, LockRule rule, const BookRows& rows, EntryKind kind);

}  // namespace velto::posting
