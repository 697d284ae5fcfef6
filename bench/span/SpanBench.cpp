// "Calculate(F9)" of the client-wise SPAN margin with "Calculate for MG13
// Posting" and the premium, over a book of 1,000,000 trades of 10,000 and
// of 1,000 clients, beside one plain grouped INSERT ... SELECT of the same
// trades into open positions, on the same run: the seconds of each, their
// ratio, the run's statements (which must not grow with the clients) and
// its peak memory.
//
//   bench_span [clients...]      SQLite, and PostgreSQL when $VELTO_BENCH_PG
//                                names a server; each figure the median of
//                                three runs, each a process of its own.
//   bench_span --trades N [clients...]
//                                a book of N trades instead.
//   bench_span --run <engine> <clients> <trades>
//                                one run: the risk file imported and the
//                                book written untimed, then the run and the
//                                plain pass, each timed; prints
//                                "run-s plain-s statements peak-KiB".

#include "../BenchDay.h"
#include "../EmptyCompany.h"
#include "demo/SpanTradeBook.h"
#include "demo/files/SpanFiles.h"
#include "margin/risk/RiskParameterImport.h"
#include "margin/span/SpanRun.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

// What any margin run must do at the least: every open contract of every
// client netted, in one statement, into a table of the session.
double plainPositions(Session& s, const QDate& day) {
    db::Connection& c = s.db();
    c.dialect().dropTempTable(c, QStringLiteral("BENCH_SPAN_PLAIN"));
    c.execute(
        QStringLiteral("CREATE TEMPORARY TABLE BENCH_SPAN_PLAIN (CLIENTCODE VARCHAR(10), SYMBOL VARCHAR(20), "
                       "EXPIRYDATE DATE, STRIKEPRICE NUMERIC(14,4), OPTIONTYPE VARCHAR(2), TRN_QTY NUMERIC(15))"));
    return seconds([&] {
        db::Transaction t(c);
        c.execute(QStringLiteral("INSERT INTO BENCH_SPAN_PLAIN SELECT CLIENTCODE, SYMBOL, EXPIRYDATE, STRIKEPRICE, "
                                 "OPTIONTYPE, SUM(TRN_QTY) FROM %1 WHERE EXPIRYDATE >= ? AND TRADE_DATE <= ? "
                                 "AND EXCHANGE = ? GROUP BY CLIENTCODE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE "
                                 "HAVING SUM(TRN_QTY) <> 0")
                      .arg(s.table(tables::CUTRNMAST)),
                  {day, day, QStringLiteral("NSE")});
        t.commit();
    });
}

int runOnce(const QString& engine, int clients, qint64 trades) {
    EmptyCompany company(engine, kOwner, QDate(2024, 4, 1));
    Session& s = company.session();
    const QString path = company.place(QStringLiteral("span.xml"));
    demo::writeSpanFile(path, demo::kSpanBookOptionRows);
    const auto imported =
        margin::RiskParameterImport(s).run({QStringLiteral("NSE"), path, QStringLiteral("24-12-2024")});
    if (imported.outcome != Outcome::Done)
        qFatal("the risk file did not load: %s", qPrintable(imported.message.text));
    QFile::remove(path);
    const demo::SpanBookShape shape{QDate(2024, 12, 24), clients, trades};
    {
        db::Transaction t(s.db());
        demo::writeSpanTradeBook(s, shape);
        t.commit();
    }

    margin::span::SpanRun run(s);
    run.prepare();
    margin::span::SpanRunRequest request;
    request.exchange = QStringLiteral("NSE");
    request.asOnDate = QStringLiteral("24-12-2024");
    request.marginRows = true;
    request.premium = true;
    const qint64 before = s.db().statementCount();
    restartPeak();
    RunResult result;
    const double spanSeconds = seconds([&] { result = run.run(request); });
    const long peak = peakSinceRestartKiB();
    const qint64 statements = s.db().statementCount() - before;
    if (result.outcome != Outcome::Done)
        qFatal("the SPAN run did not commit: %s", qPrintable(result.message.text));
    const double plain = plainPositions(s, shape.day);
    std::printf("%.6f %.6f %lld %ld\n", spanSeconds, plain, static_cast<long long>(statements), peak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toInt(), args[4].toLongLong());
    qint64 trades = 1000000;
    if (args.size() >= 3 && args[1] == QLatin1String("--trades")) {
        trades = args[2].toLongLong();
        args.remove(1, 2);
    }
    QList<int> sizes;
    for (qsizetype i = 1; i < args.size(); ++i)
        sizes << args[i].toInt();
    if (sizes.isEmpty())
        sizes = {10000, 1000};
    std::printf("%-9s %8s %9s %8s %8s %-*s %10s %9s\n", "engine", "clients", "trades", "span s", "plain s", kRatioWidth,
                "ratio", "statements", "peak MiB");
    for (const QString& engine : engines())
        for (const int clients : sizes) {
            const QList<double> m =
                medianOfThree({QStringLiteral("--run"), engine, QString::number(clients), QString::number(trades)});
            std::printf("%-9s %8d %9lld %8.2f %8.2f %-*s %10.0f %9.1f\n", qPrintable(engine), clients,
                        static_cast<long long>(trades), m[0], m[1], kRatioWidth,
                        ratioText(m[0] / m[1], noTarget).c_str(), m[2], m[3] / 1024);
            std::fflush(stdout);
        }
    return 0;
}
