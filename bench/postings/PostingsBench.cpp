// The bill postings as the daily batch runs them, set-based, phase by
// phase, beside one plain grouped INSERT ... SELECT over the same trades
// measured in the same process: the futures daily bills of a day whose
// every client carries a position from the day before, and on an option
// expiry the option daily premium bills, then the exercise and assignment
// bills with their settlement trades; 10,000 clients.
//
//   bench_postings [futures|options] [trades...]
//                      by default both kinds, at 100,000 and 1,000,000
//                      trades; on SQLite, and on PostgreSQL when
//                      $VELTO_BENCH_PG names a server (scripts/bench starts
//                      one). Each figure is the median of three runs, each a
//                      process of its own. After each kind and engine, the
//                      growth of every phase from the smallest size to the
//                      largest.
//   bench_postings custodial [trades...]
//                      the custodial posting of a generated day (CustodialBench.h).
//   bench_postings stt [trades...]
//                      the commodity transaction tax of a generated day,
//                      calculated and posted (SttBench.h).
//   bench_postings --run <engine> <futures|options> <trades>
//                      one run; prints on one line the plain pass's seconds,
//                      then for each bill run the seconds of each phase, of
//                      the whole run, and the lines written.

#include "BenchRuns.h"
#include "CustodialBench.h"
#include "PostingsDay.h"
#include "SttBench.h"
#include "billing/FuturesBillRun.h"
#include "billing/OptionBillRun.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

using namespace velto;
using namespace velto::billing;
using velto::bench::PostingsCompany;

namespace {

const QStringList kPhases{QStringLiteral("work tables"),      QStringLiteral("checks"), QStringLiteral("cancellation"),
                          QStringLiteral("generated trades"), QStringLiteral("bills"),  QStringLiteral("postings"),
                          QStringLiteral("completion")};
const QStringList kShortNames{QStringLiteral("work"),    QStringLiteral("checks"), QStringLiteral("cancel"),
                              QStringLiteral("gen"),     QStringLiteral("bills"),  QStringLiteral("postings"),
                              QStringLiteral("complete")};
const int kFigures = kPhases.size() + 2;  // each phase, the run, the lines

struct Kind {
    QString name;
    PostingsCompany::Day day;
    QStringList runs;  // the bill runs it measures, in their order
};
const QList<Kind> kKinds{
    {QStringLiteral("futures"), PostingsCompany::Day::Futures, {QStringLiteral("futures daily")}},
    {QStringLiteral("options"),
     PostingsCompany::Day::Options,
     {QStringLiteral("options daily"), QStringLiteral("options expiry")}},
};

// One bill run as the batch posts it: the seconds of each phase, of the
// whole run, and the lines it wrote.
QList<double> measure(BillRun& run, const QDate& day, BillType type) {
    BillRunRequest r;
    r.exchange = QStringLiteral("NSE");
    r.tradeDate = day;
    r.type = type;
    r.batchMode = true;
    BillRunAnswers answers;
    BillRunResult result;
    const double all = bench::seconds([&] { result = run.run(r, answers); });
    if (result.end != BillRunEnd::Committed)
        qFatal("the %s bills were not posted: %s", qPrintable(billTypeCode(type)), qPrintable(result.message.text));
    QList<double> figures;
    for (const QString& phase : kPhases) {
        double seconds = 0;
        for (const StepCost& cost : result.phases)
            if (cost.step == phase)
                seconds += cost.seconds;
        figures << seconds;
    }
    return figures << all << double(result.ledgerLines + result.stockLines);
}

int runOnce(const QString& engine, const QString& kindName, qint64 trades) {
    const auto kind = std::find_if(kKinds.cbegin(), kKinds.cend(), [&](const Kind& k) { return k.name == kindName; });
    if (kind == kKinds.cend())
        qFatal("no such kind: %s", qPrintable(kindName));
    PostingsCompany company(engine, kind->day, trades);
    Session& s = company.session();
    QList<double> figures{company.plainPass()};
    const QDate day = company.tradeDate();
    if (kind->day == PostingsCompany::Day::Futures) {
        FuturesBillRun run(s);
        figures << measure(run, day, BillType::DlyMtm);
    } else {
        OptionBillRun run(s);
        figures << measure(run, day, BillType::OptDly);
        figures << measure(run, day, BillType::OptExp);
    }
    bench::printFigures(figures);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4].toLongLong());
    if (args.size() == 4 && args[1] == QLatin1String("--run-custodial"))
        return bench::custodialRunOnce(args[2], args[3].toLongLong());
    if (args.size() > 1 && args[1] == QLatin1String("custodial"))
        return bench::custodialBench(args.mid(1));
    if (args.size() == 5 && args[1] == QLatin1String("--run-stt"))
        return bench::sttRunOnce(args[2], args[3].toLongLong(), args[4].toLongLong());
    if (args.size() > 1 && args[1] == QLatin1String("stt"))
        return bench::sttBench(args.mid(1));
    QList<Kind> kinds = kKinds;
    if (args.size() > 1 && !args[1].front().isDigit()) {
        kinds.removeIf([&](const Kind& k) { return k.name != args[1]; });
        if (kinds.isEmpty())
            qFatal("usage: bench_postings [futures|options] [trades...]");
        args.removeAt(1);
    }
    const QList<qint64> sizes = bench::sizesFrom(args);
    std::printf("%-15s %-9s %9s", "run", "engine", "trades");
    for (const QString& phase : kShortNames)
        std::printf(" %9s", qPrintable(phase + QStringLiteral(" s")));
    std::printf(" %9s %9s %-*s %9s\n", "run s", "plain s", bench::kRatioWidth, "passes", "lines");
    for (const Kind& kind : kinds)
        for (const QString& engine : bench::engines()) {
            QList<QList<double>> first;
            for (qint64 trades : sizes) {
                const QList<double> m =
                    bench::medianOfThree({QStringLiteral("--run"), engine, kind.name, QString::number(trades)});
                const double plain = m[0];
                for (qsizetype r = 0; r < kind.runs.size(); ++r) {
                    const QList<double> run = m.mid(1 + r * kFigures, kFigures);
                    std::printf("%-15s %-9s %9lld", qPrintable(kind.runs[r]), qPrintable(engine),
                                static_cast<long long>(trades));
                    for (qsizetype p = 0; p < kPhases.size(); ++p)
                        std::printf(" %9.2f", run[p]);
                    const double all = run[kPhases.size()];
                    std::printf(" %9.2f %9.3f %-*s %9.0f\n", all, plain, bench::kRatioWidth,
                                bench::ratioText(all / plain, bench::noTarget).c_str(), run[kPhases.size() + 1]);
                    if (first.size() <= r)
                        first << run;
                    else if (trades == sizes.last()) {
                        // Each phase's growth and the run's, in the columns' order.
                        std::printf("%-15s %-9s %9s", qPrintable(kind.runs[r]), qPrintable(engine), "growth");
                        for (qsizetype p = 0; p <= kPhases.size(); ++p)
                            std::printf(" %s",
                                        bench::ratioText(first[r][p] > 0 ? run[p] / first[r][p] : 0.0, bench::noTarget)
                                            .c_str());
                        std::printf("\n");
                    }
                }
                std::fflush(stdout);
            }
        }
    return 0;
}
