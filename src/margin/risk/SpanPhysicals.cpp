/*
 * Reads the portfolios of underlyings and makes one row for each underlying that passes its
 * checks. The row's symbol is the portfolio's pfCode, which may stand after the underlying: until
 * it is known, rows wait in physicalHeld_ for the portfolio's end. contract_ is renewed for each
 * underlying, while physicalSymbol_ and listing_ last for the portfolio.
 */
#include "SpanWalk.h"

#include <utility>

namespace velto::margin::spanfile {

// Decided by the same variant as physical(), so that the two names stay a pair: in a BSE file
// equityPf is read for its equity elements, while portfolioOf treats phyPf as merely listed.
std::string_view Walk::physicalPortfolio() const {
    return exchange_.variant() == SpanVariant::Bse ? "equityPf" : "phyPf";
}

std::string_view Walk::physical() const { return exchange_.variant() == SpanVariant::Bse ? "equity" : "phy"; }

At Walk::physicalChild(std::string_view name) {
    if (parent() == At::Physical) {
        if (name == "p" || name == "cId")
            return At::Value;
        return name == "ra" ? At::PhysicalRiskArray : At::Skipped;
    }
    if (name == "pfCode" || name == "pfId")
        return At::Value;
    if (name == physical()) {
        contract_ = {};
        return At::Physical;
    }
    return At::Skipped;
}

void Walk::readPhysicalValue(std::string_view name, std::string_view text) {
    if (parent() == At::PhysicalPortfolio) {
        if (name == "pfId") {
            if (!listing_.hasId) {
                listing_.hasId = true;
                listing_.id = unicode(text).trimmed();
            }
        } else if (auto symbol = code(name, text, kSymbolWidth)) {
            physicalSymbol_ = *symbol;
        }
    } else if (name == "cId") {
        if (!contract_.hasId) {
            contract_.hasId = true;
            contract_.id = unicode(text).trimmed();
        }
    } else if (!contract_.hasPrice) {
        contract_.hasPrice = true;
        contract_.price = price(name, text);
    }
}

void Walk::endPhysical(At at) {
    if (at == At::PhysicalPortfolio) {
        // The held rows are taken out before they are written, so none is left to go out under the
        // next portfolio's symbol.
        for (RiskParameterRow& row : std::exchange(physicalHeld_, {}))
            write(withSymbol(std::move(row), physicalSymbol_.value_or(QString())));
        return endListing(at);
    }
    listContract();
    if (contract_.refused)
        return;
    // The options' exposure margin is priced on the underlying's row.
    if (!contract_.hasPrice)
        return refuse(QString(), QStringLiteral("an underlying without its price (p)"));
    if (refusedWithoutRiskArray(QStringLiteral("an underlying")))
        return;
    RiskParameterRow row = rowOf(QStringLiteral("C"), QStringLiteral("OPT"), QString());
    row.price = contract_.price;
    row.riskArray = contract_.riskArray;
    // Only short-option-minimum rows go without a delta, so an underlying for which none was read
    // gets 0.
    row.delta = contract_.delta.value_or(0);
    row.strike = 0;
    if (physicalSymbol_)
        write(withSymbol(std::move(row), *physicalSymbol_));
    else
        hold(physicalHeld_, std::move(row));
}

}  // namespace velto::margin::spanfile
