#pragma once

// One client's bills at the desk, after the day's run: his futures daily
// bill posted again from the posting window's request, and his set-based
// bill of each type built again, on the bills benchmark's day of 10,000
// clients. What a clerk waits for must follow his trades, not the day's:
// each is measured at two sizes of the day, beside the engine's plain
// grouped inserts of the same client's rows.

#include <QList>
#include <QString>

namespace velto::bench {

// One run in a fresh company of `engine` with a day of `trades`: posts the
// day's bills untimed, then prints a line per figure (name, seconds,
// statements) of the client's runs and of the plain pass.
int oneClientBillsRun(const QString& engine, qint64 trades);

// The medians of three runs at each size, on each engine, with the growth
// of each figure from the smallest size.
void oneClientBillsReport(const QList<qint64>& sizes);

}  // namespace velto::bench
