#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

namespace velto::margin::span {

// What "Calculate(F9)" of the client-wise margin asks, the boxes as typed.
struct SpanRunRequest {
    QString exchange;
    QString asOnDate;         // "dd-mm-yyyy"
    QString client;           // empty: every client
    QString nearExpiry;       // "dd-mm-yyyy", or empty
    bool marginRows = false;  // each client's total becomes the day's 'RS13' margin row
    bool premium = false;     // the day's option premium paid is added
    QString companyName;      // the firm's variants match it
};

// The client-wise SPAN and exposure margin of a day: every client's open
// positions of the exchange valued on its last risk-parameter file, kept per
// client and symbol in SYMBOLMARGIN and, on request, as 'RS13' margin rows.
// One transaction under a lock of the company, so that two workstations
// never mix their rows; the statements are the same for ten clients as for
// ten thousand.
class SpanRun {
public:
    explicit SpanRun(Session& s) : s_(s) {}

    // The session's position table, before any transaction.
    void prepare();
    RunResult run(const SpanRunRequest& request);

private:
    Session& s_;
};

// The session's table of one run's open positions, laid out as the trade book.
extern const QString kSpanPositions;

}  // namespace velto::margin::span
