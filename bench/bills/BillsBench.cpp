// The day's bills, set-based with every step on, beside plain grouped
// INSERT ... SELECTs of the rows the bills keep, from the same trades: the
// contract detail and the bills of each bill type, into copies of their
// tables with the tables' indexes. A generated NSE day of futures, expiring
// futures and options for 10,000 clients.
//
//   bench_bills [trades]      by default 1,000,000 trades; on SQLite, and on
//                             PostgreSQL when $VELTO_BENCH_PG names a server
//                             (scripts/bench starts one). Each figure is the
//                             median of three runs, each run a process of its
//                             own, so that its peak resident memory is its own.
//                             Then "Update GSTBILLNO" over 10,000 and
//                             100,000 bills (see GstBillNumbers.h), and
//                             one client's bills (see OneClientBills.h).
//   bench_bills gstbillno [bills...]
//                             that alone, at the sizes given.
//   bench_bills --run <engine> <trades>
//                             one run; prints a line per figure (name,
//                             seconds, statements): each step of the run
//                             summed over the bill types, each bill type,
//                             the whole day, the plain grouped inserts, the peak KiB.
//   bench_bills --gst-run <engine> <bills>
//                             one run of "Update GSTBILLNO".
//   bench_bills client [trades...]
//                             one client's bills after the day's run, on a
//                             day of 100,000 and of 1,000,000 trades by
//                             default (see OneClientBills.h); the default
//                             run ends with it.
//   bench_bills --client-run <engine> <trades>
//                             one run of that.

#include "BenchRuns.h"
#include "BillsDay.h"
#include "GstBillNumbers.h"
#include "OneClientBills.h"
#include "billing/ChargesRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace velto;
using namespace velto::billing;

namespace {

const QDate& kDay = bench::kBillsDay;
constexpr int kClients = bench::kBillsClients;
const QList<BillType>& kTypes = bench::kBillTypes;

constexpr const char* kPlainName = "plain grouped inserts";
const QString kPlain = QLatin1String(kPlainName);

// One figure of a run: a step's or a bill type's seconds and statements.
struct Figure {
    QString name;
    double seconds = 0;
    qint64 statements = 0;
};

void add(QList<Figure>& figures, const QString& name, double seconds, qint64 statements) {
    auto f = std::find_if(figures.begin(), figures.end(), [&](const Figure& x) { return x.name == name; });
    if (f == figures.end())
        f = figures.insert(figures.end(), Figure{name});
    f->seconds += seconds;
    f->statements += statements;
}

// Prints one figure a line: name, seconds, statements, separated by tabs.
int runOnce(const QString& engine, qint64 trades) {
    bench::BillsCompany company(engine, trades);
    Session& s = company.session();
    qint64 detail = 0, bills = 0;
    const double plain = bench::plainBillRows(s, &detail, &bills);
    if (bills < kClients || detail < bills)
        qFatal("%lld bills and %lld detail rows written", static_cast<long long>(bills),
               static_cast<long long>(detail));
    QList<Figure> steps, types;
    const qint64 before = s.db().statementCount();
    QElapsedTimer total;
    total.start();
    for (BillType type : kTypes) {
        QElapsedTimer timer;
        timer.start();
        const qint64 statements = s.db().statementCount();
        ChargesRequest r;
        r.tradeDate = kDay;
        r.exchange = QStringLiteral("NSE");
        r.types = {type};
        r.batchMode = true;
        const ChargesResult result = ChargesRun(s, r).run();
        if (result.outcome != Outcome::Done)
            qFatal("the %s bills were not built: %s %s", qPrintable(billTypeCode(type)),
                   qPrintable(result.message.text), qPrintable(result.error));
        add(types, billTypeCode(type) + QStringLiteral(" bills"), timer.nsecsElapsed() / 1e9,
            s.db().statementCount() - statements);
        for (const StepCost& cost : result.costs)
            add(steps, cost.step, cost.seconds, cost.statements);
    }
    add(types, QStringLiteral("the day's bills"), total.nsecsElapsed() / 1e9, s.db().statementCount() - before);
    add(types, kPlain, plain, 2);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    add(types, QStringLiteral("peak KiB"), double(usage.ru_maxrss), 0);
    for (const Figure& f : steps + types)
        std::printf("%s\t%.6f\t%lld\n", qPrintable(f.name), f.seconds, static_cast<long long>(f.statements));
    return 0;
}

// Three runs, each a process of its own; the median of each figure.
QList<Figure> medians(const QString& engine, qint64 trades) {
    QList<QList<Figure>> runs;
    for (int i = 0; i < 3; ++i) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--run"), engine, QString::number(trades)});
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            qFatal("the run on %s failed: %s", qPrintable(engine), process.readAllStandardError().constData());
        QList<Figure> figures;
        for (const QByteArray& line : process.readAllStandardOutput().trimmed().split('\n')) {
            const QList<QByteArray> parts = line.split('\t');
            figures << Figure{QString::fromUtf8(parts[0]), parts[1].toDouble(), parts[2].toLongLong()};
        }
        runs << figures;
    }
    QList<Figure> median = runs[0];
    for (int i = 0; i < median.size(); ++i) {
        QList<double> values{runs[0][i].seconds, runs[1][i].seconds, runs[2][i].seconds};
        std::sort(values.begin(), values.end());
        median[i].seconds = values[1];
    }
    return median;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    if (args.size() == 4 && args[1] == QLatin1String("--gst-run"))
        return bench::gstBillNumbersRun(args[2], args[3].toLongLong());
    if (args.size() == 4 && args[1] == QLatin1String("--client-run"))
        return bench::oneClientBillsRun(args[2], args[3].toLongLong());
    if (args.size() > 1 && args[1] == QLatin1String("client")) {
        bench::oneClientBillsReport(bench::sizesFrom(args.mid(1)));
        return 0;
    }
    const QList<qint64> gstSizes{10000, 100000};
    if (args.size() > 1 && args[1] == QLatin1String("gstbillno")) {
        bench::gstBillNumbersReport(args.size() > 2 ? bench::sizesFrom(args.mid(1)) : gstSizes);
        return 0;
    }
    const qint64 trades = args.size() > 1 ? args[1].toLongLong() : 1000000;
    QStringList engines{QStringLiteral("sqlite")};
    if (!qEnvironmentVariableIsEmpty("VELTO_BENCH_PG"))
        engines << QStringLiteral("postgres");
    for (const QString& engine : engines) {
        const QList<Figure> m = medians(engine, trades);
        const auto figure = [&](const char* name) {
            return *std::find_if(m.begin(), m.end(), [&](const Figure& f) { return f.name == QLatin1String(name); });
        };
        const double plain = figure(kPlainName).seconds;
        std::printf(
            "%s, %lld trades of %d clients; median of three; ratio: seconds over the plain grouped "
            "inserts' of the bills' rows\n",
            qPrintable(engine), static_cast<long long>(trades), kClients);
        std::printf("  %-28s %9s %-*s %11s\n", "step", "seconds", bench::kRatioWidth, "ratio", "statements");
        for (const Figure& f : m) {
            if (f.name == QLatin1String("peak KiB"))
                continue;
            std::printf("  %-28s %9.3f %-*s %11lld\n", qPrintable(f.name), f.seconds, bench::kRatioWidth,
                        bench::ratioText(f.seconds / plain, bench::noTarget).c_str(),
                        static_cast<long long>(f.statements));
        }
        std::printf("  peak resident memory: %.1f MiB\n\n", figure("peak KiB").seconds / 1024);
        std::fflush(stdout);
    }
    bench::gstBillNumbersReport(gstSizes);
    bench::oneClientBillsReport(bench::sizesFrom({}));
    return 0;
}
