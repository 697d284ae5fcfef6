#pragma once

#include "MarginPostingRequest.h"
#include "common/Session.h"

namespace velto::margin {

// "Margin Posting" of the customer firms ("XUPEN*"): every client's margin
// of the day across all file kinds, as five components (SPAN, extreme loss,
// crystallised obligation, ICMTM, peak), each against the control account;
// the open balance of every earlier component reversed, and the peak margin
// taken back on the posting date. One transaction through the posting door,
// in a fixed number of statements. The request's file type and switches are
// not read.
class CustomerMarginPosting {
public:
    explicit CustomerMarginPosting(const Session& s) : s_(s) {}

    MarginPostingResult run(const MarginPostingRequest& request, MarginPostingPrompts& prompts);

    // The session's work table, made before any transaction opens.
    static void prepare(const Session& s);

private:
    const Session& s_;
};

}  // namespace velto::margin
