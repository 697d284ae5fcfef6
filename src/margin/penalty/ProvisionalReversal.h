#pragma once

#include "common/LedgerPosting.h"
#include "common/RunResult.h"

namespace velto::margin::penalty {

// The provisional penalties of a trade date ('CURPNL' client debits) reversed
// on the provisional posting date, two lines each, replacing the reversal
// lines an earlier run wrote; a client line of the control account itself is
// not reversed. Inside the journal's transaction; answers the lines staged.
int stageProvisionalReversal(const Session& s, LedgerJournal& journal, const QString& exchange, const QDate& tradeDate,
                             const QDate& reversalDate, const QString& controlAccount);

// The reversal alone ("Only Prov. Posting"), one transaction of its own;
// the reversal date is tested against the data lock and the financial year
// as the final posting tests its date.
RunResult reverseProvisionalPenalties(Session& s, const QString& exchange, const QDate& tradeDate,
                                      const QDate& reversalDate);

}  // namespace velto::margin::penalty
