// The day's brokerage recalculation beside the engine's own speed on the same
// rows, on a day imported from a generated NSE trade file of a generated
// company whose every client charges per lot on a slab of his own.
//
//   bench_brokerage [trades...]   by default 100,000 and 1,000,000 trades; on
//                                 SQLite, and on PostgreSQL when
//                                 $VELTO_BENCH_PG names a server (scripts/bench
//                                 starts one). Each figure is the median of
//                                 three runs, each a process of its own.
//   bench_brokerage --run <engine> <file> <trades>
//                                 one run: the day imported untimed, then the
//                                 recalculation and the plain pass timed, each
//                                 in its own transaction; prints "plain-seconds
//                                 recalculation-seconds".
//   bench_brokerage --generate <file> <trades>
//                                 writes the day's file alone, for a run under
//                                 a profiler.

#include "../BenchDay.h"
#include "../PlainPass.h"
#include "brokerage/Recalculation.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

// The recalculation's two writes alone cost one plain pass: 1.9 times it
// stands, the rest its pricing arithmetic, sets and check lists.
constexpr Target kTarget = 1.9;

// The day's brokerage by the recalculation the program runs after an import
// (the range engine, every client, every trade of the day).
void recalculate(Company& company) {
    brokerage::RecalcRequest r;
    r.exchange = QStringLiteral("NSE");
    r.from = kDay;
    r.to = kDay;
    r.newSystem1 = true;
    r.igmsg = true;
    r.batchMode = true;
    const brokerage::RecalcResult result = brokerage::BrokerageRecalculation(company.session(), r);
    if (result.outcome != Outcome::Done)
        qFatal("the recalculation did not run: %s", qPrintable(result.message.text));
}

// The engine's own speed at writing what the recalculation writes (see
// plainBrokerageUpdate): each client's rate per unit from a table of rates
// made before the clock starts, the own account's mirror rows with their
// normal flag and no brokerage. It runs after the recalculation, which meets
// the day as the import left it.
double plainPass(Company& company, qint64* written) {
    Session& s = company.session();
    const QString rates = plainRates(
        s,
        QStringLiteral("SELECT SLB_CLIENTCD, MAX(FIXMIN) * 0.001, 'Y' FROM %1 WHERE EXCHANGE = 'NSE' AND "
                       "SLB_BROKTYPE = 'NN' GROUP BY SLB_CLIENTCD UNION ALL SELECT CAST(? AS VARCHAR(10)), 0, NULL")
            .arg(s.table(tables::CUBROKSLAB)),
        {QStringLiteral("BROKER")});
    return plainBrokerageUpdate(s, rates, kDay, QStringLiteral("NSE"), written);
}

int runOnce(const QString& engine, const QString& file, qint64 trades) {
    Company company(engine);
    if (throughImport(company, file) != trades)
        qFatal("the import did not take every trade");
    const double recalculation = seconds([&] { recalculate(company); });
    qint64 written = 0;
    const double plain = plainPass(company, &written);
    // Each client's trade and its mirror on the own account.
    if (written != 2 * trades)
        qFatal("%lld rows, %lld expected", static_cast<long long>(written), static_cast<long long>(2 * trades));
    std::printf("%.6f %.6f\n", plain, recalculation);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4].toLongLong());
    if (args.size() == 4 && args[1] == QLatin1String("--generate")) {
        generate(args[2], args[3].toLongLong());
        return 0;
    }
    const QList<qint64> sizes = sizesFrom(args);
    QTemporaryDir files;
    std::printf("%-9s %9s %10s %10s %s\n", "engine", "trades", "brok s", "plain s", "ratio");
    for (const qint64 trades : sizes) {
        const QString file = files.filePath(QStringLiteral("X_26032012_12345_%1.TXT").arg(trades));
        generate(file, trades);
        for (const QString& engine : engines()) {
            const QList<double> m = medianOfThree({QStringLiteral("--run"), engine, file, QString::number(trades)});
            std::printf("%-9s %9lld %10.2f %10.2f %s\n", qPrintable(engine), static_cast<long long>(trades), m[1], m[0],
                        ratioText(m[1] / m[0], kTarget).c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
