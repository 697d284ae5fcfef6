#pragma once

#include "MarginPostingRequest.h"
#include "common/Session.h"

namespace velto::margin {

// "Proceed" of "Margin Posting" without a window: each client's margin of
// the day debited against the margin control account, the previous margin
// date reversed, and the peak margin posted and reversed on its day. The
// whole run is one transaction through the posting door, in a fixed number
// of statements whatever the number of clients.
class DailyMarginPosting {
public:
    explicit DailyMarginPosting(const Session& s) : s_(s) {}

    MarginPostingResult run(const MarginPostingRequest& request, MarginPostingPrompts& prompts,
                            const std::function<void(const QString&)>& status = {});

    // The session's work table, made before any transaction opens.
    static void prepare(const Session& s);
    // Whether the exchange's margins of the kind were ever posted for a day
    // before `day`: without, a first margin day has nothing to reverse.
    static bool postedBefore(const Session& s, const QString& exchange, const QString& fileType, const QDate& day);

private:
    const Session& s_;
};

}  // namespace velto::margin
