#pragma once

#include "LedgerPosting.h"

namespace velto::posting {

// Checks that every balanced entry of a journal, its handed lines (`entries`,
// found by `byKey`) and the lines statements staged for it together, has
// debits equal to credits per exchange in paise. Throws UnbalancedEntry for
// the first that does not, and RefusedLine for a staged line the books
// cannot take.
void checkBalances(db::Connection& c, const QList<LedgerEntry>& entries, const QHash<QString, qsizetype>& byKey,
                   bool ledgerStaged, bool stockStaged);

}  // namespace velto::posting
