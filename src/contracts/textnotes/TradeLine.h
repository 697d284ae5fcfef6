#pragma once

#include "TextNote.h"

#include <QList>
#include <QString>

namespace velto::contracts {

// One piece of a trade line: a field of the trade, cut where the stationery
// cuts it and aligned in its minimum width, or a run of blanks.
struct TradePiece {
    enum class Field {
        Blanks,
        OrderNo,
        OrderTime,
        TradeNo,
        TradeTime,
        Security,
        Units,  // the quantity in units
        Lots,   // the quantity in market lots, in general number form
        Side,
        Price,
        Value,
        Brokerage,
        ServiceTax,
        Net,
    };
    enum class Cut { None, First, Last };
    Field field = Field::Blanks;
    int width = 0;  // the blanks' count, or the value's minimum width
    bool rightAligned = false;
    Cut cut = Cut::None;
    int cutLength = 0;
};

// A firm's trade line, piece by piece in the order they print.
using TradePieces = QList<TradePiece>;

QString tradeLineOf(const TradePieces& pieces, const TextTrade& t);

namespace piece {
using Field = TradePiece::Field;
TradePiece blanks(int count);
TradePiece left(Field field, int width);
TradePiece right(Field field, int width);
// The first or the last `length` characters, left-aligned in `width`.
TradePiece first(Field field, int length, int width);
TradePiece last(Field field, int length, int width);
// The five figures that end every trade line, right-aligned in their widths:
// price, value, brokerage, its service tax and the net.
TradePieces amounts(int price, int value, int brokerage, int serviceTax, int net);
// The figures after the side that most firms print alike: quantity in 10,
// two blanks, then price in 14, value in 16, brokerage and its tax in 8
// each, net in 14.
TradePieces figures(Field quantity);
}  // namespace piece

}  // namespace velto::contracts
