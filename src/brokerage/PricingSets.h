#pragma once

#include "BrokerageSettings.h"
#include "OwnAccount.h"
#include "TradeScope.h"

namespace velto::brokerage {

// One client's trades with a price of one day, instrument type and symbol
// that a normal pass prices, with what the client master says of him.
struct PricingSet {
    QString client;
    QDate date;
    QString instrument;
    QString symbol;
    bool strikePremium = false;  // BROK_STRIKEPREM "Y"
    BrokerageSettings settings;
    bool priced = true;  // false: its trades are only reset (see scopeSets)
};

// The sets of the scope's trades with a price and a client code, in one
// query: clients missing from the client master drop out, the own account
// unless it is paid, and every client-day on a scheme other than "LOT" and
// "MMC" (left reset for the scheme brokerage).
QList<PricingSet> pricingSets(Session& s, const TradeScope& scope, const OwnAccount& own);
// Every set of the scope's trades, those pricingSets(s, scope, own) gives
// priced and the rest not: those of clients missing from the client master
// or on a scheme, those without a price or a client code. The pass that
// prices the sets also resets the rest in the same statement; the own
// account's trades, when it is paid nothing, are in no set: the pass resets
// them by the account's code.
QList<PricingSet> scopeSets(Session& s, const TradeScope& scope, const OwnAccount& own);
// The sets of the trades a condition on alias T picks, nobody left out but
// clients missing from the client master (the same-day pass).
QList<PricingSet> pricingSets(Session& s, const TradeScope& scope, const QString& condition, const db::Params& params);

}  // namespace velto::brokerage
