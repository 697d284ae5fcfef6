/*
 * Turns the lines of three price files into PriceLine records: NCDEX's, the position file's and
 * NMCE's. Each reader describes its file to the base class, refuses a file of another day in
 * checkFirst or in its own read, and fills a line in convert. The first two build the contract
 * name themselves; the third can give only symbol and month, and the import looks up the expiry
 * and names the contract before writing.
 */
#include "PriceReaders.h"
#include "masters/ContractName.h"

namespace velto::masters {

NcdexPriceReader::NcdexPriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("NCDEX closing-price file"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 0 date, 1 \"FUTCOM\", 2 symbol, 3 "
                                             "expiry, 24 closing price, 25 the symbol's price"),
                   .fieldsRead = 26,
                   .otherDay = QStringLiteral("File doesn't Belong to Given Date")},
                  tradeDate) {}

std::optional<files::ReadOutcome> NcdexPriceReader::checkFirst(const files::Record& first, const QString&) const {
    // The day is compared first, so a file wrong in both day and type is refused for its day.
    if (!namesDay(first, 0, files::DateForm::Any, tradeDate()))
        return refuse(OtherDay, info().otherDay);
    if (files::trimmedText(first.field(1)) != QLatin1String("FUTCOM"))
        return refuse(OtherExchange, QStringLiteral("File doesn't Belong to Given Exchange"));
    return std::nullopt;
}

bool NcdexPriceReader::passesOver(const files::Record&) const { return false; }

void NcdexPriceReader::convert(PriceFields& f, PriceLine& price) const {
    price.day = f.date(0, files::DateForm::Any);
    price.expiry = f.date(3, files::DateForm::Any);
    price.contract = contractName(f.trimmed(1), f.trimmed(2), price.expiry);
    price.optionType = QStringLiteral("FF");
    price.price = f.number(24);
    // Only a contract that expires on the trade date brings its symbol's price along; for the
    // others convert sets neither symbol nor symbolPrice, and run collects nothing from the line.
    if (price.expiry.isValid() && price.expiry == tradeDate()) {
        price.symbol = f.trimmed(2);
        price.symbolPrice = f.numberOrBlank(25);
    }
}

PositionPriceReader::PositionPriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("Position file (futures prices)"),
                   .accepts = QStringLiteral("\",\" between fields, no heading; 0 date, 8 instrument type (FUT... "
                                             "taken), 9 symbol, 10 expiry, 32 price"),
                   .fieldsRead = 33,
                   .otherDay = QStringLiteral("File Does not Belong to Given Date!")},
                  tradeDate) {}

std::optional<files::ReadOutcome> PositionPriceReader::checkFirst(const files::Record& first, const QString&) const {
    if (!namesDay(first, 0, files::DateForm::Any, tradeDate()))
        return refuse(OtherDay, info().otherDay);
    return std::nullopt;
}

// Lines of other instrument types, options among them, are skipped rather than reported as bad;
// the prefix test takes FUTCUR and FUTCOM alike.
bool PositionPriceReader::passesOver(const files::Record& record) const {
    return !files::trimmedText(record.field(8)).startsWith(QLatin1String("FUT"));
}

void PositionPriceReader::convert(PriceFields& f, PriceLine& price) const {
    price.day = f.date(0, files::DateForm::Any);
    price.expiry = f.date(10, files::DateForm::Any);
    price.contract = contractName(f.trimmed(8), f.trimmed(9), price.expiry);
    price.strike = 0.0;
    price.price = f.numberOrBlank(32);
}

NmcePriceReader::NmcePriceReader(QDate tradeDate)
    : PriceReader({.name = QStringLiteral("NMCE closing-price file"),
                   .accepts = QStringLiteral("heading lines, the third with the date \"DD MON YYYY\" in characters 4 "
                                             "to 14; then \"|\" between fields: 3 contract code, 7 closing price"),
                   .delimiter = u'|',
                   .fieldsRead = 8,
                   .otherDay = QStringLiteral("File doesn't Belong to Given Date")},
                  tradeDate) {}

files::ReadOutcome NmcePriceReader::read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const {
    files::Line line;
    QString dateText;
    bool found = false;
    // found is tested before next is called, so the first line with a bar is still held in line
    // for the loop below. The date is cut out before the bar test, so it is kept even when the
    // third line is itself the first with a bar.
    while (!found && lines.next(line)) {
        if (line.number == 3)
            dateText = files::columns(line.text, 4, 14);
        found = line.text.contains(u'|');
    }
    if (!found)
        return refuse(NoPriceLine, QStringLiteral("%1 holds no price line.").arg(lines.fileName()));
    const files::Parsed<QDate> day = files::readDate(dateText, files::DateForm::DdMonYyyySpaced);
    if (!day || *day != tradeDate())
        return refuse(OtherDay, info().otherDay);
    // Starts with the line already held, hence do-while: a plain while on next would lose the
    // first price.
    do {
        const files::Record record = *files::splitRecord(line, info().delimiter, files::Quoting::None);
        if (files::trimmedText(line.text).isEmpty())
            bad.add(lines, line, QStringLiteral("empty line"));
        else
            take(lines, line, record, sink, bad);
    } while (lines.next(line));
    return {};
}

void NmcePriceReader::convert(PriceFields& f, PriceLine& price) const {
    // The symbol, then the expiry month's three letters and four more characters.
    const QString code = f.trimmed(3);
    // Counted from the end, as symbols differ in length: in the 11 characters of "GOLDMARxxxx" the
    // symbol is the first 4, and columns 5 to 7 give "MAR", month 3.
    price.symbol = code.left(code.size() - 7);
    price.expiryMonth = files::monthNumber(files::columns(code, code.size() - 6, code.size() - 4));
    if (price.symbol.isEmpty() || price.expiryMonth == 0)
        f.fail(3, QStringLiteral("\"%1\" is no contract code (symbol, month, four characters)").arg(code));
    price.strike = 0.0;
    price.optionType = QStringLiteral("FF");
    price.price = f.number(7);
}

}  // namespace velto::masters
