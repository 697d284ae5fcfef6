#pragma once

#include "NetPositionTerms.h"

#include <map>

namespace velto::reports::netposition::query {

// A branch's trades summed per client and contract line, with what each
// trade brings that its group cannot: its value at its own price, its
// brokerage, and the service-tax rate of its day (the bills' rate, the
// older one only before the exchange's switch date), a group per rate.
// The sums are of doubles, as the lines are read: a server then hashes
// the day's few thousand lines rather than sort every trade on a dozen
// keys (see Dialect::doubleSql). The day's reference rate is its
// symbol's, a key already, and no key of its own: an unknown one made
// the server's planner reckon with five times the lines, and sort.
Sql tradeSums(const QueryFacts& f, Branch kind);

// A branch's rows: its trades summed per client and contract line first
// (tradeSums), then the client's settings (and his master where his
// branch or group selects), the contract and the closing prices met once
// per group. A day of trades thus costs one
// pass over the book, not a search of every master per trade.
Sql branch(const QueryFacts& f, Branch kind);

// The positions: the branches' rows summed per position first, then the
// client's name and the company's heading met once per position, not
// carried through the grouping as keys of their own.
Sql positionSelect(const QueryFacts& f, const Sql& branches);

// The result's columns by name; with a balance layer the layer's MTM and
// its figures replace the position's zeros.
QStringList outerColumns(const QueryFacts& f);

// The result's columns whose value is the selection's alone, by name, as
// the statement would read them.
std::map<QString, QVariant> constantColumns(const QueryFacts& f);

Sql layerJoins(const QueryFacts& f);

}  // namespace velto::reports::netposition::query
