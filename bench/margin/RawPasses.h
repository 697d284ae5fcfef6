#pragma once

// The engine's own speed on the same rows, beside which the margin paths
// are measured.

#include "MarginDay.h"

namespace velto::bench {

// The lines of the day's files through the loader alone, into a table of
// the session: each split on its commas, its date, code and amounts
// converted as its layout has them. Answers the rows.
qint64 rawLoad(Session& s, const MarginDayFiles& files);

// The ledger lines a posting wrote for `day` (the customer posting's, which
// carry a file kind, or the daily posting's) written once more by one
// INSERT…SELECT, under a transaction type of their own. Answers the lines.
qint64 rawInsert(Session& s, const QDate& day, bool customer);
// The ledger lines `where` selects (bound by `params`) written once more in
// the same way, the columns a margin line fills; answers the lines.
qint64 rawLedgerCopy(Session& s, const QString& where, db::Params params);
// The day's penalty lines with their GST columns, those `lines` selects,
// written once more by one INSERT…SELECT in the same way.
qint64 rawPenaltyInsert(Session& s, const QDate& day, const QString& lines);
// Those copies taken out again.
void dropRawCopies(Session& s);

}  // namespace velto::bench
