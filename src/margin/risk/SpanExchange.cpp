#include "SpanExchange.h"

#include <QStringList>
#include <algorithm>

namespace velto::margin {

namespace {

// The currency exchanges whose SPAN files are imported here, with the codes
// their files give them, the clearing houses that publish them and the codes
// older versions' rows went by. A file's codes are matched whole: MCX's
// commodity files come from MCXCCL, and a code that merely begins like
// MCX-SX's would replace MCX-SX's risk parameters with another exchange's.
// Older versions stored whichever code the file said ("MCX-SX", "MSEI" and
// more) and USE's import has always removed every code beginning with "USE",
// so the rows are still found by those beginnings. ICCL cleared USE as well
// as BSE.
struct KnownExchange {
    const char* stored;
    SpanVariant variant;
    QStringList fileCodes, clearingHouses;
    QList<ExchangeCode> rowCodes;
};

const QList<KnownExchange>& knownExchanges() {
    static const QList<KnownExchange> known{
        {"NSE",
         SpanVariant::Standard,
         {QStringLiteral("NSE")},
         {QStringLiteral("NSCCL"), QStringLiteral("NCL")},
         {{QStringLiteral("NSE")}}},
        {"BSE", SpanVariant::Bse, {QStringLiteral("BSE")}, {QStringLiteral("ICCL")}, {{QStringLiteral("BSE")}}},
        {"USE", SpanVariant::Use, {QStringLiteral("USE")}, {QStringLiteral("ICCL")}, {{QStringLiteral("USE"), true}}},
        {"MCX",
         SpanVariant::Standard,
         {QStringLiteral("MCX"), QStringLiteral("MCX-SX"), QStringLiteral("MSEI")},
         {QStringLiteral("MCXSXCCL"), QStringLiteral("MCCIL"), QStringLiteral("MSEI")},
         {{QStringLiteral("MCX"), true}, {QStringLiteral("MSEI")}}},
    };
    return known;
}

}  // namespace

SpanExchange::SpanExchange(const QString& chosen) : stored_(chosen), fileCodes_{chosen}, rowCodes_{{chosen}} {
    for (const KnownExchange& k : knownExchanges()) {
        if (chosen != QLatin1String(k.stored))
            continue;
        variant_ = k.variant;
        fileCodes_ = k.fileCodes;
        rowCodes_ = k.rowCodes;
        clearingHouses_ = k.clearingHouses;
        housesKnown_ = true;
    }
}

bool SpanExchange::isOwnCode(const QString& exch) const { return fileCodes_.contains(exch); }

bool SpanExchange::isOwnClearingHouse(const QString& ec) const {
    if (housesKnown_)
        return clearingHouses_.contains(ec);
    return std::none_of(knownExchanges().begin(), knownExchanges().end(),
                        [&](const KnownExchange& k) { return k.clearingHouses.contains(ec); });
}

QString SpanExchange::rowsCondition() const {
    QStringList any;
    for (const ExchangeCode& c : rowCodes_)
        any << (c.prefix ? QStringLiteral("SUBSTR(EXCHANGE, 1, %1) = ?").arg(c.text.size())
                         : QStringLiteral("EXCHANGE = ?"));
    return QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariantList SpanExchange::rowsValues() const {
    QVariantList values;
    for (const ExchangeCode& c : rowCodes_)
        values << c.text;
    return values;
}

}  // namespace velto::margin
