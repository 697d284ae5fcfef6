#pragma once

#include <QStringList>

namespace velto::bench {

// "postings stt [trades...]": a commodity day of MCX calculated into the
// transaction-tax records and posted to the ledger, at 1,000 and at 10,000
// clients, beside one plain grouped INSERT ... SELECT of each client's
// sales per contract, on each engine; the statements of each step, which
// must not grow with the clients.
int sttBench(const QStringList& sizes);
// One run in a process of its own: prints the plain pass's seconds, then
// the calculation's and the posting's seconds and statements, and the
// ledger lines written.
int sttRunOnce(const QString& engine, qint64 trades, qint64 clients);

}  // namespace velto::bench
