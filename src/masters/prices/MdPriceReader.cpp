/*
 * Reads a comma-separated closing-price file whose prices are tied to the trade date by the file's
 * name. The first non-empty line's instrument type and that name are judged once, for the whole
 * file; no later line is passed over. As convert leaves the day unset, take has no date to compare
 * line by line.
 */
#include "PriceReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

MdPriceReader::MdPriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("NSE MD file"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 1 instrument type, 2 symbol, 3 expiry, "
                                             "4 strike, 5 option type, 10 closing price; the day and month in the "
                                             "file name, 11th to 8th character from its end"),
                   .fieldsRead = 11,
                   .skipsEmptyLines = true,
                   .otherDay = QStringLiteral("Not a Valid Date File!")},
                  tradeDate) {}

// For 26 June, "MD2606xxx.csv" has 13 characters, so the four from position 2, "2606", match. The
// kind is tested first, so a file wrong in both is refused as OtherKind.
std::optional<files::ReadOutcome> MdPriceReader::checkFirst(const files::Record& first, const QString& file) const {
    const QString type = files::trimmedText(first.field(1));
    if (type != QLatin1String("FUTCUR") && type != QLatin1String("FUTIRD"))
        return refuse(OtherKind, QStringLiteral("This is not a Valid NSE Currency Closing Rate File!"));
    // The exchange names the file after its day: "...DDMM" and seven more characters.
    if (file.size() < 11 || file.mid(file.size() - 11, 4) != tradeDate().toString(QStringLiteral("ddMM")))
        return refuse(OtherDay, info().otherDay);
    return std::nullopt;
}

bool MdPriceReader::passesOver(const files::Record&) const { return false; }

void MdPriceReader::convert(PriceFields& f, PriceLine& price) const {
    price.expiry = f.date(3, files::DateForm::Any);
    price.contract = contractName(f.trimmed(1), f.trimmed(2), price.expiry);
    // A blank strike reads as 0 whatever the instrument type; text that is no number makes a bad
    // line.
    price.strike = f.trimmed(4).isEmpty() ? 0.0 : f.number(4);
    price.optionType = f.trimmed(5).isEmpty() ? QStringLiteral("FX") : f.trimmed(5);
    price.price = f.number(10);
}

}  // namespace velto::masters
