// The trade import beside the engine's raw bulk path, on a generated NSE
// trade file of a generated company whose every trade maps.
//
//   bench_import [lines...]   by default 100,000 and 1,000,000 lines; on
//                             SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                             names a server (scripts/bench starts one). Each
//                             figure is the median of three runs, each run a
//                             process of its own, so that its peak resident
//                             memory is its own.
//   bench_import --run <engine> <import|raw> <file> <lines>
//                             one run; prints "seconds peak-KiB".
//   bench_import tr02|ncl-tr02 ...
//                             the same with the clearing corporation's TR02
//                             or NCL TR02 file of the same trades.

#include "ClearingBench.h"
#include "../BenchDay.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

// The same staged rows straight into an empty copy of the day's table.
qint64 raw(Company& company, qint64 lines) {
    Session& s = company.session();
    db::Connection& c = s.db();
    const QString copy = QStringLiteral("RAWDAY");
    c.dialect().copyTable(c, s.user, QStringLiteral("CUTRNMAST"), s.user, copy, false);
    const QStringList columns = {
        "EXCHANGE",     "TRADENO",    "TRADE_DATE",   "INSTRUMENT_TYPE", "SYMBOL",       "EXPIRYDATE", "STRIKEPRICE",
        "OPTIONTYPE",   "TRADEPRICE", "TRADE_TIME",   "TRN_QTY",         "USERID",       "ORDERNO",    "ORGCLIENTID",
        "SECURITYNAME", "BOOKTYPE",   "BOOKTYPENAME", "MKT_TYPE",        "OPENCLOSFLAG", "NETPRICE",   "TRADESTATUS",
        "TMID",         "BUYSELLIND", "TRN_BROK",     "ORDER_TIME",      "UNIT",         "REVERSECODE"};
    db::Transaction work(c);
    loader::TableWriter writer(c, loader::TableName{s.user, copy}, columns);
    for (qint64 i = 0; i < lines; ++i) {
        const demo::NseTradeLine t = tradeOf(i);
        const qint64 units = t.buy ? t.quantity : -t.quantity;
        writer.text(QStringLiteral("NSE"));
        writer.integer(t.tradeNo);
        writer.date(QDateTime(kDay, QTime()));
        writer.text(t.instrumentType);
        writer.text(t.symbol);
        writer.date(QDateTime(t.expiry, QTime()));
        writer.number(0);
        writer.text(QStringLiteral("FX"));
        writer.number(t.price);
        writer.text(t.tradeTime.time().toString(QStringLiteral("hh:mm:ss")));
        writer.integer(units);
        writer.text(t.userId);
        writer.text(t.orderNo);
        writer.text(t.clientCode);
        writer.text(QStringLiteral("FUTCURUSDINR28MAR2012"));
        writer.text(QStringLiteral("RL"));
        writer.text(QStringLiteral("RL"));
        writer.text(QStringLiteral("01"));
        writer.text(QStringLiteral("OPEN"));
        writer.number(t.price);
        writer.text(t.status);
        writer.text(t.tmId);
        writer.text(t.buy ? QStringLiteral("1") : QStringLiteral("2"));
        writer.integer(0);
        writer.text(t.orderTime.time().toString(QStringLiteral("hh:mm:ss")));
        writer.integer(units);
        writer.text(QStringLiteral("BROKER"));
        writer.endRow();
    }
    const qint64 written = writer.finish();
    work.commit();
    return written;
}

int runOnce(const QString& engine, const QString& how, const QString& file, qint64 lines,
            const std::optional<ClearingBench>& layout) {
    Company company(engine);
    QElapsedTimer timer;
    timer.start();
    const qint64 done = how == QLatin1String("raw")
                            ? raw(company, lines)
                            : throughImport(company, file, layout ? layout->fileType : trades::FileType::FtpFile);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (done != lines)
        qFatal("%lld rows, %lld expected", static_cast<long long>(done), static_cast<long long>(lines));
    std::printf("%.6f %ld\n", seconds, peakKiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const QString layoutName = args.value(1);
    const std::optional<ClearingBench> layout = clearingBench(layoutName);
    if (layout)
        args.removeAt(1);
    if (args.size() == 6 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4], args[5].toLongLong(), layout);
    const QList<qint64> sizes = sizesFrom(args);
    QTemporaryDir files;
    std::printf("%-9s %9s %10s %10s %7s %12s %12s\n", "engine", "lines", "import s", "raw s", "ratio", "import MiB",
                "raw MiB");
    for (const qint64 lines : sizes) {
        const QString file =
            files.filePath((layout ? layout->fileName : QStringLiteral("X_26032012_12345_%1.TXT")).arg(lines));
        layout ? layout->generate(file, lines) : generate(file, lines);
        for (const QString& engine : engines()) {
            const auto run = [&](const char* how) {
                QStringList once{QStringLiteral("--run"), engine, QString::fromLatin1(how), file,
                                 QString::number(lines)};
                if (layout)
                    once.prepend(layoutName);
                return medianOfThree(once);
            };
            const QList<double> imported = run("import"), rawPath = run("raw");
            std::printf("%-9s %9lld %10.2f %10.2f %7.2f %12.1f %12.1f\n", qPrintable(engine),
                        static_cast<long long>(lines), imported[0], rawPath[0], imported[0] / rawPath[0],
                        imported[1] / 1024, rawPath[1] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
