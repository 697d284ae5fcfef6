/*
 * Lays out the BSE trade file and reads each line into the trades of its two sides.
 * bseTradeFileLayout gives the field places and staging rules, twoSides reads a line by them, and
 * readSides adds a step for this reader alone. BSEimportCSV starts from the same layout and calls
 * twoSides too, so a change to either reaches both readers.
 */
#include "UseBseLineFiles.h"

namespace velto::trades {

namespace {

// The file's 45 fields, then the side.
constexpr int kFields = 45;
constexpr LineSide kSides[2] = {{10, 16, 30, 32, 34}, {11, 19, 31, 33, 35}};

// The terminal list compares user ids as stored, the client list the code
// as the file writes it.
}  // namespace

LineLayout bseTradeFileLayout() {
    LineLayout l;
    l.procedure = QStringLiteral("BSEImport");
    l.fieldsRead = kFields;
    l.trimmedFields = {2};
    l.dateField = 1;
    l.status = 2;
    l.instrumentType = 4;
    l.symbol = 5;
    l.expiry = 6;
    l.expiryOnEveryLine = true;
    l.strike = 7;
    l.optionType = 8;
    l.futures = FuturesMark::Blank;
    l.price = 12;
    l.tradeTime = 13;
    l.quantity = 14;
    l.orderTime = 44;
    // Places count from 0, so 45 is the one just after the file's last field, 44.
    l.buySell = kFields;
    l.policy.key = DuplicateKey::TradeSymbolOrder;
    l.policy.needsUserId = false;
    l.policy.needsTmId = true;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    l.validation = StagedTradeValidator::Kind::Bse;
    return onSide(l, kSides[0]);
}

BSEImport::BSEImport() : LineTradeFrame(bseTradeFileLayout()) {}

files::Parsed<LineTrades> BSEImport::twoSides(const LineLayout& layout, const QStringList& fields,
                                              const QString& exchange, const QDate& day) {
    files::Parsed<LineTrades> sides = readTwoSides(layout, kSides, fields, kFields, {}, exchange, day);
    if (!sides)
        return sides;
    LineTrades trades = *std::move(sides);
    // "1" in field 43 marks a passive order, on both sides.
    const QString apFlag =
        files::trimmedText(fields.value(42)) == QLatin1String("1") ? QStringLiteral("P") : QStringLiteral("A");
    // A line too short to have that field gets "A", since value() gives an empty text past the
    // end.
    for (StagedTrade& t : trades)
        t.apFlag = apFlag;
    return trades;
}

// Cuts the CTCL id to its first 13 characters; a shorter one stays as it is. The cut is made here
// and not in twoSides, so BSEimportCSV gets the id uncut.
files::Parsed<LineTrades> BSEImport::readSides(const LineLayout& layout, const QStringList& fields,
                                               const QString& exchange, const QDate& day) const {
    files::Parsed<LineTrades> sides = twoSides(layout, fields, exchange, day);
    if (!sides)
        return sides;
    LineTrades trades = *std::move(sides);
    for (StagedTrade& t : trades)
        t.ctclId = t.ctclId.left(13);
    return trades;
}

}  // namespace velto::trades
