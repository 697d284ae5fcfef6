#pragma once

// What the import and brokerage benchmarks share: a generated company of
// ten thousand clients whose every trade maps and whose every client has a
// slab of his own, the day's NSE trade file, the import as the daily batch
// runs it, and the median of three runs each in a process of its own.

#include "EmptyCompany.h"
#include "demo/NseTradeFile.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace velto::bench {

inline const QString kOwner = QStringLiteral("BENCH");
inline const QDate kDay(2012, 3, 26);
constexpr int kClients = 10000;

QString client(qint64 i);
// The i-th trade of the benchmark's file.
demo::NseTradeLine tradeOf(qint64 i);
// Writes a file of `lines` trades, streamed.
void generate(const QString& path, qint64 lines);

// A fresh company on `engine` ("sqlite", or "postgres" on $VELTO_BENCH_PG):
// its clients with their settings and slabs, its own accounts, NSE
// transferring at once. A server's database is dropped with it.
class Company {
public:
    explicit Company(const QString& engine);
    Session& session() { return company_.session(); }
    QString work() const { return company_.place(QStringLiteral("work")); }

private:
    EmptyCompany company_;
};

// The day's file through the trade import, as the daily batch runs it
// ("FTP File", speedy, unattended, no brokerage); answers the lines imported.
qint64 throughImport(Company& company, const QString& file);

// Runs this program again with `arguments` and reads the figures it prints
// on one line, separated by blanks; `runs` runs, the median of each figure.
QList<double> medianOf(const QStringList& arguments, int runs);
QList<double> medianOfThree(const QStringList& arguments);

// The sizes the command line names, by default 100,000 and 1,000,000.
QList<qint64> sizesFrom(const QStringList& arguments);
// SQLite, and PostgreSQL when $VELTO_BENCH_PG names a server.
QStringList engines();

// Peak resident memory of this process so far, in KiB.
long peakKiB();
// The peak resident memory started again from what the process holds now,
// and read since then, in KiB: the memory of one phase of a run.
void restartPeak();
long peakSinceRestartKiB();

// The seconds `pass` takes.
double seconds(const std::function<void()>& pass);

}  // namespace velto::bench
