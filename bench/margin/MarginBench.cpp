// A margin day of a generated company of 10,000 clients beside the engine's
// raw speed on the same rows: the day's NSE MG13 margin file of the new
// format (a line for every client; the company's six-character codes fit no
// trading member's id, so no MG18 or MG12 lines) imported unattended, then
// posted (a control line for each client, the peak margin) over a posted
// previous day, whose lines it reverses.
//
//   bench_margin            SQLite, and PostgreSQL when $VELTO_BENCH_PG names
//                           a server (scripts/bench starts one); each figure
//                           the median of three runs, each a process of its own.
//   bench_margin --run <engine> <folder>
//                           one run: the first day imported and posted
//                           untimed, then the second day's import, the raw
//                           load of its rows, its posting and the raw insert
//                           of the lines it wrote, each timed; prints
//                           "import-s load-s post-s insert-s import-statements
//                           post-statements lines peak-KiB".

#include "../BenchDay.h"
#include "demo/MarginFiles.h"
#include "margin/DailyMarginPosting.h"
#include "margin/MarginFileImport.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

const QDate kFirst(2012, 3, 26), kSecond(2012, 3, 27);
const QString kNse = QStringLiteral("NSE");

demo::MarginFiles writeDay(const QString& folder, const QDate& day) {
    QStringList codes;
    for (int i = 0; i < kClients; ++i)
        codes << client(i);
    return demo::writeNseMarginFiles(folder, 5, day, codes, QStringLiteral("PRO01"));
}

void importDay(Session& s, const demo::MarginFiles& files, const QDate& day) {
    margin::MarginImportRequest r;
    r.exchange = kNse;
    r.tradeDate = day;
    r.proCode = QStringLiteral("PRO01");
    r.mg13Path = files.mg13;
    r.mg18Path = files.mg18;
    r.mg12Path = files.mg12;
    r.batchMode = true;
    const margin::MarginImportResult result = margin::MarginFileImport(s).run(r);
    if (result.failed || !result.missingCodes.isEmpty())
        qFatal("the margin import did not take the day: %s",
               qPrintable(result.messages.isEmpty() ? QString() : result.messages.last().text));
}

struct Unasked : margin::MarginPostingPrompts {
    bool proceedWithoutPreviousDate() override { return true; }
    bool confirm() override { return true; }
};

void postDay(Session& s, const QDate& day, const QDate& previous) {
    margin::MarginPostingRequest r;
    r.exchange = kNse;
    r.marginDate = r.postingDate = day;
    r.revMarginDate = previous;
    r.controlAccount = QStringLiteral("EMARG");
    r.peakMargin = true;
    r.batchMode = true;
    r.userId = QStringLiteral("ADMIN");
    Unasked answers;
    const margin::MarginPostingResult result = margin::DailyMarginPosting(s).run(r, answers);
    if (result.outcome != Outcome::Done)
        qFatal("the margin posting did not commit: %s", qPrintable(result.message.text));
}

// The rows of the day's files written by the engine's bulk path into a
// table of the margin table's amount columns, each line split on its commas.
qint64 rawLoad(Session& s, const demo::MarginFiles& files) {
    db::Connection& c = s.db();
    const QString table = QStringLiteral("VB_MARGIN_RAW");
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    c.dialect().createTempTable(
        c, table,
        db::parseColumnList(QStringLiteral("(WDATE DATE, ACTUALCODE VARCHAR2(20), INITMARGIN NUMBER(14,2), "
                                           "SPLMGN1 NUMBER(14,2), MTMVALUE NUMBER(14,2), MTMLOSS NUMBER(14,2), "
                                           "MARGIN NUMBER(14,2), PEAKMGN NUMBER(14,2), RECORDMIRROR VARCHAR2(1000))")));
    db::Transaction work(c);
    loader::TableWriter out(c, loader::TableName{{}, table},
                            {QStringLiteral("WDATE"), QStringLiteral("ACTUALCODE"), QStringLiteral("INITMARGIN"),
                             QStringLiteral("SPLMGN1"), QStringLiteral("MTMVALUE"), QStringLiteral("MTMLOSS"),
                             QStringLiteral("MARGIN"), QStringLiteral("PEAKMGN"), QStringLiteral("RECORDMIRROR")});
    for (const QString& path : {files.mg13, files.mg18, files.mg12}) {
        if (path.isEmpty())
            continue;
        files::LineReader lines(path);
        files::Line line;
        while (lines.next(line)) {
            const QStringList f = line.text.split(u',');
            out.date(QDateTime(QDate::fromString(f[0], QStringLiteral("dd-MM-yyyy")), QTime()));
            out.text(f[1]);
            for (int i = 2; i < 8; ++i)
                f[i].isEmpty() ? out.null() : out.number(f[i].toDouble());
            out.text(line.text);
            out.endRow();
        }
    }
    const qint64 rows = out.finish();
    work.commit();
    return rows;
}

// The ledger lines the posting wrote, written again by one INSERT…SELECT.
qint64 rawInsert(Session& s, const QDate& day) {
    db::Connection& c = s.db();
    const QString ledger = s.table(tables::PARTYTRN);
    const QString columns = QStringLiteral(
        "WDATE, PARTY_CD, EXCHANGE, SEGMENT, NARR, BILLNO, VALUE_DATE, DEBIT, CREDIT, TRN_TYPE, CONTROLNO, "
        "TR_DATE, ETAX_CLIENT, TRN_FLAG, CHQNO, MARGINFLAG, SCRIPCD");
    db::Transaction work(c);
    const qint64 rows = c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE VALUE_DATE = ? AND "
                                                 "BILLNO = 'CDSMarg'")
                                      .arg(ledger, columns),
                                  {day});
    work.commit();
    return rows;
}

int runOnce(const QString& engine, const QString& folder) {
    Company company(engine);
    Session& s = company.session();
    db::Connection& c = s.db();
    c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME) VALUES ('EMARG', 'Margin control')")
                  .arg(s.table(tables::CUPARTYMST)));
    c.execute(QStringLiteral("UPDATE %1 SET REVMARGSINGLE = 'N'").arg(s.table(tables::CUPARA)));
    const demo::MarginFiles first = writeDay(folder + QStringLiteral("/1"), kFirst);
    const demo::MarginFiles second = writeDay(folder + QStringLiteral("/2"), kSecond);
    importDay(s, first, kFirst);
    postDay(s, kFirst, kFirst.addDays(-3));

    qint64 before = c.statementCount();
    const double import = seconds([&] { importDay(s, second, kSecond); });
    const qint64 importStatements = c.statementCount() - before;
    const double load = seconds([&] { rawLoad(s, second); });
    before = c.statementCount();
    const double post = seconds([&] { postDay(s, kSecond, kFirst); });
    const qint64 postStatements = c.statementCount() - before;
    qint64 lines = 0;
    const double insert = seconds([&] { lines = rawInsert(s, kSecond); });
    std::printf("%.6f %.6f %.6f %.6f %lld %lld %lld %ld\n", import, load, post, insert,
                static_cast<long long>(importStatements), static_cast<long long>(postStatements),
                static_cast<long long>(lines), peakKiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3]);
    QTemporaryDir files;
    std::printf("%-9s %7s %9s %7s %6s %7s %9s %6s %8s %8s %8s %8s\n", "engine", "clients", "import s", "load s",
                "ratio", "post s", "insert s", "ratio", "lines", "imp stm", "post stm", "peak MiB");
    for (const QString& engine : engines()) {
        const QList<double> m = medianOfThree({QStringLiteral("--run"), engine, files.path()});
        std::printf("%-9s %7d %9.2f %7.2f %6.1f %7.2f %9.2f %6.1f %8.0f %8.0f %8.0f %8.1f\n", qPrintable(engine),
                    kClients, m[0], m[1], m[0] / m[1], m[2], m[3], m[2] / m[3], m[6], m[4], m[5], m[7] / 1024);
        std::fflush(stdout);
    }
    return 0;
}
