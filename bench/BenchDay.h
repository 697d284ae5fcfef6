#pragma once

// What the import and brokerage benchmarks share: a generated company of
// ten thousand clients whose every trade maps and whose every client has a
// slab of his own, the day's NSE trade file, the import as the daily batch
// runs it, and the median of three runs each in a process of its own.

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "demo/files/NseTradeFile.h"
#include "trades/ImportParams.h"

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
    EmptyCompany& empty() { return company_; }
    // Another exchange's trades too: its parameters as NSE's (transferring at
    // once, the same pro, broker and member codes) and the day's contract
    // in its master, so that every trade of its files maps.
    void tradesOn(const QString& exchange);

private:
    EmptyCompany company_;
};

// The day's file through the trade import, as the daily batch runs it
// ("FTP File", or the layout given; unattended, no brokerage), by default
// with "Using Speedy Import"; answers the trades transferred.
struct ImportOf {
    QString exchange = QStringLiteral("NSE");
    trades::FileType type = trades::FileType::FtpFile;
    bool speedy = true;
};
qint64 throughImport(Company& company, const QString& file, const ImportOf& how = {});

// A generated day of `trades` trades imported into `company`, untimed, its
// file removed afterwards; stops the run unless every trade transferred.
void importGeneratedDay(Company& company, qint64 trades);
// The day's closing price of every contract traded (every trade is of the day).
void priceEveryContract(Session& s);

// What one pass of a part took: its seconds, the statements it sent and the
// process's peak resident memory while it ran.
struct PassFigures {
    double seconds = 0;
    qint64 statements = 0;
    long peakKiB = 0;
};
PassFigures measurePass(Session& s, const std::function<void()>& pass);

}  // namespace velto::bench
