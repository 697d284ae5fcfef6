#pragma once

// The yardstick of the bill and posting benchmarks: the engine's own speed
// at what a bill run does at its least, one grouped INSERT ... SELECT that
// writes a row per client and contract of the day's trades.

#include "common/Session.h"

#include <QDate>

namespace velto::bench {

// The seconds of the grouped write, in a transaction of its own, into a
// temporary table of the session; the rows it wrote in `rows`.
double plainGroupedInsert(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows = nullptr);

}  // namespace velto::bench
