#pragma once

#include "CheckedRewrite.h"

#include <functional>

namespace velto::utilities {

// "Create/Update Balance": the selected year's opening balances written into
// the ledger from each account's opening balance per exchange
// (CUPARTYMST_FIXES.OPBAL, positive a credit), dated the day before the year
// begins, through the posting door in one transaction. Only this company's
// accounts' openings of that day are replaced: books kept in common hold
// other companies' and other years' too.
class OpeningBalances {
public:
    explicit OpeningBalances(Session& s) : s_(s) {}

    // Refused when the opening day is locked on an exchange of the parameters.
    RewriteResult check() const;
    // Checks again, then writes; `step` hears of each stage before it runs.
    RewriteResult start(const std::function<void()>& step = {});

    QDate openingDate() const { return s_.vars.finYrFrom.addDays(-1); }

private:
    Session& s_;
};

}  // namespace velto::utilities
