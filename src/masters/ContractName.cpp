#include "ContractName.h"

#include "platform/files/Files.h"

namespace velto::masters {

namespace {

constexpr qsizetype kTypeLength = 6;
constexpr qsizetype kExpiryLength = 9;

}  // namespace

QString contractName(const QString& instrumentType, const QString& symbol, const QDate& expiry) {
    return (files::trimmedText(instrumentType) + files::trimmedText(symbol) + files::writeDdMonYyyy(expiry)).toUpper();
}

ContractNameParts splitContractName(const QString& name) {
    if (name.size() < kTypeLength + kExpiryLength)
        return {};
    ContractNameParts parts;
    parts.instrumentType = name.left(kTypeLength);
    parts.symbol = name.mid(kTypeLength, name.size() - kTypeLength - kExpiryLength);
    const files::Parsed<QDate> expiry = files::readDate(name.right(kExpiryLength), files::DateForm::DdMonYyyyCompact);
    parts.expiry = expiry.valueOr(QDate());
    return parts;
}

LotAndMultiplier lotAndMultiplierOf(const QString& symbol) {
    const QString pair = files::trimmedText(symbol).left(3);
    if (pair == QLatin1String("JPY"))
        return {100000, 0.01};
    if (pair == QLatin1String("USD") || pair == QLatin1String("EUR") || pair == QLatin1String("GBP"))
        return {1000, 1};
    return {2000, 1};
}

}  // namespace velto::masters
