#pragma once

#include "SpanEngine.h"

#include <QDate>
#include <QHash>

namespace velto {
class Session;
}

namespace velto::margin::span {

// What the run knows of every symbol before it walks the positions, read
// in a few statements: the lots of the contract master and the exposure
// percentages.
struct SymbolFacts {
    QHash<QString, SymbolLots> lots;
    QHash<QString, ExposurePercent> percent;

    SymbolLots lotsOf(const QString& symbol) const { return lots.value(symbol, SymbolLots::standard(symbol)); }
    ExposurePercent percentOf(const QString& symbol) const { return percent.value(symbol); }
};

// The scan's lot: the farthest contract of the symbol on `exchange` not
// expired on `day`; the other lot: the symbol's farthest contract of any
// exchange and expiry (a contract without an expiry counts as farthest, as
// the database sorted it); the symbol's standard lot without one, or
// without a lot: a yen pair's lot is 100000 yen however its master stands.
// The percentages: the first row of the symbol for futures and for options,
// a row without a type serving both.
SymbolFacts readSymbolFacts(const Session& s, const QString& exchange, const QDate& day);

}  // namespace velto::margin::span
