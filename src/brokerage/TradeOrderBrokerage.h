#pragma once

#include "SlabLookup.h"
#include "TradeScope.h"

namespace velto::brokerage {

// The trade and order bases, after every normal pass: clients with their own
// "Trade" slab pay its fixed amount per trade; clients with their own
// "Order" slab pay per order of a day the lesser of its fixed amount and its
// percentage of the order's value, spread over the order's trades at one
// rate per unit. A slab of the trade's instrument type wins over "AllTyp",
// the order basis over the trade basis; each valid on the trade's own date,
// and of several at one level the one stored last. Trades with price 0 take
// part; the selective symbol does not narrow the scope. A trade without a
// work row of its own (no order number) keeps what the earlier pricing gave
// it. A fixed number of statements; inside the caller's transaction.
class TradeOrderBrokerage {
public:
    TradeOrderBrokerage(Session& s, const TradeScope& scope, const SlabLookup& slabs)
        : s_(s), scope_(scope.withoutSymbol()), slabs_(slabs) {}
    void run();

private:
    // Whether any trade of the scope has a client with such a slab.
    bool fillSlabRows();
    void priceTrades();
    void priceOrders();

    Session& s_;
    TradeScope scope_;
    const SlabLookup& slabs_;
};

}  // namespace velto::brokerage
