// The trade import beside the engine's raw bulk path, and the brokerage
// recalculation of the imported day beside one plain UPDATE of the same
// rows, on a generated NSE trade file of a generated company whose every
// trade maps and whose every client has a slab.
//
//   bench_import [lines...]   by default 100,000 and 1,000,000 lines; on
//                             SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                             names a server (scripts/bench starts one). Each
//                             figure is the median of three runs, each run a
//                             process of its own, so that its peak resident
//                             memory is its own.
//   bench_import --run <engine> <import|raw|brokerage|update> <file> <lines>
//                             one run; prints "lines seconds peak-KiB". The
//                             brokerage runs time the pass alone, after an
//                             untimed import.

#include "app/DeclaredSteps.h"
#include "brokerage/Recalculation.h"
#include "demo/NseTradeFile.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"
#include "schema/upgrade/CompanyDatabase.h"
#include "trades/DayTable.h"
#include "trades/TradeImportRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace velto;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QDate kDay(2012, 3, 26);
constexpr int kClients = 10000;

QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

demo::NseTradeLine tradeOf(qint64 i) {
    demo::NseTradeLine t;
    t.tradeNo = 1 + i;
    t.expiry = QDate(2012, 3, 28);
    t.userId = QStringLiteral("777");
    t.buy = i % 2 == 0;
    t.quantity = 1 + i % 50;
    t.price = 51.2 + (i % 1000) / 10000.0;
    t.clientCode = client(i);
    t.tmId = QStringLiteral("12345");
    t.tradeTime = QDateTime(kDay, QTime(9, 0).addSecs(i % 25000));
    t.orderNo = QString::number(1100000000000000LL + i);
    t.orderTime = t.tradeTime;
    return t;
}

void generate(const QString& path, qint64 lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray block;
    for (qint64 i = 0; i < lines; ++i) {
        block += demo::nseTradeLine(tradeOf(i)) + "\r\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

// A generated company: its clients, its own accounts, NSE transferring at once.
class Company {
public:
    explicit Company(const QString& engine) {
        schema::CompanySetup setup;
        setup.owner = kOwner;
        setup.companyName = QStringLiteral("BENCH CURRENCY BROKING LTD");
        setup.finYrFrom = QDate(2011, 4, 1);
        setup.finYrTo = QDate(2012, 3, 31);
        setup.adminUserId = QStringLiteral("ADMIN");
        setup.adminName = QStringLiteral("Administrator");
        setup.adminPassword = QStringLiteral("bench-only");
        if (engine == QLatin1String("sqlite")) {
            const QString companyFolder = folder_.filePath(QStringLiteral("company"));
            schema::createSqliteCompany(companyFolder, setup, app::declaredSteps());
            db::DataSource source;
            source.engine = db::Engine::Sqlite;
            source.folder = companyFolder;
            source.text = QStringLiteral("sqlite:") + companyFolder;
            session_.con3 = db::Connection::open(source, {}, {});
        } else {
            // The account travels beside the data source, never inside it.
            QUrl url(qEnvironmentVariable("VELTO_BENCH_PG"));
            const QString account = url.userName();
            const QString password = qEnvironmentVariable("VELTO_BENCH_PG_PASSWORD");
            url.setUserInfo(QString());
            maintenance_ = db::Connection::open(db::DataSource::parse(url.toString(), {}), account, password);
            name_ = QStringLiteral("velto_bench_%1").arg(QCoreApplication::applicationPid());
            maintenance_->execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
            maintenance_->execute(QStringLiteral("CREATE DATABASE %1").arg(name_));
            url.setPath(QLatin1Char('/') + name_);
            session_.con3 = db::Connection::open(db::DataSource::parse(url.toString(), {}), account, password);
            schema::createCompany(*session_.con3, setup, app::declaredSteps());
        }
        // An embedded company attaches its owner when first asked for it.
        session_.con3->dialect().ownerExists(*session_.con3, kOwner);
        session_.user = kOwner;
        session_.vars.accUser = kOwner;
        session_.vars.loginUserId = QStringLiteral("ADMIN");
        db::Connection& c = *session_.con3;
        db::Transaction work(c);
        loader::TableWriter parties(c, loader::TableName{kOwner, QStringLiteral("CUPARTYMST")},
                                    {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client ") + client(i));
            parties.endRow();
        }
        for (const char* own : {"PRO01", "BROKER"}) {
            parties.text(QString::fromLatin1(own));
            parties.text(QString::fromLatin1(own));
            parties.endRow();
        }
        parties.finish();
        // Every client charges per lot on a slab of his own.
        loader::TableWriter settings(c, loader::TableName{kOwner, QStringLiteral("CUPARTYMST_FIXES")},
                                     {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"),
                                      QStringLiteral("BROKERAGEMETHOD"), QStringLiteral("BROKUPTODECIMAL"),
                                      QStringLiteral("CUSTODIAN")});
        for (int i = 0; i < kClients; ++i) {
            settings.text(client(i));
            settings.text(QStringLiteral("NSE"));
            settings.text(QStringLiteral("Charge"));
            settings.integer(4);
            settings.text(QStringLiteral("N"));
            settings.endRow();
        }
        settings.finish();
        loader::TableWriter slabs(c, loader::TableName{kOwner, QStringLiteral("CUBROKSLAB")},
                                  {QStringLiteral("EXCHANGE"), QStringLiteral("SLB_CLIENTCD"), QStringLiteral("SLBFROM"),
                                   QStringLiteral("SLBTO"), QStringLiteral("SLB_BROKTYPE"),
                                   QStringLiteral("SLB_INSTRUMENT"), QStringLiteral("BROKTYPE"),
                                   QStringLiteral("FIXEDBROK"), QStringLiteral("FIXMIN")});
        for (int i = 0; i < kClients; ++i) {
            slabs.text(QStringLiteral("NSE"));
            slabs.text(client(i));
            slabs.date(QDateTime(QDate(2000, 1, 1), QTime()));
            slabs.date(QDateTime(QDate(2050, 12, 31), QTime()));
            slabs.text(QStringLiteral("NN"));
            slabs.text(QStringLiteral("FUTCUR"));
            slabs.text(QStringLiteral("Unit"));
            slabs.number(0);
            slabs.number(10 + i % 10);
            slabs.endRow();
        }
        slabs.finish();
        c.execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                                 "NSETRDID = '12345' WHERE EXCHANGE = 'NSE'")
                      .arg(session_.table(tables::CUPARA)));
        work.commit();
    }
    ~Company() {
        session_.con3.reset();
        if (maintenance_)
            maintenance_->execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
    }
    Session& session() { return session_; }
    QString work() const { return folder_.filePath(QStringLiteral("work")); }

private:
    QTemporaryDir folder_;
    QString name_;
    std::unique_ptr<db::Connection> maintenance_;
    Session session_;
};

trades::ImportParams paramsFor(const QString& file, const QString& work) {
    trades::ImportParams p;
    p.exchange = QStringLiteral("NSE");
    p.tradeDate = kDay;
    p.path = file;
    p.proCode = QStringLiteral("PRO01");
    p.brokerCode = QStringLiteral("BROKER");
    p.memberId = QStringLiteral("12345");
    p.batchMode = true;
    p.workFolder = work;
    return p;
}

qint64 throughImport(Company& company, const QString& file) {
    const trades::TradeImportResult result =
        trades::TradeImportRun(company.session()).run(paramsFor(file, company.work()));
    if (!result.committed || !result.reader || result.reader->validation->outcome != trades::TransferOutcome::Transferred)
        qFatal("the import did not transfer: %s", qPrintable(result.message.text));
    return result.reader->imported;
}

// The same staged rows straight into an empty copy of the day's table.
qint64 raw(Company& company, qint64 lines) {
    Session& s = company.session();
    db::Connection& c = s.db();
    const QString copy = QStringLiteral("RAWDAY");
    c.dialect().copyTable(c, s.user, QStringLiteral("CUTRNMAST"), s.user, copy, false);
    const QStringList columns = {"EXCHANGE", "TRADENO", "TRADE_DATE", "INSTRUMENT_TYPE", "SYMBOL", "EXPIRYDATE",
                                 "STRIKEPRICE", "OPTIONTYPE", "TRADEPRICE", "TRADE_TIME", "TRN_QTY", "USERID",
                                 "ORDERNO", "ORGCLIENTID", "SECURITYNAME", "BOOKTYPE", "BOOKTYPENAME", "MKT_TYPE",
                                 "OPENCLOSFLAG", "NETPRICE", "TRADESTATUS", "TMID", "BUYSELLIND", "TRN_BROK",
                                 "ORDER_TIME", "UNIT", "REVERSECODE"};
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

// The day's brokerage by the recalculation the program runs after an import.
qint64 recalculated(Company& company, qint64 lines) {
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
    return lines;
}

// The engine's own speed on the same rows: one UPDATE setting each trade's
// brokerage from its client's slab, its lots times the slab's rupees a lot.
qint64 plainUpdate(Company& company) {
    Session& s = company.session();
    db::Transaction work(s.db());
    const qint64 rows = s.db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = ABS(UNIT) * (SELECT MAX(FIXMIN) FROM %2 B "
                                    "WHERE B.SLB_CLIENTCD = %1.CLIENTCODE AND B.EXCHANGE = %1.EXCHANGE) "
                                    "WHERE EXCHANGE = 'NSE' AND TRADE_DATE = ? AND CLIENTCODE LIKE 'C%'")
                         .arg(s.table(tables::CUTRNMAST), s.table(tables::CUBROKSLAB)),
                     {QDateTime(kDay, QTime())});
    work.commit();
    return rows;
}

int runOnce(const QString& engine, const QString& how, const QString& file, qint64 lines) {
    Company company(engine);
    const bool brokerage = how == QLatin1String("brokerage") || how == QLatin1String("update");
    if (brokerage)
        throughImport(company, file);
    QElapsedTimer timer;
    timer.start();
    const qint64 done = how == QLatin1String("raw")         ? raw(company, lines)
                        : how == QLatin1String("brokerage") ? recalculated(company, lines)
                        : how == QLatin1String("update")    ? plainUpdate(company)
                                                            : throughImport(company, file);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (done != lines)
        qFatal("%lld rows, %lld expected", static_cast<long long>(done), static_cast<long long>(lines));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %.6f %ld\n", static_cast<long long>(lines), seconds, usage.ru_maxrss);
    return 0;
}

struct Figures {
    double seconds = 0;
    double peakMiB = 0;
};

Figures once(const QString& engine, const QString& how, const QString& file, qint64 lines) {
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--run"), engine, how, file, QString::number(lines)});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("the %s run on %s failed: %s", qPrintable(how), qPrintable(engine),
               process.readAllStandardError().constData());
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    return {figures[1].toDouble(), figures[2].toDouble() / 1024};
}

// The median of three runs, time and memory each.
Figures child(const QString& engine, const QString& how, const QString& file, qint64 lines) {
    QList<double> seconds, peaks;
    for (int i = 0; i < 3; ++i) {
        const Figures f = once(engine, how, file, lines);
        seconds << f.seconds;
        peaks << f.peakMiB;
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(peaks.begin(), peaks.end());
    return {seconds[1], peaks[1]};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4], args[5].toLongLong());
    QList<qint64> sizes;
    for (int i = 1; i < args.size(); ++i)
        sizes << args[i].toLongLong();
    if (sizes.isEmpty())
        sizes = {100000, 1000000};
    QStringList engines{QStringLiteral("sqlite")};
    if (!qEnvironmentVariableIsEmpty("VELTO_BENCH_PG"))
        engines << QStringLiteral("postgres");
    QTemporaryDir files;
    std::printf("%-9s %9s %10s %10s %7s %12s %12s %9s %9s %7s\n", "engine", "lines", "import s", "raw s", "ratio",
                "import MiB", "raw MiB", "brok s", "update s", "ratio");
    for (const qint64 lines : sizes) {
        const QString file = files.filePath(QStringLiteral("X_26032012_12345_%1.TXT").arg(lines));
        generate(file, lines);
        for (const QString& engine : engines) {
            const Figures imported = child(engine, QStringLiteral("import"), file, lines);
            const Figures rawPath = child(engine, QStringLiteral("raw"), file, lines);
            const Figures priced = child(engine, QStringLiteral("brokerage"), file, lines);
            const Figures updated = child(engine, QStringLiteral("update"), file, lines);
            std::printf("%-9s %9lld %10.2f %10.2f %7.2f %12.1f %12.1f %9.2f %9.2f %7.2f\n", qPrintable(engine),
                        static_cast<long long>(lines), imported.seconds, rawPath.seconds,
                        imported.seconds / rawPath.seconds, imported.peakMiB, rawPath.peakMiB, priced.seconds,
                        updated.seconds, priced.seconds / updated.seconds);
            std::fflush(stdout);
        }
    }
    return 0;
}
