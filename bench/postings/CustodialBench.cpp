/*
 * Times the custodial posting of a generated day beside a plain grouped insert over the same
 * trades. custodialBench gets its figures from medianOfThree, passing the --run-custodial
 * arguments that lead to custodialRunOnce, which seeds a company, runs both passes and prints one
 * line. The two functions are tied only by the order of that line: what is printed at a position
 * is read back at the same index of m, so both must change together.
 */
#include "CustodialBench.h"

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "billing/custodial/CustodialPostingRun.h"
#include "demo/files/CustodialDay.h"
#include "platform/db/Dialect.h"

#include <cstdio>

namespace velto::bench {

namespace {

// Compared exactly with StepCost::step, and their order sets both the printed pairs and the
// table's columns. A step of any other name counts only in the run's total.
const QStringList kPhases{QStringLiteral("flags"), QStringLiteral("rows"), QStringLiteral("vouchers")};
const QString kOwner = QStringLiteral("BENCH");
constexpr int kFigures = 1 + 2 * 3 + 3;  // plain; seconds and statements of each phase; run, lines, peak

// The engine's own speed over the day: one grouped INSERT ... SELECT of
// each client's quantity and value per contract line and side.
double plainPass(Session& s, const QDate& day) {
    // The table is made before the clock starts, so the seconds cover the insert and its commit
    // alone.
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(c, QStringLiteral("VT_PLAIN_CUSTODIAL"),
                                 db::parseColumnList(QStringLiteral(
                                     "(CLIENTCODE VARCHAR2(10), SECURITYNAME VARCHAR2(50), OPTIONTYPE VARCHAR2(2), "
                                     "STRIKEPRICE NUMBER(14,4), SIDE NUMBER(1), QTY NUMBER, VALUE NUMBER)")));
    return seconds([&] {
        db::Transaction work(c);
        // The select fills the columns by position. A sale of 50 at 10 adds 50 to QTY but -500 to
        // VALUE, under side -1.
        c.execute(QStringLiteral("INSERT INTO VT_PLAIN_CUSTODIAL SELECT CLIENTCODE, SECURITYNAME, OPTIONTYPE, "
                                 "STRIKEPRICE, CASE WHEN TRN_QTY > 0 THEN 1 ELSE -1 END, SUM(ABS(TRN_QTY)), "
                                 "SUM(TRN_QTY * TRADEPRICE) FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = 'NSE' "
                                 "GROUP BY CLIENTCODE, SECURITYNAME, OPTIONTYPE, STRIKEPRICE, "
                                 "CASE WHEN TRN_QTY > 0 THEN 1 ELSE -1 END")
                      .arg(s.table(tables::CUCTRNMAST)),
                  {day});
        work.commit();
    });
}

}  // namespace

int custodialRunOnce(const QString& engine, qint64 trades) {
    demo::CustodialDayShape shape;
    shape.trades = trades;
    EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    {
        // Committed before the statistics are refreshed and before either pass is timed, so no
        // measured time includes the seeding.
        db::Transaction work(s.db());
        demo::writeCustodialDay(s, shape);
        work.commit();
    }
    for (const char* table : {"CUCTRNMAST", "CUPARTYMST", "CUCPARTYCONT", "CUBROKSLAB"})
        s.db().dialect().refreshStatistics(s.db(), kOwner, QString::fromLatin1(table));
    const double plain = plainPass(s, shape.day);
    billing::CustodialRequest r;
    r.exchange = QStringLiteral("NSE");
    r.tradeDate = shape.day;
    r.postingDate = shape.day;
    r.slabMode = true;
    r.batchMode = true;
    // Restarted only now, so that the seeding and the plain pass stay out of the printed peak.
    restartPeak();
    billing::CustodialResult result;
    const double all = seconds([&] { result = billing::CustodialPostingRun(s, r).run(); });
    if (result.outcome != Outcome::Done)
        qFatal("the custodial day was not posted: %s", qPrintable(result.message.text));
    std::printf("%.6f ", plain);
    for (const QString& phase : kPhases) {
        double secs = 0, statements = 0;
        // Costs that share a step name are added up; a phase without any cost prints zeros, which
        // keeps the later figures at their places.
        for (const billing::StepCost& cost : result.costs)
            if (cost.step == phase)
                secs += cost.seconds, statements += double(cost.statements);
        std::printf("%.6f %.0f ", secs, statements);
    }
    std::printf("%.6f %lld %ld\n", all, static_cast<long long>(result.lines), peakSinceRestartKiB());
    return 0;
}

int custodialBench(const QStringList& args) {
    const QList<qint64> sizes = sizesFrom(args);
    std::printf("%-9s %9s", "engine", "trades");
    for (const QString& phase : kPhases)
        std::printf(" %9s %6s", qPrintable(phase + QStringLiteral(" s")), "stmts");
    std::printf(" %9s %9s %-*s %9s %9s\n", "run s", "plain s", kRatioWidth, "passes", "lines", "peak MiB");
    for (const QString& engine : engines())
        for (qint64 trades : sizes) {
            const QList<double> m = medianOfThree({QStringLiteral("--run-custodial"), engine, QString::number(trades)});
            // The row below reads up to m[9], so a line of fewer than ten figures must stop here.
            if (m.size() < kFigures)
                qFatal("a custodial run printed %lld figures", static_cast<long long>(m.size()));
            std::printf("%-9s %9lld", qPrintable(engine), static_cast<long long>(trades));
            // Each phase takes two figures after the plain one: p = 2 reads m[5] and m[6], and the
            // run's seconds follow at m[7].
            for (int p = 0; p < 3; ++p)
                std::printf(" %9.2f %6.0f", m[1 + 2 * p], m[2 + 2 * p]);
            std::printf(" %9.2f %9.3f %-*s %9.0f %9.1f\n", m[7], m[0], kRatioWidth,
                        ratioText(m[7] / m[0], noTarget).c_str(), m[8], m[9] / 1024);
            std::fflush(stdout);
        }
    return 0;
}

}  // namespace velto::bench
