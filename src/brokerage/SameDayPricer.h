#pragma once

#include "BrokerageSettings.h"
#include "SlabLookup.h"
#include "TradeScope.h"

namespace velto::brokerage {

// The same-day brokerage of the "SD" trades: each trade takes the client's
// same-day slab of its instrument type, else of "AllTyp", valid on its date
// (symbols play no part). "Value": the buy rate FIXEDBROK or the sale rate
// FIXEDBROKSALE, a percentage of the price, with FIXMIN as the minimum per
// unit where the rate is not 0; another basis: the percentage FIXEDBROK with
// the buy's FIXMIN or the sale's FIXEDBROKSALE per lot as the minimum, an
// amount already in rupees. The percentage is of the price in rupees: a
// cross pair's at its reference rate, to 4 decimals, as the normal passes
// take it; no strike is added. A trade with no same-day slab valid on its date
// keeps what the normal slabs gave it; one whose lot or multiplier is
// unknown stays as it was too.
class SameDayPricer {
public:
    SameDayPricer(Session& s, const TradeScope& scope, const SlabLookup& sameDaySlabs)
        : s_(s), scope_(scope), slabs_(sameDaySlabs) {}
    // The scope's "SD" trades of the clients `groups` (a condition on alias T) picks.
    void run(const QString& groups, const db::Params& groupParams);

    struct Trade {
        double price = 0, quantity = 0;
        std::optional<double> multiplier, lot;
        std::optional<double> refPrice;  // a cross pair's rupees a unit of its price
    };
    struct Result {
        bool priced = false;
        double round = 0;
        std::optional<double> brok, net;
    };
    static Result price(const Trade& trade, const Slab& slab, const BrokerageSettings& settings);

private:
    Session& s_;
    const TradeScope& scope_;
    const SlabLookup& slabs_;
};

}  // namespace velto::brokerage
