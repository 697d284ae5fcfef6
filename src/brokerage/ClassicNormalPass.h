#pragma once

#include "OwnAccount.h"
#include "PricingSets.h"
#include "SlabLookup.h"

#include <functional>

namespace velto::brokerage {

// The classic normal pass ("New System1" off): the trades in scope reset;
// then per client, day and instrument type, a client whose own normal slabs
// of the day all carry no rate has that day's trades marked priced at zero
// at their trade price, and the others are priced set by set ("New System")
// or trade by trade. Inside the caller's transaction.
class ClassicNormalPass {
public:
    ClassicNormalPass(Session& s, const TradeScope& scope, const OwnAccount& own, const SlabLookup& slabs, bool bySet)
        : s_(s), scope_(scope), own_(own), slabs_(slabs), bySet_(bySet) {}
    void run();

    std::function<void(const QString& client)> progress;

private:
    bool zeroRate(const PricingSet& set) const;

    Session& s_;
    const TradeScope& scope_;
    const OwnAccount& own_;
    const SlabLookup& slabs_;
    bool bySet_;
};

}  // namespace velto::brokerage
