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
//                                 plain pass and the recalculation timed, each
//                                 in its own transaction; prints "update-seconds
//                                 recalculation-seconds".

#include "../BenchDay.h"
#include "brokerage/Recalculation.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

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

// The engine's own speed on the same rows, as a hand-written pass would do
// it: one rate per client gathered from the slabs into a work table, then one
// UPDATE of the day's trades joined to it, their lots times the rate.
qint64 plainUpdate(Company& company) {
    Session& s = company.session();
    db::Connection& c = s.db();
    const QString rates = QStringLiteral("VB_CLIENT_RATES");
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(db::sqlIdentifier(rates)));
    c.dialect().createTempTable(c, rates, db::parseColumnList(QStringLiteral("(CODE VARCHAR2(10), RATE NUMBER)")));
    c.execute(QStringLiteral("CREATE UNIQUE INDEX VB_CLIENT_RATES_IDX ON %1 (CODE)").arg(rates));
    db::Transaction work(c);
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, RATE) SELECT SLB_CLIENTCD, MAX(FIXMIN) FROM %2 "
                             "WHERE EXCHANGE = 'NSE' AND SLB_BROKTYPE = 'NN' GROUP BY SLB_CLIENTCD")
                  .arg(rates, s.table(tables::CUBROKSLAB)));
    c.dialect().analyzeWorkTable(c, rates);
    const qint64 rows = c.execute(QStringLiteral("UPDATE %1 AS T SET TRN_BROK = ABS(T.UNIT) * W.RATE FROM %2 W "
                                                 "WHERE W.CODE = T.CLIENTCODE AND T.EXCHANGE = 'NSE' AND "
                                                 "T.TRADE_DATE = ?")
                                      .arg(s.table(tables::CUTRNMAST), rates),
                                  {QDateTime(kDay, QTime())});
    work.commit();
    return rows;
}

int runOnce(const QString& engine, const QString& file, qint64 trades) {
    Company company(engine);
    if (throughImport(company, file) != trades)
        qFatal("the import did not take every trade");
    qint64 updated = 0;
    const double update = seconds([&] { updated = plainUpdate(company); });
    const double recalculation = seconds([&] { recalculate(company); });
    if (updated != trades)
        qFatal("%lld rows, %lld expected", static_cast<long long>(updated), static_cast<long long>(trades));
    std::printf("%.6f %.6f\n", update, recalculation);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4].toLongLong());
    const QList<qint64> sizes = sizesFrom(args);
    QTemporaryDir files;
    std::printf("%-9s %9s %10s %10s %7s\n", "engine", "trades", "brok s", "update s", "ratio");
    for (const qint64 trades : sizes) {
        const QString file = files.filePath(QStringLiteral("X_26032012_12345_%1.TXT").arg(trades));
        generate(file, trades);
        for (const QString& engine : engines()) {
            const QList<double> m = medianOfThree({QStringLiteral("--run"), engine, file, QString::number(trades)});
            std::printf("%-9s %9lld %10.2f %10.2f %7.2f\n", qPrintable(engine), static_cast<long long>(trades), m[1],
                        m[0], m[1] / m[0]);
            std::fflush(stdout);
        }
    }
    return 0;
}
