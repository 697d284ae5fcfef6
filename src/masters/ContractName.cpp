/*
 * Builds contract names from type, symbol and expiry, takes them apart again by fixed lengths, and
 * gives the default lot and multiplier of a contract. The lot functions build on each other:
 * lotAndMultiplierOf settles interest-rate types itself, asks isKnownCurrencyPair about the rest
 * and leaves the figures to knownPairLot, and unknownPairReason turns its empty answer into a
 * message.
 */
#include "ContractName.h"

#include "platform/files/Files.h"

#include <QStringList>

namespace velto::masters {

namespace {

constexpr qsizetype kTypeLength = 6;
constexpr qsizetype kExpiryLength = 9;

}  // namespace

QString contractName(const QString& instrumentType, const QString& symbol, const QDate& expiry) {
    // A day's file names a few contracts, each on line after line: the name
    // last made is kept for the next line of the same contract.
    thread_local struct {
        QString instrumentType, symbol, name;
        QDate expiry;
    } last;
    // The null test covers a thread's first call, where an empty type and symbol with an invalid
    // date would match the fresh fields and return a name never made.
    if (last.name.isNull() || expiry != last.expiry || symbol != last.symbol || instrumentType != last.instrumentType) {
        last.name =
            (files::trimmedText(instrumentType) + files::trimmedText(symbol) + files::writeDdMonYyyy(expiry)).toUpper();
        last.instrumentType = instrumentType;
        last.symbol = symbol;
        last.expiry = expiry;
    }
    return last.name;
}

ContractNameParts splitContractName(const QString& name) {
    if (name.size() < kTypeLength + kExpiryLength)
        return {};
    ContractNameParts parts;
    parts.instrumentType = name.left(kTypeLength);
    // The symbol is whatever lies between the two fixed ends: FUTCURUSDINR26NOV2009 has 21
    // characters, and 21 - 6 - 9 leaves the 6 of USDINR. A name of exactly 15 characters gives an
    // empty symbol.
    parts.symbol = name.mid(kTypeLength, name.size() - kTypeLength - kExpiryLength);
    const files::Parsed<QDate> expiry = files::readDate(name.right(kExpiryLength), files::DateForm::DdMonYyyyCompact);
    // An unreadable date leaves the expiry invalid, but type and symbol stay filled.
    parts.expiry = expiry.valueOr(QDate());
    return parts;
}

bool isKnownCurrencyPair(const QString& symbol) {
    static const QStringList pairs{QStringLiteral("USDINR"), QStringLiteral("EURINR"), QStringLiteral("GBPINR"),
                                   QStringLiteral("JPYINR"), QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"),
                                   QStringLiteral("USDJPY")};
    return pairs.contains(files::trimmedText(symbol));
}

std::optional<LotAndMultiplier> lotAndMultiplierOf(const QString& instrumentType, const QString& symbol) {
    const QString type = files::trimmedText(instrumentType);
    // Comes before the pair check, which would turn away an interest-rate symbol that is no
    // currency pair.
    if (type.startsWith(QLatin1String("FUTIR")) || type.startsWith(QLatin1String("OPTIR")))
        return LotAndMultiplier{2000, 1};
    if (!isKnownCurrencyPair(symbol))
        return std::nullopt;
    return knownPairLot(symbol);
}

LotAndMultiplier knownPairLot(const QString& symbol) {
    // Only the leading currency counts: JPYINR gets 100000 and 0.01, but USDJPY gets 1000 and 1.
    // The symbol is not checked here, so an unknown one would get 1000 and 1 as well.
    if (files::trimmedText(symbol).startsWith(QLatin1String("JPY")))
        return LotAndMultiplier{100000, 0.01};
    return LotAndMultiplier{1000, 1};
}

QString unknownPairReason(const QString& instrumentType, const QString& symbol) {
    if (lotAndMultiplierOf(instrumentType, symbol))
        return {};
    return QStringLiteral("SYMBOL: \"%1\" is no currency pair this program knows the lot of").arg(symbol);
}

}  // namespace velto::masters
