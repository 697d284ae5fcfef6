#include "SpanWalk.h"

#include "platform/files/ValueSense.h"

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
        contract_.strike = strike(name, text);
    } else if (name == "p" && !contract_.hasPrice) {
        contract_.hasPrice = true;
        // USE quotes its option premiums in thousandths of a rupee.
        if (exchange_.variant() != SpanVariant::Use)
            contract_.price = number(name, text, kValue);
        else if (const std::optional<double> premium = strictNumber(name, text))
            contract_.price = fitted(name, text, *premium / 1000, kValue).value_or(0);
    } else if (name == "d" && !contract_.delta) {
        contract_.delta = number(name, text, kDelta);
    }
}

void Walk::endOption(At at) {
    if (at == At::Series)
        return endSeries();
    if (contract_.refused)
        return;
    if (optionInItsSense())
        toSeries(optionRow());
}

// Without its strike or its kind no position finds the option, without its
// delta it drops out of the spreads it takes part in, and without its risk
// array its holders are margined on nothing; each is named here rather than
// by the margin run, days later.
bool Walk::optionInItsSense() {
    if (!contract_.hasPrice) {
        refuse(QString(), QStringLiteral("an option without its price (p)"));
        return false;
    }
    if (!contract_.strike) {
        refuse(QString(), QStringLiteral("an option without its strike (k)"));
        return false;
    }
    // A strike of nought or below is no option the exchange lists: margined
    // on it, written calls would be worth their whole underlying.
    if (*contract_.strike <= 0) {
        refuse(QStringLiteral("k"), QStringLiteral("a strike not above 0"), QString::number(*contract_.strike, 'f', 2));
        return false;
    }
    if (contract_.callPut.isEmpty()) {
        refuse(QString(), QStringLiteral("an option without its call or put (o)"));
        return false;
    }
    if (contract_.callPut != QLatin1String("C") && contract_.callPut != QLatin1String("P")) {
        refuse(QStringLiteral("o"), QStringLiteral("an option neither a call (C) nor a put (P)"), contract_.callPut);
        return false;
    }
    if (!contract_.delta) {
        refuse(QString(), QStringLiteral("an option without its delta (d)"));
        return false;
    }
    // A call's delta of a put's sign hides the calendar spread it forms; one
    // past 1 over-margins.
    const files::OptionKind kind =
        contract_.callPut == QLatin1String("C") ? files::OptionKind::Call : files::OptionKind::Put;
    if (const files::Parsed<double> delta = files::sensibleDelta(*contract_.delta, kind); !delta) {
        refuse(QStringLiteral("d"), delta.reason(), QString::number(*contract_.delta, 'g', 15));
        return false;
    }
    return !refusedWithoutRiskArray(QStringLiteral("an option"));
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
