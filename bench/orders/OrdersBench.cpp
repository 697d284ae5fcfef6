// The order log over a generated company of 10,000 clients: a log of the
// given lines loaded and summed against the day's trades, as "Order File
// Import" runs it, beside the engine's own bulk load of the same rows (built
// before its clock starts) into an empty copy of TEMP_CDORD.
//
//   bench_orders [lines...]  by default 1,000,000 and 5,000,000 lines; on
//                            SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                            names a server (scripts/bench starts one). Each
//                            figure is the median of three runs, each a
//                            process of its own.
//   bench_orders --run <engine> <lines>
//                            one run; prints the seconds of the import and of
//                            the raw load, then the import's peak KiB.

#include "BenchDay.h"
#include "../EngineLoad.h"
#include "demo/files/LineSink.h"
#include "demo/files/OrderLogFile.h"
#include "platform/db/Dialect.h"
#include "platform/db/Values.h"
#include "trades/positions/OrderFileImport.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

// The order log within one and a half times the raw load.
constexpr Target kTarget = 1.5;

// The i-th order event: a thousand terminals, every tenth line a modification.
demo::OrderLogLine orderOf(qint64 i) {
    demo::OrderLogLine o;
    o.user = QString::number(100 + i % 1000);
    o.orderNo = QString::number(1100000000000000LL + i / 10 * 10 + (i % 10 == 9 ? 0 : i % 10));
    o.expiry = QDate(2012, 3, 28);
    o.limitRate = 51.2 + (i % 40) * 0.0025;
    o.proClient = i % 50 == 0 ? QStringLiteral("PRO") : QStringLiteral("CLI");
    o.client = client(i % kClients);
    o.activity = i % 10 == 9 ? QStringLiteral("OMOD") : QStringLiteral("ONEW");
    o.modTime = QStringLiteral("09:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
    o.ctcl = QStringLiteral("4000%1").arg(i % 1000, 8, 10, QLatin1Char('0'));
    return o;
}

double rawLoad(Company& company, qint64 lines) {
    Session& s = company.session();
    db::Connection& c = s.db();
    const QString copy = QStringLiteral("RAWORDERS");
    c.dialect().copyTable(c, s.user, QStringLiteral("TEMP_CDORD"), s.user, copy, false);
    QStringList columns;
    for (const db::ColumnDef& column : c.dialect().columnTypes(c, s.user, QStringLiteral("TEMP_CDORD")))
        columns << column.name;
    EngineLoad rows(company.empty(), s.user, copy, columns);
    for (qint64 i = 0; i < lines; ++i) {
        const QList<QByteArray> fields = demo::orderLogLine(orderOf(i)).split(',');
        for (int f = 0; f < fields.size(); ++f) {
            if (f == 10)
                rows.text(db::toStoredValue(QDateTime(QDate(2012, 3, 28), QTime())).toString().toUtf8());
            else
                rows.text(fields[f]);
        }
        rows.endRow();
    }
    return rows.load();
}

int runOnce(const QString& engine, qint64 lines) {
    Company company(engine);
    Session& s = company.session();
    const QString file = company.empty().place(QStringLiteral("orders.txt"));
    {
        demo::LineSink out(file);
        for (qint64 i = 0; i < lines; ++i)
            out.line(demo::orderLogLine(orderOf(i)));
    }
    trades::OrderImportResult imported;
    restartPeak();
    const double importSeconds = seconds([&] {
        imported = trades::OrderFileImport(s).import({file, kDay, company.empty().place(QStringLiteral("log"))});
    });
    const long importPeak = peakSinceRestartKiB();
    if (imported.rows != lines)
        qFatal("%lld rows imported: %s", static_cast<long long>(imported.rows), qPrintable(imported.message.text));
    QFile::remove(file);
    const double rawSeconds = rawLoad(company, lines);
    std::printf("%.6f %.6f %ld\n", importSeconds, rawSeconds, importPeak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    if (args.size() == 1)
        args << QStringLiteral("1000000") << QStringLiteral("5000000");
    std::printf("%-9s %9s %8s %8s %-*s %8s\n", "engine", "lines", "import s", "raw s", kRatioWidth, "ratio", "imp MiB");
    for (const qint64 lines : sizesFrom(args)) {
        for (const QString& engine : engines()) {
            const QList<double> m = medianOfThree({QStringLiteral("--run"), engine, QString::number(lines)});
            std::printf("%-9s %9lld %8.2f %8.2f %-*s %8.1f\n", qPrintable(engine), static_cast<long long>(lines), m[0],
                        m[1], kRatioWidth, ratioText(m[0] / m[1], kTarget).c_str(), m[2] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
