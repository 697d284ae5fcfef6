/*
 * Reads futures and options portfolios and puts on their rows the symbol that undPf gives. A
 * contract can stand before undPf, so toPortfolio holds its row until endPortfolio sees undPf
 * close and sends the held rows on; later rows are written at once.
 */
#include "SpanWalk.h"

#include <utility>

namespace velto::margin::spanfile {

bool Walk::optionsPortfolio(std::string_view name) const {
    switch (exchange_.variant()) {
    case SpanVariant::Standard:
        return name == "oopPf";
    case SpanVariant::Use:
        return name == "ooePf";
    case SpanVariant::Bse:
        return name == "oopPf" || name == "ooePf";
    }
    return false;
}

At Walk::portfolioChild(std::string_view name) {
    if (parent() == At::Underlying)
        return name == "exch" || name == "pfCode" ? At::Value : At::Skipped;
    if (name == "pfId")
        return At::Value;
    if (name == "undPf")
        return At::Underlying;
    const bool futures = parent() == At::FuturesPortfolio;
    if (name != std::string_view(futures ? "fut" : "series"))
        return At::Skipped;
    // Both are cleared here, since a value left from the contract before would be taken for this
    // one's.
    contract_ = {};
    series_ = {};
    return futures ? At::Future : At::Series;
}

void Walk::readPortfolioValue(std::string_view name, std::string_view text) {
    if (parent() != At::Underlying) {
        if (!listing_.hasId) {
            listing_.hasId = true;
            listing_.id = unicode(text).trimmed();
        }
    } else if (name == "exch") {
        checkExchange(name, text);
    } else if (name == "pfCode" && !portfolio_.hasSymbol) {
        portfolio_.hasSymbol = true;
        portfolio_.symbol = code(name, text, kSymbolWidth).value_or(QString());
    }
}

void Walk::endPortfolio(At at) {
    if (at == At::Underlying) {
        // Set before the loop: toPortfolio would otherwise put each row back into held instead of
        // writing it.
        portfolio_.hasUnderlying = true;
        for (RiskParameterRow& row : std::exchange(portfolio_.held, {}))
            toPortfolio(std::move(row));
        return;
    }
    // Rows still held here never got a symbol, so they are refused and dropped.
    if (!portfolio_.held.empty())
        refuse(QString(), QStringLiteral("a portfolio without its undPf"));
    portfolio_.held.clear();
    endListing(at);
}

void Walk::toPortfolio(RiskParameterRow row) {
    if (!portfolio_.hasUnderlying) {
        hold(portfolio_.held, std::move(row));
        return;
    }
    write(withSymbol(std::move(row), portfolio_.symbol));
}

}  // namespace velto::margin::spanfile
