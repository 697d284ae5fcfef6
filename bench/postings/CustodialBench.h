#pragma once

#include <QStringList>

namespace velto::bench {

// "postings custodial [trades...]": the custodial posting of a generated
// day of 10,000 clients, phase by phase, beside one plain grouped INSERT ...
// SELECT of each client's contract-line and side sums, on each engine.
int custodialBench(const QStringList& sizes);
// One run in a process of its own: prints the plain pass's seconds, each
// phase's seconds and statements, the run's seconds, lines and peak KiB.
int custodialRunOnce(const QString& engine, qint64 trades);

}  // namespace velto::bench
