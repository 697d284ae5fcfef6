#pragma once

#include "ExchangeFiles.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::demo {

// The clearing corporation's SPAN risk-parameter file of a demo day, in its
// published XML layout ("nsccl.<yyyymmdd>.s.spn"), made from the day's own
// contracts and closing prices: for each pair its underlying, its futures
// and, for USDINR, its options, each with the sixteen scenarios of the loss
// of one bought lot (the price scanned up and down by a third, two thirds
// and the whole of its scan range, the volatility up and down, and the two
// extreme moves of three ranges at 35 per cent), and a combined commodity
// with its short-option minimum and calendar spread charge a lot. The cross
// pair's lot is valued in rupees at the day's dollar rate. The same for the
// same day and contracts.
struct SpanDay {
    QDate day;
    QList<ContractRow> contracts;  // the contracts the day trades, at their closing prices
    double dollarRate = 0;         // rupees a dollar, for the cross pair
};

// The file's name for a day, as the clearing corporation names it.
QString spanFileName(const QDate& day);

void writeDemoSpanFile(const SpanDay& day, const QString& path);

}  // namespace velto::demo
