#pragma once

#include "PenaltyFile.h"
#include "PenaltyPosting.h"
#include "common/LedgerPosting.h"
#include "common/TaxRates.h"

namespace velto::margin::penalty {

// A session work table made anew (any older one of the session dropped),
// with the posting door's staging tables: before the transaction opens.
void makeWorkTable(const Session& s, const QString& name, const QString& columns);

// The session's work tables of a final posting; made before the
// transaction opens.
void preparePenaltyWork(const Session& s);

// The GST states of a penalised client of alias `c` (CUPARTYMST), as three
// columns: his state (the exchange's default without one), the dealing
// state of his branch (the head office without one; the default where the
// branch gives none), and "Y" where his state is a union territory. The
// joins bind the exchange once.
struct PenaltyStatesSql {
    QString columns, joins;
};
PenaltyStatesSql penaltyStatesSql(const Session& s, const QString& c);

// What the run has settled before it writes.
struct PenaltyRun {
    const PenaltyPostingRequest& request;
    PenaltyLayout layout;
    QString controlAccount;
    std::optional<GstRates> rates;  // none: posted without GST
};

// The day's earlier posting of the exchange and file type: its PENALTY_TB
// rows and its 'PEN' lines.
void removeEarlierPosting(const Session& s, LedgerJournal& journal, const PenaltyPostingRequest& r);

// Every record of the file posted: the clients mapped in one statement,
// their taxes, serials and bill numbers worked in memory, PENALTY_TB kept
// and each kind of line staged by one statement. Answers the records that
// matched no client.
QList<SkippedPenalty> postPenalties(Session& s, LedgerJournal& journal, const PenaltyRun& run,
                                    const QList<PenaltyRecord>& records);

}  // namespace velto::margin::penalty
