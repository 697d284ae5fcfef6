#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::demo {

// A day's open currency-derivatives book for the SPAN margin run, on the
// four portfolios of writeSpanFile (its file of 4000 option rows, dated 24
// December 2024): futures over the file's five monthly expiries and one
// beyond it, calls and puts of the two near series, traded over the week up
// to the day; the clients in the client master and the exposure percentages
// of each symbol. Written by the bulk loader in the caller's transaction.
struct SpanBookShape {
    QDate day = QDate(2024, 12, 24);
    int clients = 10000;
    qint64 trades = 1000000;
};

inline constexpr qint64 kSpanBookOptionRows = 4000;

QString spanBookClient(int i);
void writeSpanTradeBook(Session& s, const SpanBookShape& shape);

}  // namespace velto::demo
