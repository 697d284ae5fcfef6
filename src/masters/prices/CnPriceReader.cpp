/*
 * Reads NSE's currency closing prices by field position from a file without a heading. The base
 * reader is given the file's description and the trade date; checkFirst judges the file by its
 * first line, and convert fills one PriceLine from a record.
 */
#include "PriceReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

CnPriceReader::CnPriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("NSE CN file"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 0 date, 1 instrument type, 2 symbol, "
                                             "3 expiry, 4 strike, 5 option type, 18 closing price"),
                   .fieldsRead = 19,
                   .otherDay = QStringLiteral("File Dosn't Belongs To Given Date")},
                  tradeDate) {}

std::optional<files::ReadOutcome> CnPriceReader::checkFirst(const files::Record& first, const QString&) const {
    // The type is looked at before the day, so a file of another kind is refused as such even when
    // its date is wrong too.
    const QString type = files::trimmedText(first.field(1));
    if (type != QLatin1String("FUTCUR") && type != QLatin1String("FUTIRD"))
        return refuse(OtherKind, QStringLiteral("This is not a Valid NSE Currency Closing Rate File!"));
    if (!namesDay(first, 0, files::DateForm::Any, tradeDate()))
        return refuse(OtherDay, info().otherDay);
    return std::nullopt;
}

bool CnPriceReader::passesOver(const files::Record&) const { return false; }

void CnPriceReader::convert(PriceFields& f, PriceLine& price) const {
    price.day = f.date(0, files::DateForm::Any);
    price.expiry = f.date(3, files::DateForm::Any);
    // The contract name is built with the expiry, so that field has to be read first.
    price.contract = contractName(f.trimmed(1), f.trimmed(2), price.expiry);
    price.strike = f.strike(4, f.trimmed(1));
    price.optionType = futureAsFx(f.trimmed(5));
    price.price = f.number(18);
}

}  // namespace velto::masters
