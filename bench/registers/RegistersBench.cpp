// The trade registers over a generated NSE day of 10,000 clients, imported
// untimed: the NSE-layout trade file export, the check list's and the day
// book's text exports and "Generate" of the trade summary, beside the
// engine's raw speed on the same rows: a plain read of the exported trades
// written out as plain CSV, and one plain grouped INSERT ... SELECT of the
// summary's key.
//
//   bench_registers [trades...]  by default 100,000 and 1,000,000 trades; on
//                                SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                                names a server (scripts/bench starts one). Each
//                                figure is the median of three runs, each a
//                                process of its own.
//   bench_registers --run <engine> <trades>
//                                one run; prints the seconds of the export, the
//                                check list, the day book, the plain CSV,
//                                "Generate" and the plain insert, then the peak
//                                KiB of the export, the check list and the day
//                                book, and the KiB each added to the process.

#include "BenchDay.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"
#include "trades/registers/DayBook.h"
#include "trades/registers/TradeCheckList.h"
#include "trades/registers/TradeFileExport.h"
#include "trades/registers/TradeSummary.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace velto;

namespace {

const QString kNse = QStringLiteral("NSE");

// The export's columns read forward and written as they come, comma-separated.
double plainCsv(Session& s, const QString& path) {
    return bench::seconds([&] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        auto q = s.db().query(
            QStringLiteral("SELECT t.TRADENO, t.INSTRUMENT_TYPE, t.SYMBOL, t.EXPIRYDATE, t.STRIKEPRICE, "
                           "t.OPTIONTYPE, t.USERID, t.UNIT, t.TRN_QTY, t.TRADEPRICE, t.ORGCLIENTID, t.CLIENTCODE, "
                           "t.TMID, t.TRADE_DATE, t.TRADE_TIME, CAST(t.ORDERNO AS VARCHAR(30)), t.ORDER_TIME, "
                           "t.CTCLID FROM %1 t JOIN %2 p ON p.PAR_CODE = t.CLIENTCODE WHERE t.TRADE_DATE = ? AND "
                           "t.EXCHANGE = ?")
                .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST)),
            {bench::kDay, kNse});
        QByteArray chunk;
        qint64 rows = 0;
        while (q.next()) {
            for (int c = 0; c < 18; ++c) {
                if (c)
                    chunk += ',';
                chunk += q.text(c).toLatin1();
            }
            chunk += "\r\n";
            if (++rows % 1000 == 0) {
                file.write(chunk);
                chunk.clear();
            }
        }
        file.write(chunk);
    });
}

// One grouped insert of the summary's key into the emptied summary, in a
// transaction of its own: no averages, no rounding.
double plainGroupedInsert(Session& s) {
    const QString key = QStringLiteral(
        "TRADE_DATE, EXCHANGE, CLIENTCODE, TRADESTATUS, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, "
        "OPTIONTYPE, SECURITYNAME, USERID, ORGCLIENTID, BOOKTYPE, BOOKTYPENAME, MULTIPLIER, CTCLID, REMARK, "
        "REF_PRICE");
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(s.table(tables::CUTRNMAST_SUMM)));
    return bench::seconds([&] {
        db::Transaction work(s.db());
        s.db().execute(QStringLiteral("INSERT INTO %1 (%2, EXCH_NEW, TRN_QTY) SELECT %2, COALESCE(EXCH_NEW, 'NSE'), "
                                      "SUM(TRN_QTY) FROM %3 GROUP BY %2, COALESCE(EXCH_NEW, 'NSE'), "
                                      "CASE WHEN TRN_QTY < 0 THEN -1 ELSE 1 END")
                           .arg(s.table(tables::CUTRNMAST_SUMM), key, s.table(tables::CUTRNMAST)));
        work.commit();
    });
}

// The resident memory of this process now, in KiB.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

struct Measured {
    double seconds;
    long peakKiB;  // the process's peak while the pass ran
    long ownKiB;   // that peak above what the process held when the pass began
};

// An embedded company's page cache fills with the day that was imported
// before the pass: the pass's own memory is what it adds to that.
Measured measured(const std::function<void()>& pass) {
    bench::restartPeak();
    const long before = residentKiB();
    const double seconds = bench::seconds(pass);
    const long peak = bench::peakSinceRestartKiB();
    return {seconds, peak, peak - before};
}

int runOnce(const QString& engine, qint64 trades) {
    bench::Company company(engine);
    Session& s = company.session();
    const QString file = company.empty().place(QStringLiteral("day.txt"));
    bench::generate(file, trades);
    if (bench::throughImport(company, file) != trades)
        qFatal("the day did not import whole");
    QFile::remove(file);
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES"})
        s.db().dialect().refreshStatistics(s.db(), bench::kOwner, QString::fromLatin1(table));

    const QString csv = company.empty().place(QStringLiteral("export.csv"));
    trades::TradeFileExportRequest exportRequest;
    exportRequest.exchange = kNse;
    exportRequest.from = exportRequest.to = bench::kDay;
    exportRequest.path = csv;
    RunResult result;
    const Measured exportPass = measured([&] { result = trades::TradeFileExport(s).run(exportRequest); });
    if (result.rows != trades)
        qFatal("%lld lines exported", static_cast<long long>(result.rows));
    QFile::remove(csv);

    const QString text = company.empty().place(QStringLiteral("report.txt"));
    trades::TradeCheckRequest check;
    check.exchange = kNse;
    check.from = check.to = bench::kDay;
    check.ownTrades = true;
    const Measured checkPass =
        measured([&] { trades::tradeCheckReport(s, check, false)->exportText(text, trades::kTradeCheckText); });
    const Measured dayBookPass = measured([&] {
        trades::dayBookReport(s, {kNse, bench::kDay, {}, true})->exportText(text, trades::kDayBookText);
    });
    QFile::remove(text);
    const double plainSeconds = plainCsv(s, csv);
    QFile::remove(csv);

    const double insertSeconds = plainGroupedInsert(s);
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(s.table(tables::CUTRNMAST_SUMM)));
    const double generateSeconds = bench::seconds([&] { trades::TradeSummary(s).regenerate(); });
    std::printf("%.6f %.6f %.6f %.6f %.6f %.6f %ld %ld %ld %ld %ld %ld\n", exportPass.seconds, checkPass.seconds,
                dayBookPass.seconds, plainSeconds, generateSeconds, insertSeconds, exportPass.peakKiB,
                checkPass.peakKiB, dayBookPass.peakKiB, exportPass.ownKiB, checkPass.ownKiB, dayBookPass.ownKiB);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    const int w = bench::kRatioWidth;
    std::printf("%-9s %9s %8s %8s %8s %8s %-*s %-*s %-*s %8s %8s %-*s %17s %17s %17s\n", "engine", "trades", "export s",
                "check s", "daybk s", "plain s", w, "ratio", w, "ratio", w, "ratio", "generate", "insert", w, "ratio",
                "export MiB", "check MiB", "day book MiB");
    for (const qint64 trades : bench::sizesFrom(args)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m = bench::medianOfThree({QStringLiteral("--run"), engine, QString::number(trades)});
            const auto ratio = [&](double of, double over) { return bench::ratioText(of / over, bench::noTarget); };
            std::printf("%-9s %9lld %8.2f %8.2f %8.2f %8.2f %-*s %-*s %-*s %8.2f %8.2f %-*s", qPrintable(engine),
                        static_cast<long long>(trades), m[0], m[1], m[2], m[3], w, ratio(m[0], m[3]).c_str(), w,
                        ratio(m[1], m[3]).c_str(), w, ratio(m[2], m[3]).c_str(), m[4], m[5], w,
                        ratio(m[4], m[5]).c_str());
            // Each pass's peak, and in brackets what it added to the process.
            for (int pass = 0; pass < 3; ++pass)
                std::printf(" %8.1f (+%5.1f)", m[6 + pass] / 1024, m[9 + pass] / 1024);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
