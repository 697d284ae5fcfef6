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
//                             100,000 bills (see GstBillNumbers.h).
//   bench_bills gstbillno [bills...]
//                             that alone, at the sizes given.
//   bench_bills --run <engine> <trades>
//                             one run; prints a line per figure (name,
//                             seconds, statements): each step of the run
//                             summed over the bill types, each bill type,
//                             the whole day, the plain grouped inserts, the peak KiB.
//   bench_bills --gst-run <engine> <bills>
//                             one run of "Update GSTBILLNO".

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "GstBillNumbers.h"
#include "PlainPass.h"
#include "billing/ChargesRun.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace velto;
using namespace velto::billing;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QDate kDay(2024, 1, 29);  // the near month's expiry
constexpr int kClients = 10000;

QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// A company with the clients, their NSE settings, the day's rate rows and trades.
class BillsCompany {
public:
    BillsCompany(const QString& engine, qint64 trades) : company_(engine, kOwner, QDate(2023, 4, 1)) { fill(trades); }
    Session& session() { return company_.session(); }

private:
    void fill(qint64 trades) {
        db::Connection& c = *company_.session().con3;
        db::Transaction work(c);
        loader::TableWriter parties(
            c, {kOwner, QStringLiteral("CUPARTYMST")},
            {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("STATECODE"),
             QStringLiteral("BRANCHIND"), QStringLiteral("GSTSTATECODE"), QStringLiteral("TOT_APPLIED")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client ") + client(i));
            parties.text(i % 3 == 0 ? QStringLiteral("MH") : QStringLiteral("DL"));
            parties.text(i % 2 == 0 ? QStringLiteral("B1") : i % 5 == 1 ? QString() : QStringLiteral("B2"));
            parties.text(i % 3 == 0 ? QStringLiteral("27") : i % 3 == 1 ? QStringLiteral("07") : QStringLiteral("29"));
            parties.text(i % 4 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
            parties.endRow();
        }
        parties.finish();
        loader::TableWriter settings(
            c, {kOwner, QStringLiteral("CUPARTYMST_FIXES")},
            {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"), QStringLiteral("BROKERAGEMETHOD"),
             QStringLiteral("STAXSTAMPFLAG"), QStringLiteral("TAX4APPLIED"), QStringLiteral("GST")});
        for (int i = 0; i < kClients; ++i) {
            settings.text(client(i));
            settings.text(QStringLiteral("NSE"));
            settings.text(i % 20 == 0 ? QStringLiteral("Pay") : QStringLiteral("Charge"));
            settings.text(QStringLiteral("C"));
            settings.text(QStringLiteral("C"));
            settings.text(i % 50 == 1 ? QStringLiteral("N") : QStringLiteral("Y"));
            settings.endRow();
        }
        settings.finish();
        const QStringList rateColumns{QStringLiteral("CLIENTCD"), QStringLiteral("EXCHANGE"),
                                      QStringLiteral("TAXTYPE"),  QStringLiteral("DATEFROM"),
                                      QStringLiteral("DATETO"),   QStringLiteral("CODETYPE"),
                                      QStringLiteral("TAXPER"),   QStringLiteral("OPTPER"),
                                      QStringLiteral("SPFLAG"),   QStringLiteral("MAX_TAX")};
        loader::TableWriter rates(c, {kOwner, QStringLiteral("TAXMASTER")}, rateColumns);
        const auto rate = [&](const char* code, const char* type, const char* codeType, double per, double optPer,
                              double max) {
            rates.text(QString::fromLatin1(code));
            rates.text(QStringLiteral("NSE"));
            rates.text(QString::fromLatin1(type));
            rates.date(QDateTime(QDate(2023, 4, 1), QTime()));
            rates.date(QDateTime(QDate(2024, 3, 31), QTime()));
            rates.text(QString::fromLatin1(codeType));
            rates.number(per);
            rates.number(optPer);
            rates.text(QStringLiteral("P"));
            if (max > 0)
                rates.number(max);
            else
                rates.null();
            rates.endRow();
        };
        rate("ZZZZZZ", "TRXNTAX", "CLIENT", 0.0035, 0.035, 0);
        rate("ZZZZZZ", "STAMP", "CLIENT", 0.002, 0.003, 0);
        rate("MH", "STAMP", "STATE", 0.001, 0.002, 100);
        rate("B1", "STAMP", "BRANCH", 0.0015, 0.0025, 0);
        rate("ZZZZZZ", "TAX1", "CLIENT", 0.0001, 0.0001, 0);
        rate("ZZZZZZ", "TAX3", "CLIENT", 0.0002, 0.0002, 0);
        rate("ZZZZZZ", "TAX4", "CLIENT", 0.0005, 0.0005, 0);
        rate("ZZZZZZ", "TOTMINBROK", "CLIENT", 300, 0, 0);
        rates.finish();
        // Every step on: turnover tax through the clearing house, stamp duty
        // on purchases computed here, the minimum brokerage, GST by state.
        Session& s = company_.session();
        c.execute(QStringLiteral("UPDATE %1 SET STAXPER = 18, MTMDAYS = 1, CLEARING_STARTDATE = ?, "
                                 "STAMP_BUY_STARTDATE = ?, STAMP_BUY_TYPE = 'C', TOT_CONTROLAC = 'TOTMIN', "
                                 "DEF_STCODE = '27' WHERE EXCHANGE = 'NSE'")
                      .arg(s.table(tables::CUPARA)),
                  {QDate(2020, 1, 1), QDate(2020, 1, 1)});
        for (const auto& [branch, state] : {std::pair{"B1", "27"}, std::pair{"B2", "07"}})
            c.execute(
                QStringLiteral("INSERT INTO %1 (CODE, NAME, STCODE) VALUES (?, ?, ?)").arg(s.table(tables::BRANCHMST)),
                {QLatin1String(branch), QLatin1String(branch), QLatin1String(state)});
        for (const auto& [id, territory] : {std::pair{"27", "N"}, std::pair{"07", "Y"}, std::pair{"29", "N"}})
            c.execute(
                QStringLiteral("INSERT INTO %1 (CODE, STATEID, UT) VALUES (?, ?, ?)").arg(s.table(tables::STATEMST)),
                {QLatin1String(id), QLatin1String(id), QLatin1String(territory)});
        for (const auto& [type, gst] : {std::pair{"TRXNTAX", "Y"}, std::pair{"STAMP", "N"}, std::pair{"TAX1", "Y"},
                                        std::pair{"TAX3", "Y"}, std::pair{"TAX4", "Y"}, std::pair{"TOTMINBROK", "Y"}})
            c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, GST) VALUES ('NSE', ?, ?)")
                          .arg(s.table(tables::TAX_DETAIL)),
                      {QLatin1String(type), QLatin1String(gst)});

        // The day: futures of the next month, the expiring month's futures,
        // options; each client's trades spread over the three.
        const QStringList columns{
            QStringLiteral("TRN_SLNO"),   QStringLiteral("TRADENO"),      QStringLiteral("TRADE_DATE"),
            QStringLiteral("EXCHANGE"),   QStringLiteral("CLIENTCODE"),   QStringLiteral("INSTRUMENT_TYPE"),
            QStringLiteral("SYMBOL"),     QStringLiteral("EXPIRYDATE"),   QStringLiteral("STRIKEPRICE"),
            QStringLiteral("OPTIONTYPE"), QStringLiteral("SECURITYNAME"), QStringLiteral("TRADEPRICE"),
            QStringLiteral("NETPRICE"),   QStringLiteral("TRN_QTY"),      QStringLiteral("UNIT"),
            QStringLiteral("MULTIPLIER"), QStringLiteral("TRADESTATUS"),  QStringLiteral("TRN_BROK")};
        loader::TableWriter book(c, {kOwner, QStringLiteral("CUTRNMAST")}, columns);
        const QDateTime day(kDay, QTime());
        for (qint64 i = 0; i < trades; ++i) {
            const int kind = int(i / kClients % 5);  // 0-2 futures, 3 expiring, 4 options
            const bool option = kind == 4;
            const QDate expiry = kind == 3 ? kDay : QDate(2024, 2, 27);
            const QString symbol = i % 7 == 0 ? QStringLiteral("EURINR") : QStringLiteral("USDINR");
            const double price = option ? 0.25 + (i % 40) / 100.0 : 83.0 + (i % 1000) / 10000.0;
            const qint64 qty = (i % 2 == 0 ? 1 : -1) * (1 + i % 25);
            book.integer(i + 1);
            book.integer(i + 1);
            book.date(day);
            book.text(QStringLiteral("NSE"));
            book.text(client(i));
            book.text(option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR"));
            book.text(symbol);
            book.date(QDateTime(expiry, QTime()));
            if (option)
                book.number(83.5);
            else
                book.null();
            book.text(option ? QStringLiteral("CE") : QStringLiteral("FF"));
            book.text((option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR")) + symbol +
                      expiry.toString(QStringLiteral("ddMMMyyyy")).toUpper());
            book.number(price);
            book.number(price);
            book.integer(qty);
            book.integer(qty);
            book.number(1000);
            book.text(QStringLiteral("11"));
            book.number(qty < 0 ? 10 : 12.5);
            book.endRow();
        }
        book.finish();
        work.commit();
        // As a company's masters stand after the server's own statistics run,
        // and the day's trades after their import.
        for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "TAXMASTER"})
            c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
    }

    bench::EmptyCompany company_;
};

const QList<BillType> kTypes{BillType::DlyMtm, BillType::DlyExp, BillType::OptDly};

// A fresh copy of `table`, with its indexes, for the yardstick to write.
QString freshCopy(db::Connection& c, const QString& table) {
    const QString copy = QStringLiteral("VB_PLAIN_") + table;
    if (c.dialect().tableExists(c, kOwner, copy))
        c.dialect().dropTable(c, kOwner, copy);
    c.dialect().copyTable(c, kOwner, table, kOwner, copy, false);
    bench::copyIndexes(c, kOwner, table, copy);
    return db::qualified(kOwner, copy);
}

// The yardstick: what the day's bills keep, written in one transaction by
// one plain grouped INSERT ... SELECT a table from the day's trades: a
// contract detail row per client, contract and status of each bill type,
// as SCRIPSUMCUR keeps them, and a bill per client and bill type, as
// CUBILL does, each into a copy of its table with the table's indexes, on
// the disk and logged as the bills are. The rows written in `detail` and
// `bills`.
double plainBillRows(Session& s, qint64* detail, qint64* bills) {
    db::Connection& c = s.db();
    const QString detailCopy = freshCopy(c, QStringLiteral("SCRIPSUMCUR"));
    const QString billCopy = freshCopy(c, QStringLiteral("CUBILL"));
    // The day's trades with the bill type each is billed under, grouped in
    // the client order of the day's index, as the bills read them.
    const QString typed = QStringLiteral(
                              "(SELECT T.*, CASE WHEN T.INSTRUMENT_TYPE LIKE 'OPT%' THEN 'OPTDLY' WHEN T.EXPIRYDATE "
                              "= T.TRADE_DATE THEN 'DLYEXP' ELSE 'DLYMTM' END AS BT FROM %1 T WHERE T.TRADE_DATE = ? "
                              "AND T.EXCHANGE = ?) X")
                              .arg(s.table(tables::CUTRNMAST));
    const QString contract = QStringLiteral(
        "X.CLIENTCODE, X.EXCH_NEW, X.TRADESTATUS, X.INSTRUMENT_TYPE, X.SYMBOL, X.EXPIRYDATE, X.STRIKEPRICE, "
        "X.OPTIONTYPE, X.SECURITYNAME, X.BRCODE, X.CLIENT_STATECD, X.DEALING_STATECD");
    const QDate billDate = kDay.addDays(1);
    return bench::seconds([&] {
        db::Transaction work(c);
        *detail = c.execute(
            QStringLiteral("INSERT INTO %1 (BILLDATE, BILLNO, BDATE, EXCHANGE, CLIENTID, EXCH_NEW, C_TRADESTATUS, "
                           "C_INSTRUMENT_TYPE, C_SYMBOL, C_EXPIRYDATE, C_STRIKEPRICE, C_OPTIONTYPE, C_SECURITYNAME, "
                           "C_BRCODE, C_CLIENT_STATECD, C_DEALING_STATECD, C_TRN_QTY, C_UNIT, GROSSAMT, BROK, "
                           "BUY_TURN, SALE_TURN) SELECT ?, X.BT, ?, ?, %2, SUM(X.TRN_QTY), SUM(X.UNIT), "
                           "SUM(0 - X.TRN_QTY * X.TRADEPRICE * X.MULTIPLIER), SUM(X.TRN_BROK), "
                           "SUM(CASE WHEN X.TRN_QTY > 0 THEN X.TRN_QTY * X.TRADEPRICE * X.MULTIPLIER ELSE 0 END), "
                           "SUM(CASE WHEN X.TRN_QTY < 0 THEN 0 - X.TRN_QTY * X.TRADEPRICE * X.MULTIPLIER ELSE 0 END) "
                           "FROM %3 GROUP BY %2, X.BT")
                .arg(detailCopy, contract, typed),
            {billDate, kDay, QStringLiteral("NSE"), kDay, QStringLiteral("NSE")});
        *bills = c.execute(
            QStringLiteral("INSERT INTO %1 (BDATE, CLIENTID, BRCODE, BILLNO, EXCHANGE, BILLTYPE, BILLDATE, "
                           "GROSSAMT, BROK, TURNOVER) SELECT ?, X.CLIENTCODE, MAX(X.BRCODE), X.BT || '/' || "
                           "X.CLIENTCODE || CAST(? AS VARCHAR(10)), ?, X.BT, ?, "
                           "SUM(0 - X.TRN_QTY * X.TRADEPRICE * X.MULTIPLIER), SUM(X.TRN_BROK), "
                           "SUM(ABS(X.TRN_QTY) * X.TRADEPRICE * X.MULTIPLIER) FROM %2 GROUP BY X.CLIENTCODE, X.BT")
                .arg(billCopy, typed),
            {kDay, u'-' + kDay.toString(QStringLiteral("ddMM")), QStringLiteral("NSE"), billDate, kDay,
             QStringLiteral("NSE")});
        work.commit();
    });
}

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
    BillsCompany company(engine, trades);
    Session& s = company.session();
    qint64 detail = 0, bills = 0;
    const double plain = plainBillRows(s, &detail, &bills);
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
        std::printf("  %-28s %9s %8s %11s\n", "step", "seconds", "ratio", "statements");
        for (const Figure& f : m) {
            if (f.name == QLatin1String("peak KiB"))
                continue;
            std::printf("  %-28s %9.3f %8.1f %11lld\n", qPrintable(f.name), f.seconds, f.seconds / plain,
                        static_cast<long long>(f.statements));
        }
        std::printf("  peak resident memory: %.1f MiB\n\n", figure("peak KiB").seconds / 1024);
        std::fflush(stdout);
    }
    bench::gstBillNumbersReport(gstSizes);
    return 0;
}
