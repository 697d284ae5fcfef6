#include "BenchDay.h"

#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"
#include "trades/TradeImportRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <sys/resource.h>

#include <algorithm>

namespace velto::bench {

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

Company::Company(const QString& engine) : company_(engine, kOwner, QDate(2011, 4, 1)) {
    Session& session_ = company_.session();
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
    loader::TableWriter settings(
        c, loader::TableName{kOwner, QStringLiteral("CUPARTYMST_FIXES")},
        {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"), QStringLiteral("BROKERAGEMETHOD"),
         QStringLiteral("BROKUPTODECIMAL"), QStringLiteral("CUSTODIAN")});
    for (int i = 0; i < kClients; ++i) {
        settings.text(client(i));
        settings.text(QStringLiteral("NSE"));
        settings.text(QStringLiteral("Charge"));
        settings.integer(4);
        settings.text(QStringLiteral("N"));
        settings.endRow();
    }
    settings.finish();
    loader::TableWriter slabs(
        c, loader::TableName{kOwner, QStringLiteral("CUBROKSLAB")},
        {QStringLiteral("EXCHANGE"), QStringLiteral("SLB_CLIENTCD"), QStringLiteral("SLBFROM"), QStringLiteral("SLBTO"),
         QStringLiteral("SLB_BROKTYPE"), QStringLiteral("SLB_INSTRUMENT"), QStringLiteral("BROKTYPE"),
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
    // A working company's masters are long known to the server's planner.
    for (const char* table : {"CUPARTYMST", "CUPARTYMST_FIXES", "CUBROKSLAB"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

namespace {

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

}  // namespace

qint64 throughImport(Company& company, const QString& file) {
    const trades::TradeImportResult result =
        trades::TradeImportRun(company.session()).run(paramsFor(file, company.work()));
    if (!result.committed || !result.reader ||
        result.reader->validation->outcome != trades::TransferOutcome::Transferred)
        qFatal("the import did not transfer: %s", qPrintable(result.message.text));
    return result.reader->imported;
}

QList<double> medianOfThree(const QStringList& arguments) { return medianOf(arguments, 3); }

QList<double> medianOf(const QStringList& arguments, int count) {
    QList<QList<double>> runs;
    for (int i = 0; i < count; ++i) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), arguments);
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            qFatal("the run %s failed: %s", qPrintable(arguments.join(u' ')),
                   process.readAllStandardError().constData());
        QList<double> figures;
        for (const QByteArray& figure : process.readAllStandardOutput().trimmed().split(' '))
            figures << figure.toDouble();
        runs << figures;
    }
    QList<double> medians;
    for (qsizetype f = 0; f < runs[0].size(); ++f) {
        QList<double> each;
        for (const QList<double>& run : runs)
            each << run.value(f);
        std::sort(each.begin(), each.end());
        medians << each[each.size() / 2];
    }
    return medians;
}

QList<qint64> sizesFrom(const QStringList& arguments) {
    QList<qint64> sizes;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        sizes << arguments[i].toLongLong();
    if (sizes.isEmpty())
        sizes = {100000, 1000000};
    return sizes;
}

QStringList engines() {
    QStringList engines{QStringLiteral("sqlite")};
    if (!qEnvironmentVariableIsEmpty("VELTO_BENCH_PG"))
        engines << QStringLiteral("postgres");
    return engines;
}

double seconds(const std::function<void()>& pass) {
    QElapsedTimer timer;
    timer.start();
    pass();
    return timer.nsecsElapsed() / 1e9;
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Linux keeps the peak in VmHWM of the process's status and starts it again
// from the present when told "5" through clear_refs.
void restartPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        qFatal("cannot restart the peak memory");
}

long peakSinceRestartKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

}  // namespace velto::bench
