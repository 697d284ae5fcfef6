#pragma once

#include "PricingSets.h"
#include "SlabLookup.h"

namespace velto::brokerage {

// The classic normal pass trade by trade (no "New System"): each trade of
// the sets takes the slab of the first of eight levels valid on its date
// (the client's symbol slab of its type, of "AllTyp", his general slab of its
// type, of "AllTyp", then "COMMON"'s alike). "Value": a rate per unit on the
// price in rupees (a cross pair's at its reference rate, to 4 decimals, as
// the set-based passes take it; plus the strike for strike-premium clients)
// with its minimum per unit; any other basis: the trade's lots times the
// minimum, the whole brokerage. The stored rate rounds half to even, the
// amount and net price are built from the database's rounding, as the
// program always did. A lot-basis trade without lots, or a value-basis one
// without a multiplier, stays as the reset left it. Trades are read in
// bounded chunks and written back through the bulk loader; inside the
// caller's transaction.
class PerTradeBrokerage {
public:
    PerTradeBrokerage(Session& s, const TradeScope& scope, const SlabLookup& slabs)
        : s_(s), scope_(scope), slabs_(slabs) {}
    void run(const QList<PricingSet>& sets);

    // The inputs and result of one trade, for the engine's own tests.
    struct Trade {
        double price = 0, quantity = 0;
        std::optional<double> strike, multiplier, unit;
        std::optional<double> refPrice;  // a cross pair's rupees a unit of its price
    };
    struct Result {
        bool priced = false;  // written at all
        double round = 0;
        std::optional<double> brok, net;
        std::optional<QString> brokType, recal;
    };
    static Result price(const Trade& trade, const Slab* slab, const PricingSet& set);

private:
    Session& s_;
    const TradeScope& scope_;
    const SlabLookup& slabs_;
};

}  // namespace velto::brokerage
