#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::trades {

struct TmCloseOutRequest {
    QDate lastTradeDate;
    QDate closingDate;  // the closing prices' day
    QString tmCode;     // the trading member's back-office code
    QString reversalCode;
};

// "TM Open & Closed": moves the NSE positions a trading member's
// back-office code holds to the reversal code at the closing prices: the
// code's futures are closed by its carried-forward trades of the closing
// day (relabelled), its options by trades at 0; the reversal code opens the
// same positions. One transaction, one statement a step, over a session
// work table.
class TmCloseOut {
public:
    explicit TmCloseOut(Session& s) : s_(s) {}

    // Before the transaction: the session's work table.
    static void prepare(const Session& s);

    RunResult run(const TmCloseOutRequest& request);

private:
    Session& s_;
};

}  // namespace velto::trades
