#include "PriceReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

namespace {

PriceLayoutInfo csvLayout(const char* name, const char* code) {
    return {.name = QString::fromLatin1(name),
            .accepts = QStringLiteral("\",\" between fields, a heading line; 0 the contract code (%1), 5 the "
                                      "closing price; a price of 0 passed over")
                           .arg(QLatin1String(code)),
            .headingLines = 1,
            .fieldsRead = 6,
            .otherDay = {}};  // the file carries no date
}

// Characters 1 to 6 the instrument type, 7 to 12 the symbol, 13 to 23 the
// expiry "26-JUN-2013"; the type must begin with `kind`, or the line would
// escape the half of the day this file replaces.
void readCode(PriceFields& f, PriceLine& price, const char* kind) {
    const QString code = f.trimmed(0);
    const QString type = files::columns(code, 1, 6);
    if (!type.startsWith(QLatin1String(kind)))
        f.fail(0, QStringLiteral("\"%1\" is no %2 contract code").arg(code, QLatin1String(kind)));
    const files::Parsed<QDate> expiry = files::readDate(files::columns(code, 13, 23), files::DateForm::Any);
    if (!expiry)
        f.fail(0, QStringLiteral("\"%1\" carries no expiry date").arg(code));
    price.expiry = expiry.valueOr(QDate());
    price.contract = contractName(type, files::columns(code, 7, 12), price.expiry);
    price.price = f.number(5);
}

// A whole line priced 0, or without a price, is a contract that did not
// trade; a line cut short, or priced with text, is a fault all the same.
bool withoutPrice(const files::Record& record) {
    if (record.size() < 6)
        return false;
    const files::Parsed<double> price = files::numberOrBlank(record.field(5));
    return price && *price == 0;
}

}  // namespace

CsvFutPriceReader::CsvFutPriceReader(QDate tradeDate)
    : PriceReader(csvLayout("Futures CSV file", "FUTCURUSDINR26-JUN-2013"), tradeDate) {}

std::optional<files::ReadOutcome> CsvFutPriceReader::checkFirst(const files::Record&, const QString&) const {
    return std::nullopt;
}

bool CsvFutPriceReader::passesOver(const files::Record& record) const { return withoutPrice(record); }

void CsvFutPriceReader::convert(PriceFields& f, PriceLine& price) const {
    readCode(f, price, "FUT");
    price.strike = 0.0;
    price.optionType = QStringLiteral("FX");
}

CsvOptPriceReader::CsvOptPriceReader(QDate tradeDate)
    : PriceReader(csvLayout("Options CSV file", "OPTCURUSDINR26-JUN-2013CE60.5000"), tradeDate) {}

std::optional<files::ReadOutcome> CsvOptPriceReader::checkFirst(const files::Record&, const QString&) const {
    return std::nullopt;
}

bool CsvOptPriceReader::passesOver(const files::Record& record) const { return withoutPrice(record); }

void CsvOptPriceReader::convert(PriceFields& f, PriceLine& price) const {
    readCode(f, price, "OPT");
    const QString code = f.trimmed(0);
    price.optionType = files::columns(code, 24, 25);
    const files::Parsed<double> strike = files::strictNumber(files::from(code, 26));
    if (!strike)
        f.fail(0, QStringLiteral("\"%1\" carries no strike price").arg(code));
    price.strike = strike.valueOr(0);
}

}  // namespace velto::masters
