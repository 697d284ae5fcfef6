#pragma once

#include "AdvanceScheme.h"
#include "common/LedgerPosting.h"

namespace velto::billing {

// The successor of a scheme that ends on its end date: from the next day
// for one period.
AdvanceScheme successorAtEnd(const AdvanceScheme& old);
// The successor of a scheme whose advance ran out on `day`: from the next
// day for one full period.
AdvanceScheme successorUsedUp(const AdvanceScheme& old, const QDate& day);

// Numbers the successors' journal vouchers ("JV" numbers of each start
// date, drawn in one step per date, in client order), writes the numbers
// and dates into them, and stages in `journal` the vouchers by which each
// client pays his scheme amount again into the link account. The ledger
// lines carry TRN_FLAG "V", by which undoing the day knows a renewal.
void stageRenewals(const Session& s, LedgerJournal& journal, QList<AdvanceScheme>& successors,
                   const AdvanceNarrations& narrations);

}  // namespace velto::billing
