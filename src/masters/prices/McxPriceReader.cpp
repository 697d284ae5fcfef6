/*
 * Reads one exchange's comma-separated closing prices. The date on the first line decides whether
 * the file is taken at all, even when that line's instrument type is one to drop. After that,
 * lines of other types are left out, and the rest become a PriceLine that the shared read loop
 * checks and hands on.
 */
#include "PriceReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

McxPriceReader::McxPriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("MCX-SX closing-price file"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 0 date DDMONYYYY, 4 instrument type "
                                             "(FUTCUR, OPTCUR, FUTIRF taken), 5 symbol, 6 expiry DDMONYYYY, 8 "
                                             "strike, 9 option type, 20 closing price"),
                   .fieldsRead = 21,
                   .otherDay = QStringLiteral("File doesn't Belong to Given Date")},
                  tradeDate) {}

std::optional<files::ReadOutcome> McxPriceReader::checkFirst(const files::Record& first, const QString&) const {
    if (!namesDay(first, 0, files::DateForm::DdMonYyyyCompact, tradeDate()))
        return refuse(OtherDay, info().otherDay);
    return std::nullopt;
}

// The match is exact after trimming: "FUTCUR" goes on to convert, "futcur" is dropped without
// being reported as a bad line.
bool McxPriceReader::passesOver(const files::Record& record) const {
    static const QStringList taken{QStringLiteral("FUTCUR"), QStringLiteral("OPTCUR"), QStringLiteral("FUTIRF")};
    return !taken.contains(files::trimmedText(record.field(4)));
}

void McxPriceReader::convert(PriceFields& f, PriceLine& price) const {
    // With the day set, take holds this line to the trade date too, not just the first.
    price.day = f.date(0, files::DateForm::DdMonYyyyCompact);
    price.expiry = f.date(6, files::DateForm::DdMonYyyyCompact);
    price.contract = contractName(f.trimmed(4), f.trimmed(5), price.expiry);
    // A line without an option type is a future, whatever its strike field holds.
    price.optionType = f.trimmed(9);
    if (price.optionType.isEmpty()) {
        price.optionType = QStringLiteral("FX");
        price.strike = 0.0;
    } else {
        // An option needs a number here; a blank makes a bad line with "field 9: no number".
        price.strike = f.number(8);
    }
    price.price = f.number(20);
}

}  // namespace velto::masters
