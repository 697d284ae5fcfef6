/*
 * Reads closing prices out of a comma-separated position file. The first line must name the trade
 * date and then show the marks of this kind of file, or nothing is imported. Every later line is
 * converted, none passed over, and its own date is checked again by the base class.
 */
#include "PriceReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

NsePositionPriceReader::NsePositionPriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("NSE PS03/PS04 position file"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 0 date, 1 \"X\", 8 instrument type, "
                                             "9 symbol, 10 expiry, 11 strike, 12 option type, 32 price"),
                   .fieldsRead = 33,
                   .otherDay = QStringLiteral("File Does not Belong to Given Date!")},
                  tradeDate) {}

std::optional<files::ReadOutcome> NsePositionPriceReader::checkFirst(const files::Record& first, const QString&) const {
    if (!namesDay(first, 0, files::DateForm::Any, tradeDate()))
        return refuse(OtherDay, info().otherDay);
    // These kinds are asked of the first line alone; a later line with another instrument type
    // still reaches convert.
    static const QStringList kinds{QStringLiteral("FUTCUR"), QStringLiteral("FUTIRD"), QStringLiteral("OPTCUR")};
    if (files::trimmedText(first.field(1)) != QLatin1String("X") || !kinds.contains(files::trimmedText(first.field(8))))
        return refuse(OtherKind, QStringLiteral("Not a Valid NSE Currency Position File!"));
    return std::nullopt;
}

bool NsePositionPriceReader::passesOver(const files::Record&) const { return false; }

void NsePositionPriceReader::convert(PriceFields& f, PriceLine& price) const {
    price.day = f.date(0, files::DateForm::Any);
    price.expiry = f.date(10, files::DateForm::Any);
    price.contract = contractName(f.trimmed(8), f.trimmed(9), price.expiry);
    // The instrument type decides about a blank: "FUTCUR" gives 0, "OPTCUR" gives a bad line with
    // "field 12: no number".
    price.strike = f.strike(11, f.trimmed(8));
    price.optionType = futureAsFx(f.trimmed(12));
    price.price = f.number(32);
}

}  // namespace velto::masters
