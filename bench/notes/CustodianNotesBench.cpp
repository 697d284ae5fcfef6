// A custodial day's contract notes: the day's contract lines numbered, then
// a note per contract number written, beside the engine's raw speed on the
// same rows: one plain read of the day's charge rows in client order, and a
// plain write of as many files of the same sizes as the notes. A generated
// NSE day of 10,000 custodial clients; its charge rows, as the custodial
// posting leaves them, are written before any clock starts.
//
//   bench_notes custodian [trades...]     by default 100,000 and 1,000,000
//                                         trades, on both engines, each figure
//                                         the median of three runs
//   bench_notes --run-custodian <engine> <trades>
//                                         one run; prints the seconds of the
//                                         numbering, of the notes, of the plain
//                                         read and of the plain write, the notes,
//                                         the bytes written and the peak KiB.

#include "CustodianNotesBench.h"

#include "BenchDay.h"
#include "PlainPass.h"
#include "contracts/custodian/CustodianNoteRun.h"
#include "contracts/custodian/CustodianNumbering.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>

#include <cmath>
#include <cstdio>

using namespace velto;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kNse = QStringLiteral("NSE");
const QDate kDay(2024, 1, 29);
constexpr int kClients = bench::kClients;

QString client(qint64 i) { return QStringLiteral("K%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// The day's contracts; a trade's, and its side, are fixed by its client's
// round, so that a client's day holds up to four contract lines.
struct Contract {
    const char* name;
    const char* option;  // "" for a future
    double strike;
};
const Contract kContracts[] = {{"FUTCURUSDINR27FEB2024", "", 0}, {"OPTCURUSDINR27FEB2024", "CE", 83.5}};

struct Line {
    qint64 quantity = 0;
    double value = 0;
};

// The clients, their settings and the head office, the day's custodial trades
// and the charge rows the posting makes of them: a row per client, contract
// and side.
void fill(Session& s, qint64 trades) {
    db::Connection& c = *s.con3;
    db::Transaction work(c);
    const QDateTime day(kDay, QTime());
    {
        loader::TableWriter parties(
            c, {kOwner, QStringLiteral("CUPARTYMST")},
            {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("PAR_ADD1"), QStringLiteral("CITY"),
             QStringLiteral("STATE"), QStringLiteral("ITAXNO"), QStringLiteral("BRANCHIND")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Custody & Trust ") + client(i));
            parties.text(QStringLiteral("%1 Nariman Point").arg(i));
            parties.text(QStringLiteral("Mumbai"));
            parties.text(QStringLiteral("Maharashtra"));
            parties.text(QStringLiteral("ABCDE%1F").arg(i, 4, 10, QLatin1Char('0')));
            parties.text(QStringLiteral("HO"));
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
    QHash<QString, Line> lines;  // client, contract and side
    {
        loader::TableWriter book(
            c, {kOwner, QStringLiteral("CUCTRNMAST")},
            {QStringLiteral("TRN_SLNO"), QStringLiteral("TRADENO"), QStringLiteral("TRADE_DATE"),
             QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCODE"), QStringLiteral("INSTRUMENT_TYPE"),
             QStringLiteral("SYMBOL"), QStringLiteral("EXPIRYDATE"), QStringLiteral("STRIKEPRICE"),
             QStringLiteral("OPTIONTYPE"), QStringLiteral("SECURITYNAME"), QStringLiteral("TRADEPRICE"),
             QStringLiteral("TRN_QTY"), QStringLiteral("TRADESTATUS")});
        for (qint64 i = 0; i < trades; ++i) {
            const Contract& k = kContracts[i / kClients % 2];
            const bool option = *k.option != 0;
            const qint64 qty = (i / kClients / 2 % 2 == 0 ? 1 : -1) * (1 + i % 25);
            const double price = option ? 0.25 + double(i % 40) / 100 : 83.0 + double(i % 1000) / 10000;
            book.integer(i + 1);
            book.integer(5000000 + i);
            book.date(day);
            book.text(kNse);
            book.text(client(i));
            book.text(QString::fromLatin1(k.name).left(6));
            book.text(QString::fromLatin1(k.name).mid(6, 6));
            book.date(QDateTime(QDate(2024, 2, 27), QTime()));
            if (option)
                book.number(k.strike);
            else
                book.null();
            book.text(QString::fromLatin1(k.option));
            book.text(QString::fromLatin1(k.name));
            book.number(price);
            book.integer(qty);
            book.text(QStringLiteral("11"));
            book.endRow();
            Line& l = lines[client(i) + QLatin1Char('|') + QString::number(i / kClients % 2) +
                            (qty > 0 ? QStringLiteral("|BUY") : QStringLiteral("|SELL"))];
            l.quantity += qty > 0 ? qty : -qty;
            l.value += price * double(qty > 0 ? qty : -qty);
        }
        book.finish();
    }
    loader::TableWriter charges(
        c, {kOwner, QStringLiteral("CUST_CUCHARGES")},
        {QStringLiteral("EXCHANGE"), QStringLiteral("TRADE_DATE"), QStringLiteral("CLIENTCD"),
         QStringLiteral("CONTNAME"), QStringLiteral("OPTIONTYPE"), QStringLiteral("STRIKEPRICE"),
         QStringLiteral("BSFLAG"), QStringLiteral("CUST_QTY"), QStringLiteral("MKTRATE"), QStringLiteral("BROK"),
         QStringLiteral("DEBIT"), QStringLiteral("CUST_TRXN"), QStringLiteral("CUST_SEBI"),
         QStringLiteral("CUST_STAMP"), QStringLiteral("CGST"), QStringLiteral("SGST"), QStringLiteral("TURNOVER")});
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const QStringList key = it.key().split(QLatin1Char('|'));
        const Contract& k = kContracts[key[1].toInt()];
        const double turnover = it->value * 1000;
        const double brokerage = std::round(it->quantity * 1.25 * 100) / 100;
        const double gst = std::round(brokerage * 9) / 100;
        charges.text(kNse);
        charges.date(day);
        charges.text(key[0]);
        charges.text(QString::fromLatin1(k.name));
        charges.text(QString::fromLatin1(k.option));
        if (*k.option)
            charges.number(k.strike);
        else
            charges.null();
        charges.text(key[2]);
        charges.integer(it->quantity);
        charges.number(std::round(it->value / double(it->quantity) * 10000) / 10000);
        charges.number(brokerage);
        charges.number(brokerage + 2 * gst + 1.15);
        charges.number(0.75);
        charges.number(0.1);
        charges.number(0.3);
        charges.number(gst);
        charges.number(gst);
        charges.number(std::round(turnover * 100) / 100);
        charges.endRow();
    }
    charges.finish();
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, STCODE) VALUES ('HO', '27')").arg(s.table(tables::BRANCHMST)));
    c.execute(QStringLiteral("UPDATE %1 SET COMPANY = 'Velto Broking & Co', CONTADD1 = '12 Dalal Street', "
                             "PLACE = 'Mumbai', AUTHSIGN1 = 'R. Mehta', DEF_STCODE = '27', COCONTINITDATE = ? "
                             "WHERE EXCHANGE = 'NSE'")
                  .arg(s.table(tables::CUPARA)),
              {QDate(2023, 4, 1)});
    work.commit();
    for (const char* table : {"CUCTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "CUST_CUCHARGES", "BRANCHMST"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

// The seconds of reading, forward, every charge column a note prints of the
// day's rows in client order; the rows read in `rows`.
double plainChargeRead(Session& s, qint64* rows) {
    QElapsedTimer timer;
    timer.start();
    db::Query q = s.db().query(
        QStringLiteral("SELECT CLIENTCD, CONTNAME, OPTIONTYPE, STRIKEPRICE, BSFLAG, CUST_QTY, MKTRATE, BROK, DEBIT, "
                       "STAX, CUST_TRXN, CUST_SEBI, CUST_STAMP, STAX_TRXN, CGST, SGST, IGST, UTT, TRXN_CHRG_CGST, "
                       "TRXN_CHRG_SGST, TRXN_CHRG_IGST, TRXN_CHRG_UTT, SEBI_CHRG_CGST, SEBI_CHRG_SGST, "
                       "SEBI_CHRG_IGST, SEBI_CHRG_UTT FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? ORDER BY CLIENTCD")
            .arg(s.table(tables::CUST_CUCHARGES)),
        {kDay, kNse});
    double sum = 0;
    qint64 read = 0;
    while (q.next()) {
        sum += q.number(8);
        ++read;
    }
    if (read > 0 && sum == 0)
        qFatal("the day's charge rows read without their amounts");
    *rows = read;
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int custodianNotesRun(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    fill(s, trades);
    qint64 lines = 0;
    const double readSeconds = plainChargeRead(s, &lines);

    QElapsedTimer timer;
    timer.start();
    const auto numbered = contracts::custodian::CustodianNumbering(s).run({kNse, kDay, {}});
    if (numbered.failed() || numbered.rows != lines)
        qFatal("%lld of %lld lines numbered: %s", static_cast<long long>(numbered.rows), static_cast<long long>(lines),
               qPrintable(numbered.message.text));
    const double numberingSeconds = timer.nsecsElapsed() / 1e9;

    timer.restart();
    contracts::custodian::CustodianNoteRequest notes;
    notes.exchange = kNse;
    notes.from = notes.to = kDay;
    notes.folder = company.place(QStringLiteral("notes"));
    notes.applicationFolder = company.place(QString());
    contracts::custodian::readCustodianSettings(notes.applicationFolder, notes.options);
    const auto written = contracts::custodian::CustodianNoteRun(s).run(notes);
    if (written.failed() || written.generated != lines)
        qFatal("%d notes written: %s", written.generated, qPrintable(written.message.text));
    const double notesSeconds = timer.nsecsElapsed() / 1e9;
    const long peak = bench::peakKiB();

    const QList<qint64> sizes = bench::fileSizes(notes.folder);
    qint64 bytes = 0;
    for (const qint64 size : sizes)
        bytes += size;
    QDir(notes.folder).removeRecursively();
    const QString plainFolder = company.place(QStringLiteral("plain"));
    const double write = bench::plainFilesWrite(plainFolder, sizes);
    QDir(plainFolder).removeRecursively();
    std::printf("%.6f %.6f %.6f %.6f %d %lld %ld\n", numberingSeconds, notesSeconds, readSeconds, write,
                written.generated, static_cast<long long>(bytes), peak);
    return 0;
}

int custodianNotesTable(const QStringList& sizes) {
    std::printf("custodian notes\n%-9s %9s %11s %8s %8s %8s %8s %8s %8s %6s %9s\n", "engine", "trades", "numbering s",
                "notes s", "notes/s", "MB", "read s", "write s", "plain s", "ratio", "peak MiB");
    for (const qint64 trades : bench::sizesFrom(sizes)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m =
                bench::medianOfThree({QStringLiteral("--run-custodian"), engine, QString::number(trades)});
            const double plain = m[2] + m[3];
            std::printf("%-9s %9lld %11.2f %8.2f %8.0f %8.1f %8.2f %8.2f %8.2f %6.1f %9.1f\n", qPrintable(engine),
                        static_cast<long long>(trades), m[0], m[1], m[4] / m[1], m[5] / 1e6, m[2], m[3], plain,
                        (m[0] + m[1]) / plain, m[6] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
