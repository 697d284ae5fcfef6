// The futures daily bill run as the daily batch posts it, set-based, phase
// by phase, beside one plain grouped INSERT ... SELECT over the same trades:
// a generated NSE day of futures for 10,000 clients, every client carrying
// a position from the day before.
//
//   bench_postings [trades...]   by default 100,000 and 1,000,000 trades; on
//                                SQLite, and on PostgreSQL when
//                                $VELTO_BENCH_PG names a server (scripts/bench
//                                starts one). Each figure is the median of
//                                three runs, each a process of its own.
//   bench_postings --run <engine> <trades>
//                                one run; prints the seconds of each phase,
//                                of the whole run and of the plain pass, and
//                                the lines written.

#include "EmptyCompany.h"
#include "billing/FuturesBillRun.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>

using namespace velto;
using namespace velto::billing;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QDate kDay(2024, 1, 23);       // a Tuesday
const QDate kPrevious(2024, 1, 22);  // its trading day before
const QDate kExpiry(2024, 2, 27);
constexpr int kClients = 10000;
const QStringList kSymbols{QStringLiteral("USDINR"), QStringLiteral("EURINR"), QStringLiteral("GBPINR")};

QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }
QString contract(const QString& symbol) { return QStringLiteral("FUTCUR") + symbol + QStringLiteral("27FEB2024"); }

// The phases of a run, told by the captions it sends.
const QStringList kPhases{QStringLiteral("checks"), QStringLiteral("cancel"),   QStringLiteral("BF/CF"),
                          QStringLiteral("bills"),  QStringLiteral("postings"), QStringLiteral("completion")};
int phaseOf(const QString& caption) {
    if (caption.startsWith(QLatin1String("Checking")))
        return 0;
    if (caption.startsWith(QLatin1String("Cancelling")))
        return 1;
    if (caption.startsWith(QLatin1String("Generating")))
        return 2;
    if (caption.startsWith(QLatin1String("Calculating")))
        return 3;
    if (caption.startsWith(QLatin1String("Posting")))
        return 4;
    return 5;
}

// The batch's answers, with the time each phase took.
class TimedAnswers : public BillRunAnswers {
public:
    TimedAnswers() { timer_.start(); }
    void progress(const QString& caption) override {
        seconds[phase_] += timer_.nsecsElapsed() / 1e9;
        timer_.restart();
        phase_ = caption.isEmpty() ? 5 : phaseOf(caption);
    }
    void finish() { seconds[phase_] += timer_.nsecsElapsed() / 1e9; }
    QList<double> seconds = QList<double>(kPhases.size(), 0.0);

private:
    QElapsedTimer timer_;
    int phase_ = 0;
};

// A company with the clients, their NSE settings, the day's rates and prices,
// yesterday's carried positions and the day's trades.
class PostingsCompany {
public:
    PostingsCompany(const QString& engine, qint64 trades) : company_(engine, kOwner, QDate(2023, 4, 1)) {
        fill(trades);
    }
    Session& session() { return company_.session(); }

private:
    void fill(qint64 trades) {
        Session& s = company_.session();
        db::Connection& c = *s.con3;
        db::Transaction work(c);
        loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")},
                                    {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client ") + client(i));
            parties.endRow();
        }
        parties.finish();
        loader::TableWriter settings(c, {kOwner, QStringLiteral("CUPARTYMST_FIXES")},
                                     {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"),
                                      QStringLiteral("BROKERAGEMETHOD"), QStringLiteral("STAXMETHOD")});
        for (int i = 0; i < kClients; ++i) {
            settings.text(client(i));
            settings.text(QStringLiteral("NSE"));
            settings.text(QStringLiteral("Charge"));
            settings.text(QStringLiteral("Charge"));
            settings.endRow();
        }
        settings.finish();
        loader::TableWriter rates(c, {kOwner, QStringLiteral("TAXMASTER")},
                                  {QStringLiteral("CLIENTCD"), QStringLiteral("EXCHANGE"), QStringLiteral("TAXTYPE"),
                                   QStringLiteral("DATEFROM"), QStringLiteral("DATETO"), QStringLiteral("TAXPER")});
        for (const auto& [type, per] :
             {std::pair{"TRXNTAX", 0.0035}, std::pair{"STAMP", 0.002}, std::pair{"TAX1", 0.0001}}) {
            rates.text(QStringLiteral("ZZZZZZ"));
            rates.text(QStringLiteral("NSE"));
            rates.text(QString::fromLatin1(type));
            rates.date(QDateTime(QDate(2023, 4, 1), QTime()));
            rates.date(QDateTime(QDate(2024, 3, 31), QTime()));
            rates.number(per);
            rates.endRow();
        }
        rates.finish();
        c.execute(QStringLiteral("UPDATE %1 SET STAXPER = 18, BROKACCOUNT = 'BROKERAGE', COMBROKCODE = 'BROKERAGE', "
                                 "STAXCD = 'STAXPAY', NSETAXCD = 'TRXNCHG', STAMPDUTYCONTROL = 'STAMPDUTY', "
                                 "TAX1CONTROL = 'TAX1CHG' WHERE EXCHANGE = 'NSE'")
                      .arg(s.table(tables::CUPARA)));
        // A day without GST keeps the master checks out of the figures.
        c.execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE IN ('CGST', 'SGST', 'IGST', 'UTT')")
                      .arg(s.table(tables::STAXMST)));
        for (const QString& symbol : kSymbols)
            c.execute(QStringLiteral("INSERT INTO %1 (WDATE, EXCHANGE, CONTNAME, CLOSPRICE) VALUES (?, 'NSE', ?, ?)")
                          .arg(s.table(tables::CUDAILYPRICE)),
                      {kDay, contract(symbol), 83.2});

        const QStringList columns{
            QStringLiteral("TRN_SLNO"),   QStringLiteral("TRADENO"),     QStringLiteral("TRADE_DATE"),
            QStringLiteral("EXCHANGE"),   QStringLiteral("CLIENTCODE"),  QStringLiteral("INSTRUMENT_TYPE"),
            QStringLiteral("SYMBOL"),     QStringLiteral("EXPIRYDATE"),  QStringLiteral("SECURITYNAME"),
            QStringLiteral("TRADEPRICE"), QStringLiteral("NETPRICE"),    QStringLiteral("TRN_QTY"),
            QStringLiteral("MULTIPLIER"), QStringLiteral("TRADESTATUS"), QStringLiteral("TRN_BROK"),
            QStringLiteral("BROKRECAL"),  QStringLiteral("UNIT")};
        loader::TableWriter book(c, {kOwner, QStringLiteral("CUTRNMAST")}, columns);
        const auto trade = [&](qint64 serial, const QDate& on, const QString& code, const QString& symbol, double price,
                               qint64 qty, const QString& status, double brok) {
            book.integer(serial);
            book.integer(serial);
            book.date(QDateTime(on, QTime()));
            book.text(QStringLiteral("NSE"));
            book.text(code);
            book.text(QStringLiteral("FUTCUR"));
            book.text(symbol);
            book.date(QDateTime(kExpiry, QTime()));
            book.text(contract(symbol));
            book.number(price);
            book.number(price);
            book.integer(qty);
            book.number(1);
            book.text(status);
            book.number(brok);
            book.text(QStringLiteral("Y"));
            book.integer(qty / 1000);  // the import's lots
            book.endRow();
        };
        // Yesterday's carried positions, then the day's trades.
        for (int i = 0; i < kClients; ++i)
            trade(i + 1, kPrevious, client(i), kSymbols[i % 3], 83.1, -1000 * (1 + i % 5), QStringLiteral("CF"), 0);
        for (qint64 i = 0; i < trades; ++i)
            trade(kClients + i + 1, kDay, client(i), kSymbols[int(i / kClients % 3)], 83.0 + (i % 1000) / 10000.0,
                  (i % 2 == 0 ? 1000 : -1000) * (1 + i % 25), QStringLiteral("11"), i % 2 == 0 ? 12.5 : 10);
        book.finish();
        work.commit();
        for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "TAXMASTER"})
            c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
    }

    bench::EmptyCompany company_;
};

// The engine's own speed on the same rows: one grouped INSERT ... SELECT of
// each client's value per contract into a table of the session.
double plainPass(Session& s) {
    db::Connection& c = s.db();
    c.dialect().createTempTable(c, QStringLiteral("BENCH_PLAIN"),
                                db::parseColumnList(QStringLiteral("(CLIENTCODE VARCHAR2(10), SYMBOL VARCHAR2(20), "
                                                                   "V NUMBER(18,4))")));
    QElapsedTimer timer;
    timer.start();
    db::Transaction work(c);
    c.execute(QStringLiteral("INSERT INTO BENCH_PLAIN (CLIENTCODE, SYMBOL, V) SELECT CLIENTCODE, SYMBOL, "
                             "SUM(TRN_QTY * TRADEPRICE * MULTIPLIER) FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? "
                             "GROUP BY CLIENTCODE, SYMBOL, EXPIRYDATE")
                  .arg(s.table(tables::CUTRNMAST)),
              {kDay, QStringLiteral("NSE")});
    work.commit();
    return timer.nsecsElapsed() / 1e9;
}

int runOnce(const QString& engine, qint64 trades) {
    PostingsCompany company(engine, trades);
    Session& s = company.session();
    const double plain = plainPass(s);
    BillRunRequest r;
    r.exchange = QStringLiteral("NSE");
    r.tradeDate = kDay;
    r.previousDay = kPrevious;
    r.batchMode = true;
    TimedAnswers answers;
    QElapsedTimer total;
    total.start();
    const BillRunResult result = FuturesBillRun(s).run(r, answers);
    const double all = total.nsecsElapsed() / 1e9;
    answers.finish();
    if (result.end != BillRunEnd::Committed)
        qFatal("the bills were not posted: %s", qPrintable(result.message.text));
    for (double seconds : answers.seconds)
        std::printf("%.6f ", seconds);
    std::printf("%.6f %.6f %lld\n", all, plain, static_cast<long long>(result.ledgerLines + result.stockLines));
    return 0;
}

// The median of three runs, each figure on its own.
QList<double> medians(const QString& engine, qint64 trades) {
    QList<QList<double>> runs;
    for (int i = 0; i < 3; ++i) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--run"), engine, QString::number(trades)});
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            qFatal("the run on %s failed: %s", qPrintable(engine), process.readAllStandardError().constData());
        QList<double> figures;
        for (const QByteArray& f : process.readAllStandardOutput().trimmed().split(' '))
            figures << f.toDouble();
        runs << figures;
    }
    QList<double> median;
    for (int column = 0; column < runs[0].size(); ++column) {
        QList<double> values{runs[0][column], runs[1][column], runs[2][column]};
        std::sort(values.begin(), values.end());
        median << values[1];
    }
    return median;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    QList<qint64> sizes;
    for (qsizetype i = 1; i < args.size(); ++i)
        sizes << args[i].toLongLong();
    if (sizes.isEmpty())
        sizes = {100000, 1000000};
    QStringList engines{QStringLiteral("sqlite")};
    if (!qEnvironmentVariableIsEmpty("VELTO_BENCH_PG"))
        engines << QStringLiteral("postgres");
    std::printf("%-9s %9s", "engine", "trades");
    for (const QString& phase : kPhases)
        std::printf(" %10s", qPrintable(phase + QStringLiteral(" s")));
    std::printf(" %9s %9s %9s %9s\n", "run s", "plain s", "passes", "lines");
    for (const QString& engine : engines)
        for (qint64 trades : sizes) {
            const QList<double> m = medians(engine, trades);
            std::printf("%-9s %9lld", qPrintable(engine), static_cast<long long>(trades));
            for (qsizetype p = 0; p < kPhases.size(); ++p)
                std::printf(" %10.2f", m[p]);
            const double all = m[kPhases.size()], plain = m[kPhases.size() + 1];
            std::printf(" %9.2f %9.3f %9.1f %9.0f\n", all, plain, all / plain, m[kPhases.size() + 2]);
            std::fflush(stdout);
        }
    return 0;
}
