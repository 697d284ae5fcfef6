#pragma once

#include "MarginStatementData.h"

#include <QVariant>
#include <map>
#include <vector>

// The collateral securities a margin statement lists under each client.
namespace velto::margin {

// One scrip a client holds: its name, the net quantity deposited up to the
// as-on date, the price and the variance (the per cent of the value that
// counts) used, and the value they give.
struct HeldSecurity {
    QString scrip;
    double quantity = 0;
    QVariant price, variance, value;
    QString illiquid = QStringLiteral("N");  // "Y" or "N"
};
// By client code; each client's scrips by name.
using SecuritiesByClient = std::map<QString, std::vector<HeldSecurity>>;

// Priced from SECURITYVALUEPRICE, the last price import's one price per
// scrip (with pinCollateralPrices: the price day's); a scrip without a price
// has neither price nor value.
SecuritiesByClient securitiesAtValuePrices(const Session& s, const MarginStatementRequest& request);

// Priced from RATEFILE on the rate date, NSE's rate first and BSE's
// otherwise, with the rate's variance before the scrip's own ("Exclude ELM":
// the variances without the extreme-loss part); only securities of the
// request's exchange or of none; a scrip without a rate values 0.
SecuritiesByClient securitiesAtRates(const Session& s, const MarginStatementRequest& request);

// Refuses, naming them, deposited scrips with more than one price row that
// the pricing reads (RATEFILE's of the rate date with `ratePrices`, else
// SECURITYVALUEPRICE's, of the pinned price day where prices are pinned):
// joined on the scrip, each would count its quantity once per price and
// hide a shortfall.
void refuseTwicePricedScrips(const Session& s, const MarginStatementRequest& request, bool ratePrices);

}  // namespace velto::margin
