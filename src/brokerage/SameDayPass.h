#pragma once

#include "TradeScope.h"
#include "common/Session.h"

#include <functional>

namespace velto::brokerage {

// The same-day pass, for the clients with a same-day slab on the exchange
// (of "AllTyp": every instrument type; else of the types they have), in
// phases over the range since a trade's values depend only on its own
// group: the matching and splits, the reset of the groups' trades, the
// normal slabs of the waiting ones (no strike premium), then the same-day
// slabs of the "SD" trades. Inside the caller's transaction.
class SameDayPass {
public:
    SameDayPass(Session& s, const TradeScope& scope) : s_(s), scope_(scope) {}
    void run();

    std::function<void(const QString& phase)> progress;

private:
    Session& s_;
    const TradeScope& scope_;
};

}  // namespace velto::brokerage
