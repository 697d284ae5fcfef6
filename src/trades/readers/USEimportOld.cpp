/*
 * Reads a line carrying both sides of a trade by running the single-trade line reader once for
 * each side present. The shared layout is adjusted to the side's columns, and values the file does
 * not hold as such are appended behind its fields, where the layout looks for them by index. The
 * splitting into sides, the appending and the instrument rule are kept apart from the class so
 * that readers of similar files can use them.
 */
#include "UseBseLineFiles.h"

namespace velto::trades {

namespace {

// The file's 47 fields, then what each side derives: instrument type,
// symbol, trade status and side.
constexpr int kFileFields = 47;
// These positions must match the order in which the values are appended: the three that twoSides
// passes land at 47, 48 and 49, and the slot readTwoSides adds for the side at 50.
constexpr int kInstrument = kFileFields, kSymbol = kFileFields + 1, kStatus = kFileFields + 2, kSide = kFileFields + 3;

// Buy comes first and sell second, as readTwoSides picks them by index.
constexpr LineSide kSides[2] = {{12, 17, 31, 33, 35}, {13, 20, 32, 34, 36}};

}  // namespace

LineLayout useTradeFileLayout() {
    LineLayout l;
    l.procedure = QStringLiteral("USEimportOld");
    // The last field read is the sell side's client code.
    l.fieldsRead = 37;
    l.dateField = 1;
    l.tradeTime = 1;
    l.orderTime = 1;
    l.tradeNo = 0;
    l.status = kStatus;
    l.instrumentType = kInstrument;
    l.symbol = kSymbol;
    l.expiry = 8;
    l.strike = 9;
    l.optionType = 10;
    l.futures = FuturesMark::Blank;
    l.buySell = kSide;
    l.price = 14;
    l.quantity = 15;
    l.ctclTrimmed = false;
    l.policy.key = DuplicateKey::TradeOrder;
    l.policy.needsUserId = false;
    l.policy.needsTmId = true;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    // The buy side's columns only fill the layout; readTwoSides replaces them for each side it
    // reads.
    return onSide(l, kSides[0]);
}

// Cuts or pads the line to exactly `count` fields, so that the derived values start at index
// `count` whatever the line's length. With 47, a line of 40 fields gets seven empty ones and a
// line of 50 loses its last three.
QStringList withDerived(const QStringList& fields, int count, std::initializer_list<QString> derived) {
    QStringList out = fields.mid(0, count);
    while (out.size() < count)
        out << QString();
    for (const QString& value : derived)
        out << value;
    return out;
}

// "USDFUT12" gives "FUTCUR"; a code of three characters or fewer gives just "CUR".
QString useInstrument(const QString& code) { return files::trimmedText(code).mid(3, 3) + QStringLiteral("CUR"); }

USEimportOld::USEimportOld() : LineTradeFrame(useTradeFileLayout()) {}

files::Parsed<LineTrades> USEimportOld::readSides(const LineLayout& layout, const QStringList& fields,
                                                  const QString& exchange, const QDate& day) const {
    return twoSides(layout, fields, exchange, day, false);
}

LineLayout onSide(LineLayout layout, const LineSide& side) {
    layout.tmId = side.tmId;
    layout.ctcl = side.ctcl;
    layout.userId = side.userId;
    layout.orderNo = side.orderNo;
    layout.client = side.client;
    return layout;
}

files::Parsed<LineTrades> readTwoSides(const LineLayout& layout, const LineSide (&sides)[2], const QStringList& fields,
                                       int count, std::initializer_list<QString> derived, const QString& exchange,
                                       const QDate& day) {
    LineTrades trades;
    QStringList read = withDerived(fields, count, derived);
    // The slot for the side has to be the last one, since each pass overwrites the last element.
    read << QString();
    for (const bool buy : {true, false}) {
        const LineSide& side = sides[buy ? 0 : 1];
        if (files::trimmedText(fields.value(side.tmId)).isEmpty())
            continue;
        read.last() = buy ? QStringLiteral("1") : QStringLiteral("2");
        files::Parsed<std::optional<StagedTrade>> trade =
            LineTradeFrame::readLine(onSide(layout, side), read, exchange, day);
        // A bad side refuses the whole line, including a buy already read.
        if (!trade)
            return files::Failure{trade.reason()};
        std::optional<StagedTrade> staged = *std::move(trade);
        if (!staged)
            continue;  // a side the layout leaves out
        StagedTrade t = *std::move(staged);
        // The exchanges' member ids run to six characters, all of them kept.
        t.tmId = files::trimmedText(fields.value(side.tmId));
        // The valid-code list is matched as the file writes the code.
        t.validCode = t.orgClientId;
        // Must follow the copy into validCode: "ab12" stays "ab12" there and becomes "AB12" here.
        t.orgClientId = t.orgClientId.toUpper();
        trades.push_back(std::move(t));
    }
    return trades;
}

// `asLoaded` chooses the trade status: field 2 as the line has it, or the fixed "11". Instrument
// type comes from field 6 and symbol from field 7 either way.
files::Parsed<LineTrades> USEimportOld::twoSides(const LineLayout& layout, const QStringList& fields,
                                                 const QString& exchange, const QDate& day, bool asLoaded) {
    return readTwoSides(layout, kSides, fields, kFileFields,
                        {useInstrument(fields.value(6)), files::trimmedText(fields.value(7)),
                         asLoaded ? fields.value(2) : QStringLiteral("11")},
                        exchange, day);
}

}  // namespace velto::trades
