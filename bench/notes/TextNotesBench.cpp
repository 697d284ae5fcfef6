// The firms' text contract notes: each firm's layout writing the notes
// benchmark's day into the user's page file, beside the engine's raw speed
// on the same rows: one plain read of the notes' trades in note order, and a
// plain write of as many bytes as the page file with the one flush its
// placing makes. The day is numbered and billed, and its contracts are listed
// with their lots, before any clock starts.
//
//   bench_notes text [trades...]   by default 100,000 and 1,000,000 trades, on
//                                  both engines, each figure the median of
//                                  three runs
//   bench_notes --run-text <engine> <trades>
//                                  one run; prints the seconds of the plain
//                                  read, then for each layout the seconds of
//                                  its run, the notes, the bytes, the
//                                  statements, the seconds of the plain write
//                                  and the peak KiB while it ran.

#include "TextNotesBench.h"

#include "BenchDay.h"
#include "BenchRuns.h"
#include "NotesDay.h"
#include "PlainPass.h"
#include "contracts/textnotes/TextNoteRun.h"
#include "platform/db/Dialect.h"
#include "platform/reports/ReportSite.h"
#include "schema/Tables.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

using namespace velto;
using velto::bench::kRatioWidth;
using velto::bench::noTarget;
using velto::bench::ratioText;

namespace {

const QStringList kLayouts{QStringLiteral("YIBU"),   QStringLiteral("FUXAN"),   QStringLiteral("WOZALI"),
                           QStringLiteral("EKVOLA"), QStringLiteral("OQUELTA"), QStringLiteral("HBQ"),
                           QStringLiteral("QJ"),     QStringLiteral("QVJ")};
constexpr int kFiguresPerLayout = 6;

// What the firms' notes need beyond the HTML notes' day: the day's contracts
// with their lots, the head office that clients without a branch deal
// through, and the bills numbered as the daily MTM bills two firms print.
void completeForTextNotes(Session& s) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, CONTNAME) SELECT DISTINCT EXCHANGE, SECURITYNAME FROM %2 "
                             "WHERE TRADE_DATE = ? AND EXCHANGE = ?")
                  .arg(s.table(tables::CUCONTRACTS), s.table(tables::CUTRNMAST)),
              {bench::kNotesDay, bench::kNotesExchange});
    c.execute(QStringLiteral("UPDATE %1 SET MKTLOT = ?").arg(s.table(tables::CUCONTRACTS)), {1000});
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODE = ?").arg(s.table(tables::BRANCHMST)),
                 {QStringLiteral("HO")})
            .toInt() == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (CODE, ADD1) VALUES (?, ?)").arg(s.table(tables::BRANCHMST)),
                  {QStringLiteral("HO"), QStringLiteral("Head Office, Dalal Street")});
    c.execute(QStringLiteral("UPDATE %1 SET BILLNO = ? WHERE BDATE = ?").arg(s.table(tables::CUBILL)),
              {QStringLiteral("DLYMTM0001"), bench::kNotesDay});
    work.commit();
    for (const char* table : {"CUCONTRACTS", "BRANCHMST", "CUBILL", "CUPARTYCONT"})
        c.dialect().refreshStatistics(c, bench::kNotesOwner, QString::fromLatin1(table));
}

// The seconds of reading, forward, every trade column the notes print, the
// trades joined to their register rows and in the notes' order.
double plainNoteOrderRead(Session& s, qint64* rows) {
    QElapsedTimer timer;
    timer.start();
    db::Query q = s.db().query(
        QStringLiteral("SELECT c.PARTY_CD, c.PDATE, c.CONTNO, t.ORDERNO, t.ORDER_TIME, t.TRADENO, t.TRADE_TIME, "
                       "t.INSTRUMENT_TYPE, t.SECURITYNAME, t.STRIKEPRICE, t.OPTIONTYPE, t.TRN_QTY, t.TRADEPRICE, "
                       "t.REF_PRICE, t.MULTIPLIER, t.TRN_BROK, t.TRN_SLNO FROM %1 t JOIN %2 c ON c.PARTY_CD = "
                       "t.CLIENTCODE AND c.EXCHANGE = t.EXCHANGE AND c.PDATE = t.TRADE_DATE WHERE t.EXCHANGE = ? "
                       "AND t.TRADE_DATE = ? ORDER BY %3, t.TRN_SLNO")
            .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYCONT),
                 s.db().dialect().binaryText(QStringLiteral("c.CONTNO"))),
        {bench::kNotesExchange, bench::kNotesDay});
    qint64 read = 0;
    qint64 characters = 0;
    while (q.next()) {
        for (int i = 0; i < 17; ++i)
            characters += q.value(i).toString().size();
        ++read;
    }
    if (read > 0 && characters == 0)
        qFatal("the trades read without their columns");
    *rows = read;
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int textNotesRun(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, bench::kNotesOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    bench::writeNotesDay(s, trades);
    bench::numberNotesDay(s);
    completeForTextNotes(s);
    report::setSite({company.place(QString()), company.place(QStringLiteral("print")), QString()});
    QDir().mkpath(company.place(QStringLiteral("print")));

    qint64 read = 0;
    const double readSeconds = plainNoteOrderRead(s, &read);
    if (read != trades)
        qFatal("%lld trades read", static_cast<long long>(read));
    std::printf("%.6f", readSeconds);

    contracts::TextNoteRequest request;
    request.selection.exchange = bench::kNotesExchange;
    request.selection.from = request.selection.to = bench::kNotesDay;
    for (const QString& layout : kLayouts) {
        request.layout = layout;
        const qint64 statementsBefore = s.db().statementCount();
        bench::restartPeak();
        QElapsedTimer timer;
        timer.start();
        const contracts::TextNoteResult written = contracts::TextNoteRun(s).run(request);
        const double seconds = timer.nsecsElapsed() / 1e9;
        const long peak = bench::peakSinceRestartKiB();
        if (written.failed() || written.written != bench::kClients || !written.notWritten.isEmpty())
            qFatal("%s: %d notes written, %lld left out: %s", qPrintable(layout), written.written,
                   static_cast<long long>(written.notWritten.size()), qPrintable(written.message.text));
        const qint64 statements = s.db().statementCount() - statementsBefore;
        const qint64 bytes = QFileInfo(written.path).size();
        const double writeSeconds = bench::plainFilesWrite(company.place(QStringLiteral("plain")), {bytes});
        QDir(company.place(QStringLiteral("plain"))).removeRecursively();
        std::printf(" %.6f %d %lld %lld %.6f %ld", seconds, written.written, static_cast<long long>(bytes),
                    static_cast<long long>(statements), writeSeconds, peak);
    }
    std::printf("\n");
    report::setSite({});
    return 0;
}

int textNotesTable(const QStringList& sizes) {
    std::printf("text notes\n%-9s %9s %-8s %8s %8s %8s %10s %8s %8s %8s %-*s %9s\n", "engine", "trades", "layout",
                "notes s", "notes/s", "MB", "statements", "read s", "write s", "plain s", kRatioWidth, "ratio",
                "peak MiB");
    for (const qint64 trades : bench::sizesFrom(sizes)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m =
                bench::medianOfThree({QStringLiteral("--run-text"), engine, QString::number(trades)});
            const double read = m[0];
            for (qsizetype i = 0; i < kLayouts.size(); ++i) {
                const qsizetype at = 1 + i * kFiguresPerLayout;
                const double seconds = m[at], notes = m[at + 1], bytes = m[at + 2], statements = m[at + 3],
                             write = m[at + 4], peak = m[at + 5];
                const double plain = read + write;
                std::printf("%-9s %9lld %-8s %8.2f %8.0f %8.1f %10.0f %8.2f %8.2f %8.2f %-*s %9.1f\n",
                            qPrintable(engine), static_cast<long long>(trades), qPrintable(kLayouts[i]), seconds,
                            notes / seconds, bytes / 1e6, statements, read, write, plain, kRatioWidth,
                            ratioText(seconds / plain, noTarget).c_str(), peak / 1024);
            }
            std::fflush(stdout);
        }
    }
    return 0;
}
