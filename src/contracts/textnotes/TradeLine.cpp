/*
 * Turns a trade into one printed line by walking a list of pieces. Each piece names a field, whose
 * text is formatted, cut if the piece asks for it and padded to the piece's width. The builders in
 * the piece namespace make such lists, so a firm's layout describes its trade line as data and
 * tradeLineOf does the printing.
 */
#include "TradeLine.h"

#include "FixedLine.h"
#include "TextNoteLayout.h"
#include "contracts/NoteNumbers.h"

#include <cmath>

namespace velto::contracts {

namespace {

QString fieldText(TradePiece::Field field, const TextTrade& t) {
    using Field = TradePiece::Field;
    switch (field) {
    case Field::Blanks:
        return {};
    case Field::OrderNo:
        return t.orderNo;
    case Field::OrderTime:
        return t.orderTime;
    case Field::TradeNo:
        return t.tradeNo;
    case Field::TradeTime:
        return t.tradeTime;
    case Field::Security:
        return t.securityName;
    case Field::Units:
        // The sign is dropped: -50 and 50 both print 50, and the side is a field of its own.
        return plainForm(std::abs(t.quantity));
    case Field::Lots:
        return plainForm(std::abs(t.quantity) / t.lot);
    case Field::Side:
        return textnote::side(t);
    case Field::Price:
        return textnote::price(t.price);
    case Field::Value:
        return textnote::amount(t.value());
    case Field::Brokerage:
        return textnote::amount(t.brokerage);
    case Field::ServiceTax:
        return textnote::amount(t.serviceTax);
    case Field::Net:
        return textnote::amount(t.net());
    }
    // Each enumerator returns above. With no default label, a compiler can warn when a new field
    // is not handled here.
    return {};
}

QString cutText(const TradePiece& p, const QString& text) {
    switch (p.cut) {
    case TradePiece::Cut::None:
        return text;
    case TradePiece::Cut::First:
        return text.left(p.cutLength);
    case TradePiece::Cut::Last:
        return text.right(p.cutLength);
    }
    return text;
}

}  // namespace

QString tradeLineOf(const TradePieces& pieces, const TextTrade& t) {
    FixedLine line;
    for (const TradePiece& p : pieces) {
        if (p.field == TradePiece::Field::Blanks) {
            line.spaces(p.width);
            continue;
        }
        // The cut comes before the padding. A width is a minimum, so an uncut value longer than
        // its width pushes the rest of the line to the right.
        const QString text = cutText(p, fieldText(p.field, t));
        if (p.rightAligned)
            line.right(text, p.width);
        else
            line.left(text, p.width);
    }
    return line;
}

namespace piece {

TradePiece blanks(int count) { return {Field::Blanks, count}; }

TradePiece left(Field field, int width) { return {field, width}; }

TradePiece right(Field field, int width) { return {field, width, true}; }

TradePiece first(Field field, int length, int width) { return {field, width, false, TradePiece::Cut::First, length}; }

TradePiece last(Field field, int length, int width) { return {field, width, false, TradePiece::Cut::Last, length}; }

TradePieces amounts(int price, int value, int brokerage, int serviceTax, int net) {
    return {right(Field::Price, price), right(Field::Value, value), right(Field::Brokerage, brokerage),
            right(Field::ServiceTax, serviceTax), right(Field::Net, net)};
}

// With values that fit, this tail is 10 + 2 + 14 + 16 + 8 + 8 + 14 = 72 characters long.
TradePieces figures(Field quantity) { return TradePieces{right(quantity, 10), blanks(2)} + amounts(14, 16, 8, 8, 14); }

}  // namespace piece

}  // namespace velto::contracts
