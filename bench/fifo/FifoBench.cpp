// The delivery-gain work of a year: 10,000 clients trading two contracts
// over 250 trading days, seeded untimed; Proceed by FIFO-1 and by FIFO-2 and
// the summary over the work, each beside one plain read of the same trades
// in walk order measured in the same process; the turnover-brokerage
// statement's "None" and "ClientWise" over the same year, each beside one
// plain GROUP BY of the trades by day, client and contract.
//
//   bench_fifo [trades...]
//                      at 1,000,000 and 5,000,000 trades by default; on
//                      SQLite, and on PostgreSQL when $VELTO_BENCH_PG names a
//                      server. One run of each size, a process of its own;
//                      the statements of each Proceed, to show they are a
//                      fixed number and one a chunk, and its peak memory.
//   bench_fifo --run <engine> <trades>
//                      one run; prints on one line the plain read's seconds,
//                      then the seconds, statements and peak KiB of each
//                      Proceed, then the summary's seconds, then the plain
//                      GROUP BY's, "None"'s and "ClientWise"'s.

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "reports/fifo/DeliveryGainReports.h"
#include "reports/fifo/DeliveryGainRun.h"
#include "reports/turnover/TurnoverQuery.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::reports::fifo;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kNse = QStringLiteral("NSE");
const QDate kFirstDay(2024, 1, 1);
constexpr int kClients = 10000;
constexpr int kDays = 250;
const QStringList kContracts{QStringLiteral("FUTCUR USDINR 26DEC2024"), QStringLiteral("FUTCUR JPYINR 26DEC2024")};

QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

void seed(db::Connection& c, qint64 trades) {
    db::Transaction work(c);
    {
        loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")},
                                    {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client %1").arg(i));
            parties.endRow();
        }
        parties.finish();
    }
    {
        loader::TableWriter prices(
            c, {kOwner, QStringLiteral("CUDAILYPRICE")},
            {QStringLiteral("WDATE"), QStringLiteral("CONTNAME"), QStringLiteral("CLOSPRICE"),
             QStringLiteral("EXCHANGE"), QStringLiteral("OPTIONTYPE"), QStringLiteral("STRIKEPRICE")});
        for (const QString& contract : kContracts) {
            prices.day(kFirstDay.addDays(kDays - 1));
            prices.text(contract);
            prices.number(contract.contains(QLatin1String("JPY")) ? 55.5 : 83.25);
            prices.text(kNse);
            prices.text(QStringLiteral("FX"));
            prices.number(0);
            prices.endRow();
        }
        prices.finish();
    }
    {
        loader::TableWriter book(
            c, {kOwner, QStringLiteral("CUTRNMAST")},
            {QStringLiteral("TRN_SLNO"),        QStringLiteral("TRADENO"),     QStringLiteral("TRADE_DATE"),
             QStringLiteral("TRADE_TIME"),      QStringLiteral("EXCHANGE"),    QStringLiteral("CLIENTCODE"),
             QStringLiteral("INSTRUMENT_TYPE"), QStringLiteral("SYMBOL"),      QStringLiteral("SECURITYNAME"),
             QStringLiteral("EXPIRYDATE"),      QStringLiteral("OPTIONTYPE"),  QStringLiteral("STRIKEPRICE"),
             QStringLiteral("TRADEPRICE"),      QStringLiteral("NETPRICE"),    QStringLiteral("TRN_QTY"),
             QStringLiteral("MULTIPLIER"),      QStringLiteral("TRADESTATUS"), QStringLiteral("USERID"),
             QStringLiteral("TRN_BROK"),        QStringLiteral("APFLAG")});
        for (qint64 t = 0; t < trades; ++t) {
            const QString& contract = kContracts[(t / 3) % 2];
            const qint64 seconds = 9 * 3600 + (t * 37) % (8 * 3600);
            book.integer(t + 1);
            book.integer(t + 1);
            book.day(kFirstDay.addDays((t * 7919) % kDays));
            book.text(QStringLiteral("%1:%2:%3")
                          .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                          .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                          .arg(seconds % 60, 2, 10, QLatin1Char('0')));
            book.text(kNse);
            book.text(client(t));
            book.text(QStringLiteral("FUTCUR"));
            book.text(contract.section(u' ', 1, 1));
            book.text(contract);
            book.day(QDate(2024, 12, 26));
            book.text(QStringLiteral("FX"));
            book.number(0);
            book.number(83 + double(t % 100) / 100);
            book.number(83.01 + double(t % 100) / 100);
            book.integer(((t / 7) % 2 ? 1 : -1) * (1 + t % 5) * 1000);
            book.number(1000);
            book.text(QStringLiteral("N"));
            book.text(QStringLiteral("U1"));
            book.number(double(1 + t % 5) / 4);
            book.text(t % 3 ? QStringLiteral("A") : QStringLiteral("P"));
            book.endRow();
        }
        book.finish();
    }
    work.commit();
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUDAILYPRICE"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

// Every trade read back in the order the matching walks them.
double plainRead(const Session& s) {
    return bench::seconds([&] {
        db::Query q = s.db().query(
            QStringLiteral("SELECT t.INSTRUMENT_TYPE, t.SYMBOL, t.EXPIRYDATE, t.SECURITYNAME, t.OPTIONTYPE, "
                           "t.STRIKEPRICE, t.TRADE_DATE, t.CLIENTCODE, t.TRN_SLNO, t.TRN_QTY, t.TRADEPRICE, "
                           "t.NETPRICE, t.USERID, t.ORDERNO, t.TRADENO, t.TRADE_TIME, t.ORGCLIENTID, t.MULTIPLIER, "
                           "t.EXCHANGE, t.REF_PRICE FROM %1 t JOIN %2 m ON m.PAR_CODE = t.CLIENTCODE "
                           "WHERE t.EXCHANGE = ? ORDER BY t.CLIENTCODE, t.SECURITYNAME, t.OPTIONTYPE, t.STRIKEPRICE, "
                           "t.TRADE_DATE, t.TRADE_TIME, t.TRN_SLNO")
                .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST)),
            {kNse});
        qint64 units = 0;
        while (q.next()) {
            for (int i = 0; i < q.columnCount(); ++i)
                (void)q.rawValue(i);
            units += q.integer(9);
        }
        if (units == std::numeric_limits<qint64>::min())
            std::puts("");
    });
}

// Every row of a statement read back, each value touched.
double readAll(const Session& s, const QString& sql, const db::Params& params) {
    return bench::seconds([&] {
        db::Query q = s.db().query(sql, params);
        double sum = 0;
        while (q.next()) {
            for (int i = 0; i < q.columnCount(); ++i)
                (void)q.rawValue(i);
            sum += q.number(q.columnCount() - 2);
        }
        if (sum < 0)
            std::puts("");
    });
}

// The year's trades summed per day, client and contract: what any grouped
// statement over them cannot beat.
double plainGroupBy(const Session& s) {
    return readAll(s,
                   QStringLiteral("SELECT t.TRADE_DATE, t.CLIENTCODE, m.PAR_NAME, t.INSTRUMENT_TYPE, t.SYMBOL, "
                                  "t.EXPIRYDATE, SUM(t.TRN_BROK), SUM(ABS(t.TRN_QTY) * t.TRADEPRICE * t.MULTIPLIER), "
                                  "SUM(ABS(t.TRN_QTY)) FROM %1 t JOIN %2 m ON m.PAR_CODE = t.CLIENTCODE WHERE "
                                  "t.TRADE_DATE >= ? AND t.TRADE_DATE <= ? GROUP BY t.TRADE_DATE, t.CLIENTCODE, "
                                  "m.PAR_NAME, t.INSTRUMENT_TYPE, t.SYMBOL, t.EXPIRYDATE")
                       .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST)),
                   {kFirstDay, kFirstDay.addDays(kDays - 1)});
}

double turnoverStatement(const Session& s, reports::turnover::TurnoverKind kind) {
    reports::turnover::TurnoverSelection year;
    year.dateFrom = kFirstDay;
    year.dateTo = kFirstDay.addDays(kDays - 1);
    const auto st = reports::turnover::TurnoverQuery::statement(s, kind, year);
    return readAll(s, st.sql, st.params);
}

int runOnce(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    db::Connection& c = *s.con3;
    seed(c, trades);
    QList<double> figures{plainRead(s)};
    for (FifoMethod method : {FifoMethod::AcrossDays, FifoMethod::SameDayFirst}) {
        DeliveryGainRequest r;
        r.exchange = kNse;
        r.dateFrom = kFirstDay;
        r.dateTo = kFirstDay.addDays(kDays - 1);
        r.firstBf = false;
        r.summary = false;
        r.method = method;
        DeliveryGainRun run(s, r);
        run.prepare();
        bench::restartPeak();
        const qint64 before = c.statementCount();
        DeliveryGainResult result;
        figures << bench::seconds([&] { result = run.proceed(); });
        if (result.failed())
            qFatal("the work was not built: %s", qPrintable(result.message.text));
        figures << double(c.statementCount() - before) << double(bench::peakSinceRestartKiB());
    }
    DeliveryGainReportRequest shown;
    shown.exchange = kNse;
    shown.closingRateDate = kFirstDay.addDays(kDays - 1);
    shown.billFrom = kFirstDay;
    shown.billTo = shown.closingRateDate;
    figures << bench::seconds([&] { (void)deliveryGainSummary(s, shown); });
    // Untimed first: the summary read the work, and the plain pass should
    // not pay for bringing the trades back into the cache.
    (void)plainGroupBy(s);
    figures << plainGroupBy(s) << turnoverStatement(s, reports::turnover::TurnoverKind::None)
            << turnoverStatement(s, reports::turnover::TurnoverKind::ClientWise);
    bench::printFigures(figures);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    QList<qint64> sizes = bench::sizesFrom(args);
    if (args.size() < 2)
        sizes = {1000000, 5000000};
    const int w = bench::kRatioWidth;
    std::printf("%-9s %-9s %9s %9s %9s %-*s %11s %10s\n", "phase", "engine", "trades", "s", "read s", w, "ratio",
                "statements", "peak KiB");
    for (const QString& engine : bench::engines())
        for (qint64 trades : sizes) {
            const QList<double> m = bench::medianOf({QStringLiteral("--run"), engine, QString::number(trades)}, 1);
            const char* phases[] = {"FIFO-1", "FIFO-2"};
            for (int p = 0; p < 2; ++p)
                std::printf("%-9s %-9s %9lld %9.2f %9.2f %-*s %11.0f %10.0f\n", phases[p], qPrintable(engine),
                            static_cast<long long>(trades), m[1 + 3 * p], m[0], w,
                            bench::ratioText(m[1 + 3 * p] / m[0], bench::noTarget).c_str(), m[2 + 3 * p], m[3 + 3 * p]);
            std::printf("%-9s %-9s %9lld %9.2f %9.2f %s\n", "summary", qPrintable(engine),
                        static_cast<long long>(trades), m[7], m[0],
                        bench::ratioText(m[7] / m[0], bench::noTarget).c_str());
            const char* turnovers[] = {"None", "ClientWise"};
            for (int k = 0; k < 2; ++k)
                std::printf("%-10s %-9s %9lld %9.2f %9.2f %-*s  (read: one plain GROUP BY)\n", turnovers[k],
                            qPrintable(engine), static_cast<long long>(trades), m[9 + k], m[8], w,
                            bench::ratioText(m[9 + k] / m[8], bench::noTarget).c_str());
            std::fflush(stdout);
        }
    return 0;
}
