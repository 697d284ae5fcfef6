#include "SpanWalk.h"

#include <utility>

namespace velto::margin::spanfile {

At Walk::optionChild(std::string_view name) {
    if (name == "undC")
        return underlyingContract();
    if (parent() == At::Option) {
        if (name == "o" || name == "k" || name == "p" || name == "d")
            return At::Value;
        return name == "ra" ? At::OptionRiskArray : At::Skipped;
    }
    if (name == "setlDate")
        return At::Value;
    if (name != "opt")
        return At::Skipped;
    contract_ = {};
    contract_.refused = series_.refused;
    return At::Option;
}

void Walk::readOptionValue(std::string_view name, std::string_view text) {
    if (parent() == At::Series) {
        if (!series_.hasExpiry) {
            series_.hasExpiry = true;
            series_.expiry = expiry(name, text, series_.refused);
        }
    } else if (name == "o" && !contract_.hasCallPut) {
        contract_.hasCallPut = true;
        contract_.callPut = code(name, text, 1).value_or(QString());
    } else if (name == "k" && !contract_.strike) {
        contract_.strike = number(name, text, kStrike);
    } else if (name == "p" && !contract_.hasPrice) {
        contract_.hasPrice = true;
        // USE quotes its option premiums in thousandths of a rupee.
        if (exchange_.variant() != SpanVariant::Use)
            contract_.price = number(name, text, kValue);
        else if (const std::optional<double> premium = strictNumber(name, text))
            contract_.price = fitted(name, text, *premium / 1000, kValue);
    } else if (name == "d" && !contract_.delta) {
        contract_.delta = number(name, text, kDelta);
    }
}

void Walk::endOption(At at) {
    if (at == At::Series)
        return endSeries();
    if (!contract_.hasRiskArray)
        return;
    if (contract_.refused)
        return;
    // Without its strike or its kind no position finds the option, and
    // without its delta it drops out of the spreads it takes part in.
    if (!contract_.hasPrice)
        return refuse(QString(), QStringLiteral("an option without its price (p)"));
    if (!contract_.strike)
        return refuse(QString(), QStringLiteral("an option without its strike (k)"));
    // A strike of nought or below is no option the exchange lists: margined
    // on it, written calls would be worth their whole underlying.
    if (*contract_.strike <= 0)
        return refuse(QStringLiteral("k"), QStringLiteral("a strike not above 0"),
                      QString::number(*contract_.strike, 'f', 2));
    if (contract_.callPut.isEmpty())
        return refuse(QString(), QStringLiteral("an option without its call or put (o)"));
    if (!contract_.delta)
        return refuse(QString(), QStringLiteral("an option without its delta (d)"));
    toSeries(optionRow());
}

// Every option row carries an empty marker: the readers that want the first
// series of a portfolio select the empty one, and older versions' "C" on the
// first row hid it from them.
RiskParameterRow Walk::optionRow() const {
    RiskParameterRow row = rowOf(QString(), QStringLiteral("OPT"), QString());
    row.price = contract_.price;
    row.riskArray = contract_.riskArray;
    row.delta = contract_.delta;
    row.strike = contract_.strike;
    row.callPut = contract_.callPut;
    return row;
}

void Walk::toSeries(RiskParameterRow row) {
    if (series_.refused)
        return;
    if (!series_.hasExpiry) {
        hold(series_.held, std::move(row));
        return;
    }
    row.expiry = series_.expiry;
    toPortfolio(std::move(row));
}

void Walk::endSeries() {
    if (!series_.held.empty() && !series_.hasExpiry)
        refuse(QString(), QStringLiteral("an option whose series has no setlDate"));
    for (RiskParameterRow& row : std::exchange(series_.held, {}))
        toSeries(std::move(row));
}

}  // namespace velto::margin::spanfile
