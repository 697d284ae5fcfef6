// The generated NSE day through the daily batch: each step's seconds and
// the batch's own overhead, the run's time less the time its engines took,
// beside that raw figure; then, on the same day, the raw passes the other
// benchmarks measure those steps against, each step's ratio, and the
// batch's over their sum. A demo company of 1,000 clients; the month's
// contracts and the bank's reference rates imported before, as a site has
// them; then every step this version has: trades, closing prices, margins,
// brokerage, scheme brokerage, futures and option bills, contract-note
// numbers, margin posting, HTML notes and option MTM.
//
//   bench_batch [trades]   by default 100,000 trades; on SQLite, and on
//                          PostgreSQL when $VELTO_BENCH_PG names a server
//                          (scripts/bench starts one).

#include "BenchDay.h"
#include "PlainPass.h"
#include "batch/DailyBatch.h"
#include "batch/LogicEngines.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"
#include "trades/DayTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <optional>

using namespace velto;

namespace {

constexpr int kClients = 1000;

// The company's first margin day has no posted day before it: staff post
// over it, as they would at the screen.
class Staff : public batch::BatchPrompts {
public:
    bool attended() const override { return true; }
    bool ask(const QString&) override { return true; }
    void tell(const QString&) override {}
};

class Quiet : public batch::BatchProgress {
public:
    void stepStarted(const batch::BatchStep&) override {}
};

// The brokerage's plain pass over the day the batch left: a rate per unit
// for every code of the day's trades, from a table made before the clock
// starts.
double plainBrokerage(Session& s, const QDate& day, const QString& exchange) {
    const QString rates = bench::plainRates(s,
                                            QStringLiteral("SELECT CLIENTCODE, 0.001, 'Y' FROM %1 WHERE TRADE_DATE = ? "
                                                           "AND EXCHANGE = ? GROUP BY CLIENTCODE")
                                                .arg(s.table(tables::CUTRNMAST)),
                                            {day, exchange});
    return bench::plainBrokerageUpdate(s, rates, day, exchange);
}

// The raw pass the benchmark of a step's path measures it against, on the
// day's rows: for the trades and the margins the engine's own bulk load of
// the rows the step wrote (the day's trades, the day's margins); for the
// brokerage one UPDATE writing the same columns of every trade of the day;
// the bills' grouped insert of a row per client and contract, the notes'
// plain read of the day's trades in client order (the numbering reads them
// so too) and, for the notes themselves, that read and a plain write of
// files of the notes' sizes with the day's one flush. None for a step whose
// benchmark keeps no raw pass the others share.
std::optional<double> rawPass(bench::EmptyCompany& company, batch::StepKind kind, const QDate& day,
                              const QList<qint64>& noteSizes, const QString& plainFolder) {
    Session& s = company.session();
    const QString nse = QStringLiteral("NSE");
    switch (kind) {
    case batch::StepKind::Trades:
        return bench::engineLoadOf(company, s.user, trades::tradeDayTable(nse, day), QStringLiteral("EXCHANGE = ?"),
                                   {nse});
    case batch::StepKind::Margins:
        return bench::engineLoadOf(company, s.user, tables::CUMARGIN.text(),
                                   QStringLiteral("WDATE = ? AND EXCHANGE = ?"), {day, nse});
    case batch::StepKind::Brokerage:
        return plainBrokerage(s, day, nse);
    case batch::StepKind::FuturesBills:
    case batch::StepKind::FuturesExpiryBills:
    case batch::StepKind::OptionBills:
    case batch::StepKind::OptionExpiryBills:
        return bench::plainGroupedInsert(s, day, nse);
    case batch::StepKind::ContractNumbers:
        return bench::plainTradeRead(s, day, nse);
    case batch::StepKind::HtmlNotes: {
        const double taken = bench::plainTradeRead(s, day, nse) + bench::plainFilesWrite(plainFolder, noteSizes);
        QDir(plainFolder).removeRecursively();
        return taken;
    }
    default:
        return std::nullopt;
    }
}

// One engine's day: prints each step's seconds with its raw pass and ratio
// where it has one, then the batch's total beside the sum of the raw passes,
// its engines' seconds and its own.
bool runOn(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, QStringLiteral("BENCH"), QDate(2011, 4, 1));
    Session& s = company.session();
    const demo::DemoDay day(21, trades, demo::DemoDay::kFirstDay, kClients);
    demo::seedCompany(s, day);
    const demo::DayFiles files = day.writeFiles(company.place(QStringLiteral("day")));
    demo::DayRoad road(s, day, files, company.place(QStringLiteral("work")));
    if (road.importMasters().failed()) {
        std::fprintf(stderr, "%s: the day's masters did not import\n", qPrintable(engine));
        return false;
    }
    const batch::BatchPlan plan = road.batchPlan();

    batch::LogicEngines engines(company.place(QStringLiteral("work")));
    Staff staff;
    Quiet quiet;
    QElapsedTimer timer;
    timer.start();
    const batch::BatchResult result = batch::DailyBatch(engines).run(s, plan, staff, quiet);
    const double total = double(timer.nsecsElapsed()) / 1e9;

    // The raw passes on the day the batch left, after it, so that they
    // neither warm nor cool its steps.
    const QList<qint64> noteSizes = bench::fileSizes(plan.htmlFolder);
    const QString plainFolder = company.place(QStringLiteral("plain"));
    double steps = 0, raws = 0, rawSteps = 0;
    for (const batch::StepRecord& record : result.steps) {
        if (record.outcome.status == Outcome::NotRun)
            continue;
        const double seconds = double(record.started.msecsTo(record.ended)) / 1000;
        steps += seconds;
        const std::optional<double> raw = rawPass(company, record.step.kind, plan.date, noteSizes, plainFolder);
        raws += raw.value_or(0);
        rawSteps += raw ? seconds : 0;
        std::printf("%-9s %-40s %9.2f %10lld", qPrintable(engine), qPrintable(record.step.caption), seconds,
                    static_cast<long long>(record.outcome.rows));
        if (raw)
            std::printf(" %9.2f %s\n", *raw, bench::ratioText(seconds / *raw, bench::noTarget).c_str());
        else
            std::printf(" %9s\n", "-");
    }
    const auto ratio = [](double of, double over) {
        return bench::ratioText(over > 0 ? of / over : 0.0, bench::noTarget);
    };
    std::printf("%-9s %-40s %9.2f %10s %9.2f %s\n", qPrintable(engine), "the batch", total, "", raws,
                ratio(total, raws).c_str());
    std::printf("%-9s %-40s %9.2f %10s %9.2f %s\n", qPrintable(engine), "its steps with a raw pass", rawSteps, "", raws,
                ratio(rawSteps, raws).c_str());
    std::printf("%-9s %-40s %9.2f\n", qPrintable(engine), "its engines", steps);
    std::printf("%-9s %-40s %9.3f   ratio %s\n", qPrintable(engine), "its own overhead", total - steps,
                ratio(total - steps, steps).c_str());
    if (!result.completed)
        std::printf("%-9s %s\n", qPrintable(engine), qPrintable(result.message.text));
    std::fflush(stdout);
    return result.completed;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 trades = args.size() > 1 ? args[1].toLongLong() : 100000;
    std::printf("%-9s %-40s %9s %10s %9s %7s   (%lld trades, %d clients)\n", "engine", "step", "seconds", "rows",
                "raw s", "ratio", static_cast<long long>(trades), kClients);
    bool completed = true;
    for (const QString& engine : bench::engines())
        completed = runOn(engine, trades) && completed;
    return completed ? 0 : 1;
}
