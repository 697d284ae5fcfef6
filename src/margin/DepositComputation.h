#pragma once

#include "DepositRequest.h"
#include "common/Session.h"

namespace velto::margin {

// "Update Deposit Margin" without a window: every client of the margin day
// gets his deposit and its parts from the ledgers, vouchers, collateral and
// the separate back offices, capped at his margin; with the T-day pass his
// T-day sum follows and the day's MTM loss is added where it may be. Both
// passes run in one transaction, in a fixed number of statements whatever
// the number of clients.
class DepositComputation {
public:
    explicit DepositComputation(const Session& s) : s_(s) {}

    DepositResult run(const DepositRequest& request);

    // The session's work tables, made before any transaction opens.
    static void prepare(const Session& s);

private:
    const Session& s_;
};

}  // namespace velto::margin
