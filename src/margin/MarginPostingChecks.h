#pragma once

#include "MarginPostingRequest.h"
#include "common/LedgerPosting.h"
#include "common/Session.h"

#include <functional>

namespace velto {}

namespace velto::margin {

// The tests both margin postings make before they write: the four entries,
// the control account, the data lock of the margin and posting dates, and
// (unless the request posts no margin) that the margin date is a working
// day of the exchange, a trade or a margin row in `source`. A refusal goes
// into `result` with its message and the box to go back to.
bool marginPostingAllowed(const Session& s, const MarginPostingRequest& r, const schema::Table& source,
                          MarginPostingResult& result);
// The first of them, which every margin posting makes: the margin date, the
// reversal date (unless a first day's posting reverses nothing), the
// posting date where `postingDate`, the control account and that it is an
// account.
bool marginPostingBoxesFilled(const Session& s, const MarginPostingRequest& r, bool postingDate,
                              MarginPostingResult& result);

// A refusal of a posting, with its message and box.
void refusePosting(MarginPostingResult& result, const char* title, const QString& text, const QString& focus = {},
                   ui::Icon icon = ui::Icon::Information);

// The lock a posting of one exchange holds until its commit, and the run
// that takes it at the start of the transaction: false (and the refusal in
// `result`) when another workstation holds it.
QString marginPostingLock(const QString& exchange);
bool lockMarginPosting(const Session& s, const QString& exchange, MarginPostingResult& result);

// The user declined the question of an unposted previous margin date:
// nothing done. Answers false, to stop the run.
bool declined(MarginPostingResult& result);

// The steps of one posting run, in the order they run.
struct MarginPostingSteps {
    // The tests and the question before anything is written; false stops
    // the run with what they put into the result.
    std::function<bool(MarginPostingResult&)> before;
    std::function<void()> prepare;             // work tables, before the transaction
    std::function<BookRows()> earlierPosting;  // the margin date's earlier lines, removed through the door
    std::function<void(LedgerJournal&)> post;
    // Once the exchange is locked: false stops the run with what it put into
    // the result, nothing written (a second workstation's posting meanwhile).
    std::function<bool(MarginPostingResult&)> locked = {};
    // After "Delete": what it leaves beside the ledger, inside the transaction.
    std::function<void()> deleted = {};
    // Lines posted once `post`'s are in the ledger, reading them there (a
    // reversal of the day just posted), in the same transaction.
    std::function<void(LedgerJournal&)> thenPost = {};
    QString deletedText = QStringLiteral("MG13 Posting Cancelled Successfully!");
    bool confirm = true;  // "Confirm" asked before the commit (never in batch mode)
};

// One posting in one transaction: the exchange locked, the margin date's
// earlier lines deleted (all that "Delete" does), the lines posted through
// the door and, where the steps ask it and not in batch mode, "Confirm"
// asked: OK commits, Cancel rolls back. An error rolls back and is the
// result's message.
MarginPostingResult runMarginPosting(const Session& s, const MarginPostingRequest& r, MarginPostingPrompts& prompts,
                                     const MarginPostingSteps& steps);

}  // namespace velto::margin
