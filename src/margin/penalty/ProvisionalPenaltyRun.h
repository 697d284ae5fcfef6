#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::margin::penalty {

// What "Proceed" of the provisional penalty screen asks for.
struct ProvisionalPenaltyRequest {
    QString exchange;
    QDate tradeDate;          // "Trade Date": the margin day charged, the entries' value date
    QDate postingDate;        // "Posting Date"
    QString controlAccount;   // "Control A/c"
    bool combine = false;     // "Combine Margin": pooled with NSE and the F&O database
    bool includeGst = false;  // "Incl GST": a combined run's GST on top, at the rates of the posting day
    bool deleteOnly = false;  // "Delete Only"
};

// The provisional penalties of a margin day, in one transaction: the day's
// 'CURPNL' lines removed (reversals included), then a client debit and a
// control-account credit for every margin row short of its deposit, at 1 %,
// or 5 % for a client already charged on two earlier days of the month.
class ProvisionalPenaltyRun {
public:
    explicit ProvisionalPenaltyRun(Session& s) : s_(s) {}
    RunResult run(const ProvisionalPenaltyRequest& r);

private:
    Session& s_;
};

}  // namespace velto::margin::penalty
