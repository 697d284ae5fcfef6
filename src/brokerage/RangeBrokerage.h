#pragma once

#include "OwnAccount.h"
#include "PricingSets.h"
#include "SlabLookup.h"
#include "TradeScope.h"

namespace velto::brokerage {

// The normal brokerage of a whole range of trade dates in one pass ("New
// System1"): from the slabs resolved once per client, day, instrument type
// and symbol, one statement marks every trade in scope normal and prices
// each trade with a price, resetting the others. Precedence for a trade: the
// client's own slab of its symbol (any instrument type); else, column by
// column, the client's slab of its instrument type, the client's "AllTyp"
// slab, "COMMON"'s of the instrument type, "COMMON"'s "AllTyp" slab; each
// valid on the trade's own date. Clients on a scheme that day, the own
// account unless it is paid, and clients missing from the client master get
// no work row and stay reset, for the checks to list. A fixed number of
// statements, however many trades. Runs inside the caller's transaction.
class RangeBrokerage {
public:
    RangeBrokerage(Session& s, const TradeScope& scope, const OwnAccount& own, const SlabLookup& slabs)
        : s_(s), scope_(scope), own_(own), slabs_(slabs) {}
    void run();

private:
    // Whether some trades have no client code or instrument type.
    bool fillWorkRows(const QList<PricingSet>& sets);
    void price();

    Session& s_;
    const TradeScope& scope_;
    const OwnAccount& own_;
    const SlabLookup& slabs_;
};

// The driver's reset of the trades in scope before a normal pass: normal
// flag, brokerage 0, waiting; a trade with price 0 is marked priced at 0.
void resetForNormalPass(Session& s, const TradeScope& scope);

}  // namespace velto::brokerage
