#include "NcdexCsvFile.h"

#include "trades/readers/TradeLines.h"

namespace velto::commodity {

using trades::LineLayout;
using trades::LineTrades;

namespace {

// Where a side keeps its own fields, from 0 (the exchange numbers them from
// 1): whether it is there, its branch, user id, order number, client id and
// client code, and how many fields a line with that side has.
struct Side {
    int present, branch, user, order, client, code, fields;
    bool buys;
};
constexpr Side kBuy{10, 16, 30, 32, 34, 40, 41, true};
constexpr Side kSell{11, 19, 31, 33, 35, 41, 42, false};

// The exchange's fields from 1: trade number 1 (from its 9th character),
// trade date 2 ("26-MAR-2012" or "26-MAR-12"), instrument 5, symbol 6,
// expiry 7, strike 8, option type 9, the sides' marks 11 and 12, price 13,
// time 14 (from its 12th character), quantity 15; then each side's own.
LineLayout sideLayout(const Side& side) {
    LineLayout l;
    l.procedure = QStringLiteral("ncdexdirectimportCSV");
    l.fieldsRead = 12;
    l.dateField = 1;
    l.dateForm = files::DateForm::DdMonYy;
    l.otherDayTitle = "Validate";
    l.tradeNo = 0;
    l.status = -1;
    l.instrumentType = 4;
    l.symbol = 5;
    l.expiry = 6;
    l.strike = 7;
    l.optionType = 8;
    l.userId = side.user;
    l.quantity = 14;
    l.price = 12;
    l.client = side.client;
    l.tradeTime = 13;
    l.orderNo = side.order;
    l.finishTrade = [side](trades::StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        // Without a side field the frame reads a sale; a buy keeps the
        // file's quantity.
        if (side.buys)
            t.quantity = -*t.quantity;
        // Counted from the quantity by the mapping, by the contract's lot.
        t.units.reset();
        t.optionType = files::trimmedText(fields.value(8));
        t.tradeTime = files::trimmedText(files::from(fields.value(13), 12));
        t.tradeStatus = QStringLiteral("11");
        t.branchId = files::trimmedText(fields.value(side.branch));
        t.clientCode = files::trimmedText(fields.value(side.code));
        return std::nullopt;
    };
    l.policy.key = trades::DuplicateKey::TradeOrderQuantitySaleTime;
    l.policy.filterA = true;
    l.policy.filterAStripsZeros = false;
    return l;
}

// The order number's leading digits, 0 where it has none: the row and the
// key of a side without one are alike, so a second import finds it.
QString orderNumber(const QString& text) {
    const QString trimmed = files::trimmedText(text);
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit())
        ++digits;
    return digits == 0 ? QStringLiteral("0") : trimmed.left(digits);
}

// The side's fields as the frame reads them: the exchange's own trade
// number follows the clearing house's eight characters.
QStringList sideFields(const QStringList& fields, const Side& side) {
    QStringList read = fields;
    read[0] = fields.value(0).mid(8);
    if (side.order < read.size())
        read[side.order] = orderNumber(fields[side.order]);
    return read;
}

}  // namespace

files::Parsed<std::optional<trades::StagedTrade>> ncdexSide(const QStringList& fields, bool buys) {
    const Side& side = buys ? kBuy : kSell;
    return trades::LineTradeFrame::readLine(sideLayout(side), sideFields(fields, side), QStringLiteral("NCDEX"));
}

LineLayout ncdexdirectimportCSV::layout() { return sideLayout(kBuy); }

ncdexdirectimportCSV::ncdexdirectimportCSV(QString userFilter)
    : CommodityLineReader(layout(), variant(), 12, std::move(userFilter)) {}

CommodityVariant ncdexdirectimportCSV::variant() {
    CommodityVariant v;
    v.own = trades::OwnTest::TradingId;
    v.sizing = trades::StagedTradeValidator::Sizing::ContractsFromUnits;
    return v;
}

files::Parsed<LineTrades> ncdexdirectimportCSV::readSides(const LineLayout&, const QStringList& fields,
                                                          const QString& exchange, const QDate& day) const {
    LineTrades sides;
    for (const Side& side : {kBuy, kSell}) {
        if (fields.value(side.present).isEmpty())
            continue;
        if (fields.size() < side.fields)
            return trades::tooFewFields(fields, side.fields);
        files::Parsed<LineTrades> trade =
            CommodityLineReader::readSides(sideLayout(side), sideFields(fields, side), exchange, day);
        if (!trade)
            return trade;
        sides.insert(sides.end(), trade->begin(), trade->end());
    }
    return sides;
}

}  // namespace velto::commodity
