#pragma once

// The yardsticks the benchmarks share: the engine's and the disk's own speed
// at the least each path must do over the same rows. The bill and posting
// benchmarks measure against one grouped INSERT ... SELECT that writes a row
// per client and contract of the day's trades; the notes against one read of
// the day's trades in client order and a plain write of files of the notes'
// sizes; the daily batch against the sum of its steps' passes.

#include "common/Session.h"

#include <QDate>
#include <QList>

namespace velto::bench {

// The seconds of the grouped write, in a transaction of its own, into a
// temporary table of the session (made afresh, so that a run may measure it
// more than once); the rows it wrote in `rows`.
double plainGroupedInsert(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows = nullptr);

// The seconds of reading, forward, every column a contract note prints of
// the day's trades in client order; the trades read in `rows`.
double plainTradeRead(Session& s, const QDate& tradeDate, const QString& exchange, qint64* rows = nullptr);

// The sizes of the files under `folder`, its sub-folders included.
QList<qint64> fileSizes(const QString& folder);

// The seconds of writing as many files of the given sizes into `folder`
// (made as needed) and flushing them to the disk together, once, as a day's
// staged notes are flushed.
double plainFilesWrite(const QString& folder, const QList<qint64>& sizes);

}  // namespace velto::bench
