#pragma once

#include "MissingValues.h"
#include "OwnAccount.h"
#include "Recalculation.h"
#include "TradeScope.h"

#include <functional>

namespace velto::brokerage {

// One pass of the brokerage recalculation over a date range of one exchange:
// the lock test, then in one transaction the lot counts, the pass, the
// customer discount and the waiver of "Ignore" clients (IgnoredBrokerage.h);
// after the commit the completion message and the checks.
// A refusal or an error leaves every trade as it was. Two runs of one
// exchange queue one behind the other.
class RecalcDriver {
public:
    RecalcDriver(Session& s, RecalcRequest request);
    RecalcResult run();

    // Progress: the status caption ("Same Day : " and the client) and the
    // client being processed, repainted per client or phase.
    std::function<void(const QString& status, const QString& client)> progress;

private:
    void fill(const MissingValues& missing);
    void fillUnits();
    void normalPass();
    void sameDayPass();
    void discount();
    void gatherChecks(RecalcResult& result);
    void show(const QString& status, const QString& client) const;

    Session& s_;
    RecalcRequest request_;
    TradeScope scope_;
};

}  // namespace velto::brokerage
