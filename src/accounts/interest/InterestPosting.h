#pragma once

#include "InterestRequest.h"
#include "common/RunResult.h"
#include "common/Session.h"

namespace velto::accounts {

// The posting values of the interest screen, as typed.
struct InterestPostingRequest {
    QString postingDate;     // "Posting Date", dd-mm-yyyy
    QString narration;       // "Posting Narration"
    QString controlAccount;  // "Control Account Code"
    QString minimum;         // "Min. Post Amount "; no number counts 0
};

struct InterestPostingResult : RunResult {
    // The box a refusal sends the user back to ("Text7", "Text8", "Text6"),
    // and whether it is emptied first.
    QString focus;
    bool emptyFocus = false;
    // What "Min. Post Amount " shows afterwards: "0" for a text that is no number.
    QString minimum;
};

// Posts the cycle's interest and its taxes: each client with interest gets
// a line of his total, the control account the interest, each tax account
// its tax, all under one control number and one GST invoice, and replaces
// what the cycle posted before for the same clients on the same exchange.
// One transaction: the run is recomputed, the old lines deleted and the new
// ones written, or nothing changes.
InterestPostingResult postInterest(Session& s, const InterestRequest& r, const InterestPostingRequest& p);

// Deletes the cycle's posting on the posting exchange for the run's clients,
// in its own transaction ("Entry Deleted Successfully.").
RunResult deleteInterestPosting(const Session& s, const InterestRequest& r);

}  // namespace velto::accounts
