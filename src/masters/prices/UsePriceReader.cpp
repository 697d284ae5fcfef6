#include "PriceReaders.h"

namespace velto::masters {

UsePriceReader::UsePriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("USE closing-price file"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 0 date, 3 code, 4 kind, 5 instrument, "
                                             "6 symbol, 7 expiry, 8 strike, 9 option type, 14 closing price"),
                   .fieldsRead = 15,
                   .otherDay = QStringLiteral("File doesn't Belong to Given Date")},
                  tradeDate) {}

std::optional<files::ReadOutcome> UsePriceReader::checkFirst(const files::Record& first, const QString&) const {
    if (!namesDay(first, 0, files::DateForm::Any, tradeDate()))
        return refuse(OtherDay, info().otherDay);
    return std::nullopt;
}

bool UsePriceReader::passesOver(const files::Record& record) const {
    // A line cut short is a fault, not a line without a price.
    if (record.size() < info().fieldsRead)
        return false;
    if (files::trimmedText(record.field(14)).isEmpty())
        return true;
    // The exchange's combined ("CF") lines of long codes are spreads, not contracts.
    return files::trimmedText(record.field(4)) == QLatin1String("CF") && record.field(3).size() > 10;
}

void UsePriceReader::convert(PriceFields& f, PriceLine& price) const {
    price.day = f.date(0, files::DateForm::Any);
    price.expiry = f.date(7, files::DateForm::Any);
    // USE's contract names are its own: "FUT" of "CURFUT", "RIR", the symbol
    // and the expiry as the file writes it, as its trade files name them.
    QString expiry = f.trimmed(7).toUpper();
    expiry.remove(u' ');
    price.contract = f.trimmed(5).right(3) + QStringLiteral("RIR") + f.trimmed(6) + expiry;
    price.strike = f.numberOrBlank(8);
    price.optionType = f.trimmed(9).isEmpty() ? QStringLiteral("FX") : f.trimmed(9);
    price.price = f.number(14);
}

}  // namespace velto::masters
