#pragma once

#include "PricingSets.h"
#include "SlabLookup.h"

namespace velto::brokerage {

// The normal slabs of the classic pass, set by set ("New System"): for each
// set the slab is chosen by the fixed search order, the client's own before
// "COMMON", a symbol's before a general one, the instrument type before
// "AllTyp". A symbol named by one of the client's own slabs, or any symbol
// of a client with an own "Unit" slab or with no own slab, searches all
// eight levels; the others only the four general ones. The chosen rates go
// into the session's work rows and one statement prices every waiting trade
// (UpdateSlabBrokerage). A set without any slab stays waiting.
class NormalSlabRecalc {
public:
    NormalSlabRecalc(Session& s, const TradeScope& scope, const SlabLookup& slabs)
        : s_(s), scope_(scope), slabs_(slabs) {}
    // `strikePremium` false: no set adds the strike price (the same-day pass).
    void run(const QList<PricingSet>& sets, bool strikePremium = true);

    // The slab that prices one set; none leaves it waiting.
    const Slab* slabFor(const PricingSet& set) const;

private:
    Session& s_;
    const TradeScope& scope_;
    const SlabLookup& slabs_;
};

// Writes one work row (CURBROK_TEMP) per set with the slab's rates, or with
// the zero-rate mark.
class SlabWorkRows {
public:
    explicit SlabWorkRows(Session& s);
    ~SlabWorkRows();
    void add(const PricingSet& set, const Slab* slab, bool strikePremium, bool zeroRate = false);
    void finish();

private:
    Session& s_;
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

}  // namespace velto::brokerage
