// A day's contract notes, numbered and then written in NSE's layout of 2013,
// beside the engine's raw speed on the same rows: one plain read of the
// day's trades in client order, and a plain write of as many files of the
// same sizes as the notes with the one flush of the disk the day's notes
// make. A generated NSE day of 10,000 clients.
//
//   bench_notes [trades...]   by default 100,000 and 1,000,000 trades; on
//                             SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                             names a server (scripts/bench starts one). Each
//                             figure is the median of three runs, each a
//                             process of its own with its own peak memory.
//   bench_notes --run <engine> <trades>
//                             one run; prints the seconds of the numbering,
//                             of the notes, of the plain read and of the plain
//                             write, the notes written, the bytes written and
//                             the peak KiB.
//   bench_notes custodian [trades...]
//                             the custodian notes (CustodianNotesBench.cpp).

#include "BenchDay.h"
#include "CustodianNotesBench.h"
#include "PlainPass.h"
#include "contracts/ContractNoteRun.h"
#include "contracts/ContractNumbering.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace velto;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kNse = QStringLiteral("NSE");
const QDate kDay(2024, 1, 29);
constexpr int kClients = bench::kClients;

QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// The clients with their particulars and NSE settings, the day's trades,
// each client's bill of the day, and the company's contract-note parameters.
void fill(Session& s, qint64 trades) {
    db::Connection& c = *s.con3;
    db::Transaction work(c);
    // One table at a time: a server takes one bulk copy at once on a connection.
    const QDateTime day(kDay, QTime());
    {
        loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")},
                                    {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("PAR_ADD1"),
                                     QStringLiteral("PAR_ADD2"), QStringLiteral("CITY"), QStringLiteral("STATE"),
                                     QStringLiteral("PINCODE"), QStringLiteral("ITAXNO")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client & Sons ") + client(i));
            parties.text(QStringLiteral("%1 Marine Drive").arg(i));
            parties.text(QStringLiteral("Churchgate"));
            parties.text(QStringLiteral("Mumbai"));
            parties.text(QStringLiteral("Maharashtra"));
            parties.text(QStringLiteral("400020"));
            parties.text(QStringLiteral("ABCDE%1F").arg(i, 4, 10, QLatin1Char('0')));
            parties.endRow();
        }
        parties.finish();
    }
    {
        loader::TableWriter settings(c, {kOwner, QStringLiteral("CUPARTYMST_FIXES")},
                                     {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"),
                                      QStringLiteral("SHORTCODE"), QStringLiteral("CONTRACTGENERATE")});
        for (int i = 0; i < kClients; ++i) {
            settings.text(client(i));
            settings.text(kNse);
            settings.text(QStringLiteral("UCC") + client(i));
            settings.text(QStringLiteral("Y"));
            settings.endRow();
        }
        settings.finish();
    }
    {
        loader::TableWriter bills(
            c, {kOwner, QStringLiteral("CUBILL")},
            {QStringLiteral("CLIENTID"), QStringLiteral("BDATE"), QStringLiteral("EXCHANGE"),
             QStringLiteral("BILLTYPE"), QStringLiteral("BROK"), QStringLiteral("STAX"), QStringLiteral("NSETAX"),
             QStringLiteral("STAMP"), QStringLiteral("CGST"), QStringLiteral("SGST")});
        for (int i = 0; i < kClients; ++i) {
            bills.text(client(i));
            bills.date(day);
            bills.text(kNse);
            bills.text(QStringLiteral("CDLY"));
            for (const double amount : {110.5, 19.89, 3.25, 0.5, 10.24, 10.24})
                bills.number(amount);
            bills.endRow();
        }
        bills.finish();
    }

    loader::TableWriter book(
        c, {kOwner, QStringLiteral("CUTRNMAST")},
        {QStringLiteral("TRN_SLNO"), QStringLiteral("ORDERNO"), QStringLiteral("ORDER_TIME"), QStringLiteral("TRADENO"),
         QStringLiteral("TRADE_TIME"), QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE"),
         QStringLiteral("CLIENTCODE"), QStringLiteral("INSTRUMENT_TYPE"), QStringLiteral("SYMBOL"),
         QStringLiteral("STRIKEPRICE"), QStringLiteral("OPTIONTYPE"), QStringLiteral("SECURITYNAME"),
         QStringLiteral("TRADEPRICE"), QStringLiteral("TRN_QTY"), QStringLiteral("MULTIPLIER"),
         QStringLiteral("TRADESTATUS"), QStringLiteral("TRN_BROK")});
    for (qint64 i = 0; i < trades; ++i) {
        const bool option = i / kClients % 5 == 4;
        const QString symbol = i % 7 == 0 ? QStringLiteral("EURINR") : QStringLiteral("USDINR");
        const QString time = QTime(9, 0).addSecs(int(i / kClients % 25000)).toString(QStringLiteral("hh:mm:ss"));
        const qint64 qty = (i % 2 == 0 ? 1 : -1) * (1 + i % 25);
        book.integer(i + 1);
        book.integer(1000000 + i);
        book.text(time);
        book.integer(5000000 + i);
        book.text(time);
        book.date(day);
        book.text(kNse);
        book.text(client(i));
        book.text(option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR"));
        book.text(symbol);
        if (option)
            book.number(83.5);
        else
            book.null();
        book.text(option ? QStringLiteral("CE") : QString());
        book.text((option ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR")) + symbol +
                  QStringLiteral("27FEB2024"));
        book.number(option ? 0.25 + double(i % 40) / 100 : 83.0 + double(i % 1000) / 10000);
        book.integer(qty);
        book.number(1000);
        book.text(QStringLiteral("11"));
        book.number(qty < 0 ? 10 : 12.5);
        book.endRow();
    }
    book.finish();
    c.execute(QStringLiteral("UPDATE %1 SET COMPANY = 'Velto Broking & Co', CONTADD1 = '12 Dalal Street', "
                             "PLACE = 'Mumbai', AUTHSIGN1 = 'R. Mehta', STAXPER = 18, COCONTINITDATE = ? "
                             "WHERE EXCHANGE = 'NSE'")
                  .arg(s.table(tables::CUPARA)),
              {QDate(2023, 4, 1)});
    work.commit();
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "CUBILL"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

int runOnce(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    fill(s, trades);
    qint64 read = 0;
    const double readSeconds = bench::plainTradeRead(s, kDay, kNse, &read);
    if (read != trades)
        qFatal("%lld trades read", static_cast<long long>(read));

    QElapsedTimer timer;
    timer.start();
    contracts::NumberingRequest numbering;
    numbering.exchange = kNse;
    numbering.from = numbering.to = kDay;
    const contracts::NumberingResult numbered = contracts::ContractNumbering(s).run(numbering);
    if (numbered.failed() || numbered.days.size() != 1 || numbered.days[0].notes != kClients)
        qFatal("the numbering gave no %d notes: %s", kClients, qPrintable(numbered.message.text));
    const double numberingSeconds = timer.nsecsElapsed() / 1e9;

    timer.restart();
    contracts::NoteRunRequest notes;
    notes.exchange = kNse;
    notes.from = notes.to = kDay;
    notes.folder = company.place(QStringLiteral("notes"));
    notes.applicationFolder = company.place(QString());
    notes.nseNew = true;
    notes.options.ledgerNet = false;
    contracts::readNoteSettings(notes.applicationFolder, notes.options);
    const contracts::NoteRunResult written = contracts::ContractNoteRun(s).run(notes);
    if (written.failed() || written.generated != kClients)
        qFatal("%d notes written: %s", written.generated, qPrintable(written.message.text));
    const double notesSeconds = timer.nsecsElapsed() / 1e9;
    const long peak = bench::peakKiB();

    const bench::PlainNotesWrite plain = bench::plainRewriteOf(notes.folder, company.place(QStringLiteral("plain")));
    std::printf("%.6f %.6f %.6f %.6f %d %lld %ld\n", numberingSeconds, notesSeconds, readSeconds, plain.seconds,
                written.generated, static_cast<long long>(plain.bytes), peak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    if (args.size() == 4 && args[1] == QLatin1String("--run-custodian"))
        return custodianNotesRun(args[2], args[3].toLongLong());
    if (args.size() >= 2 && args[1] == QLatin1String("custodian"))
        return custodianNotesTable(args.mid(1));
    std::printf("%-9s %9s %11s %8s %8s %8s %8s %8s %8s %6s %9s\n", "engine", "trades", "numbering s", "notes s",
                "notes/s", "MB", "read s", "write s", "plain s", "ratio", "peak MiB");
    for (const qint64 trades : bench::sizesFrom(args)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m = bench::medianOfThree({QStringLiteral("--run"), engine, QString::number(trades)});
            const double plain = m[2] + m[3];
            std::printf("%-9s %9lld %11.2f %8.2f %8.0f %8.1f %8.2f %8.2f %8.2f %6.1f %9.1f\n", qPrintable(engine),
                        static_cast<long long>(trades), m[0], m[1], m[4] / m[1], m[5] / 1e6, m[2], m[3], plain,
                        (m[0] + m[1]) / plain, m[6] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
