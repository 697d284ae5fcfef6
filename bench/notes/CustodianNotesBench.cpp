// A custodial day's contract notes: the day's contract lines numbered, then
// a note per contract number written, beside the engine's raw speed on the
// same rows: one plain read of the day's trades the lines are made of and
// one of the day's charge rows the notes print, each in client order, and a
// plain write of as many files of the same sizes as the notes. The custodial
// posting's generated NSE day of 10,000 clients; its charge rows are the
// posting's own, written between the two clocks.
//
//   bench_notes custodian [trades...]     by default 100,000 and 1,000,000
//                                         trades, on both engines, each figure
//                                         the median of three runs
//   bench_notes --run-custodian <engine> <trades>
//                                         one run; prints the seconds of the
//                                         numbering, of the notes, of the plain
//                                         reads and of the plain write, the notes,
//                                         the bytes written and the peak KiB.

#include "CustodianNotesBench.h"

#include "BenchDay.h"
#include "BenchRuns.h"
#include "PlainPass.h"
#include "billing/custodial/CustodialPostingRun.h"
#include "contracts/custodian/CustodianNoteRun.h"
#include "contracts/custodian/CustodianNumbering.h"
#include "demo/files/CustodialDay.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace velto;
using velto::bench::kRatioWidth;
using velto::bench::noTarget;
using velto::bench::ratioText;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kNse = QStringLiteral("NSE");

// The custodial posting's generated day, its register left to the numbering
// and its clients' notes asked for, written and analysed before any clock
// starts.
demo::CustodialDayShape writeDay(Session& s, qint64 trades) {
    demo::CustodialDayShape shape;
    shape.trades = trades;
    shape.numberedRegister = false;
    db::Transaction work(s.db());
    demo::writeCustodialDay(s, shape);
    s.db().execute(QStringLiteral("UPDATE %1 SET CONTRACTGENERATE = 'Y'").arg(s.table(tables::CUPARTYMST_FIXES)));
    s.db().execute(QStringLiteral("UPDATE %1 SET COMPANY = 'Velto Broking & Co', CONTADD1 = '12 Dalal Street', "
                                  "PLACE = 'Mumbai', AUTHSIGN1 = 'R. Mehta', DEF_STCODE = '27' WHERE EXCHANGE = ?")
                       .arg(s.table(tables::CUPARA)),
                   {kNse});
    work.commit();
    for (const char* table : {"CUCTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "BRANCHMST"})
        s.db().dialect().refreshStatistics(s.db(), kOwner, QString::fromLatin1(table));
    return shape;
}

// The day's charge rows, as the custodial posting writes them once the day
// is numbered, untimed.
void postCharges(Session& s, const QDate& day) {
    billing::CustodialRequest r;
    r.exchange = kNse;
    r.tradeDate = r.postingDate = day;
    r.slabMode = true;
    r.noPosting = true;
    r.batchMode = true;
    const billing::CustodialResult posted = billing::CustodialPostingRun(s, r).run();
    if (posted.outcome != Outcome::Done)
        qFatal("the custodial day was not charged: %s", qPrintable(posted.message.text));
    s.db().dialect().refreshStatistics(s.db(), kOwner, QStringLiteral("CUST_CUCHARGES"));
}

// The seconds of reading, forward, every column of the day's custodial
// trades that makes a contract line, in client order; the trades read in
// `rows`.
double plainCustodialTradeRead(Session& s, const QDate& day, qint64* rows) {
    return bench::plainRead(
        s,
        QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, STRIKEPRICE, OPTIONTYPE, TRN_QTY, TRADEPRICE, TRADESTATUS "
                       "FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? ORDER BY CLIENTCODE")
            .arg(s.table(tables::CUCTRNMAST)),
        {day, kNse}, 5, "the day's trades read without their prices", rows);
}

// The seconds of reading, forward, every charge column a note prints of the
// day's rows in client order; the rows read in `rows`.
double plainChargeRead(Session& s, const QDate& day, qint64* rows) {
    return bench::plainRead(
        s,
        QStringLiteral("SELECT CLIENTCD, CONTNAME, OPTIONTYPE, STRIKEPRICE, BSFLAG, CUST_QTY, MKTRATE, BROK, DEBIT, "
                       "STAX, CUST_TRXN, CUST_SEBI, CUST_STAMP, STAX_TRXN, CGST, SGST, IGST, UTT, TRXN_CHRG_CGST, "
                       "TRXN_CHRG_SGST, TRXN_CHRG_IGST, TRXN_CHRG_UTT, SEBI_CHRG_CGST, SEBI_CHRG_SGST, "
                       "SEBI_CHRG_IGST, SEBI_CHRG_UTT FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? ORDER BY CLIENTCD")
            .arg(s.table(tables::CUST_CUCHARGES)),
        {day, kNse}, 8, "the day's charge rows read without their amounts", rows);
}

}  // namespace

int custodianNotesRun(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    const demo::CustodialDayShape shape = writeDay(s, trades);
    qint64 read = 0;
    const double tradeReadSeconds = plainCustodialTradeRead(s, shape.day, &read);
    if (read != trades)
        qFatal("%lld trades read", static_cast<long long>(read));

    QElapsedTimer timer;
    timer.start();
    const auto numbered = contracts::custodian::CustodianNumbering(s).run({kNse, shape.day, {}});
    if (numbered.failed() || numbered.rows == 0)
        qFatal("the day was not numbered: %s", qPrintable(numbered.message.text));
    const double numberingSeconds = timer.nsecsElapsed() / 1e9;
    s.db().dialect().refreshStatistics(s.db(), kOwner, QStringLiteral("CUCPARTYCONT"));

    postCharges(s, shape.day);
    qint64 lines = 0;
    const double readSeconds = tradeReadSeconds + plainChargeRead(s, shape.day, &lines);

    timer.restart();
    contracts::custodian::CustodianNoteRequest notes;
    notes.exchange = kNse;
    notes.from = notes.to = shape.day;
    notes.folder = company.place(QStringLiteral("notes"));
    notes.applicationFolder = company.place(QString());
    contracts::custodian::readCustodianSettings(notes.applicationFolder, notes.options);
    const auto written = contracts::custodian::CustodianNoteRun(s).run(notes);
    if (written.failed() || written.generated != numbered.rows)
        qFatal("%d notes written, %d without lines", written.generated, written.rejected);
    const double notesSeconds = timer.nsecsElapsed() / 1e9;
    const long peak = bench::peakKiB();

    const bench::PlainNotesWrite plain = bench::plainRewriteOf(notes.folder, company.place(QStringLiteral("plain")));
    std::printf("%.6f %.6f %.6f %.6f %d %lld %ld\n", numberingSeconds, notesSeconds, readSeconds, plain.seconds,
                written.generated, static_cast<long long>(plain.bytes), peak);
    return 0;
}

int custodianNotesTable(const QStringList& sizes) {
    std::printf("custodian notes\n%-9s %9s %11s %8s %8s %8s %8s %8s %8s %-*s %9s\n", "engine", "trades", "numbering s",
                "notes s", "notes/s", "MB", "read s", "write s", "plain s", kRatioWidth, "ratio", "peak MiB");
    for (const qint64 trades : bench::sizesFrom(sizes)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m =
                bench::medianOfThree({QStringLiteral("--run-custodian"), engine, QString::number(trades)});
            const double plain = m[2] + m[3];
            std::printf("%-9s %9lld %11.2f %8.2f %8.0f %8.1f %8.2f %8.2f %8.2f %-*s %9.1f\n", qPrintable(engine),
                        static_cast<long long>(trades), m[0], m[1], m[4] / m[1], m[5] / 1e6, m[2], m[3], plain,
                        kRatioWidth, ratioText((m[0] + m[1]) / plain, noTarget).c_str(), m[6] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
