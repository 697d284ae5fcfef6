#include "SpanExchange.h"

#include <QStringList>
#include <algorithm>

namespace velto::margin {

namespace {

// The currency exchanges whose SPAN files are imported here, with the codes
// their files and older versions' rows give them and the clearing houses
// that publish them. MCX-SX's files have called it "MCX-SX", "MSEI" and
// more, and older versions stored whichever the file said; USE's import has
// always removed every code beginning with "USE". ICCL cleared USE as well
// as BSE.
struct KnownExchange {
    const char* stored;
    SpanVariant variant;
    QList<ExchangeCode> codes, clearingHouses;
};

const QList<KnownExchange>& knownExchanges() {
    static const QList<KnownExchange> known{
        {"NSE", SpanVariant::Standard, {{QStringLiteral("NSE")}}, {{QStringLiteral("NSCCL")}, {QStringLiteral("NCL")}}},
        {"BSE", SpanVariant::Bse, {{QStringLiteral("BSE")}}, {{QStringLiteral("ICCL")}}},
        {"USE", SpanVariant::Use, {{QStringLiteral("USE"), true}}, {{QStringLiteral("ICCL")}}},
        {"MCX",
         SpanVariant::Standard,
         {{QStringLiteral("MCX"), true}, {QStringLiteral("MSEI")}},
         {{QStringLiteral("MCX"), true}, {QStringLiteral("MCCIL")}, {QStringLiteral("MSEI")}}},
    };
    return known;
}

bool anyMatches(const QList<ExchangeCode>& codes, const QString& code) {
    return std::any_of(codes.begin(), codes.end(), [&](const ExchangeCode& c) { return c.matches(code); });
}

}  // namespace

SpanExchange::SpanExchange(const QString& chosen) : stored_(chosen), codes_{{chosen}} {
    for (const KnownExchange& k : knownExchanges()) {
        if (chosen != QLatin1String(k.stored))
            continue;
        variant_ = k.variant;
        codes_ = k.codes;
        clearingHouses_ = k.clearingHouses;
        housesKnown_ = true;
    }
}

bool SpanExchange::isOwnCode(const QString& exch) const { return anyMatches(codes_, exch); }

bool SpanExchange::isOwnClearingHouse(const QString& ec) const {
    if (housesKnown_)
        return anyMatches(clearingHouses_, ec);
    return std::none_of(knownExchanges().begin(), knownExchanges().end(),
                        [&](const KnownExchange& k) { return anyMatches(k.clearingHouses, ec); });
}

QString SpanExchange::rowsCondition() const {
    QStringList any;
    for (const ExchangeCode& c : codes_)
        any << (c.prefix ? QStringLiteral("SUBSTR(EXCHANGE, 1, %1) = ?").arg(c.text.size())
                         : QStringLiteral("EXCHANGE = ?"));
    return QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariantList SpanExchange::rowsValues() const {
    QVariantList values;
    for (const ExchangeCode& c : codes_)
        values << c.text;
    return values;
}

}  // namespace velto::margin
