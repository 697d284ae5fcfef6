/*
 * Times one client's bills on a day that already holds everybody's. The plain inserts run first,
 * for the day and then the client; next the day's charges are built and the client's built again;
 * last the day's futures bills are posted and the client's posted again. The day's own runs stay
 * untimed but must come first, since the client's figures are meant to show work beside a full
 * day's rows. Each figure is printed under a name which the report lists again, so both sides must
 * spell it alike.
 */
#include "OneClientBills.h"

#include "BenchRuns.h"
#include "BillsDay.h"
#include "billing/ChargesRun.h"
#include "billing/FuturesBillRun.h"

#include <QStringList>

#include <cstdio>

namespace velto::bench {

namespace {

using namespace velto::billing;

// A client of the branch B1 with the minimum brokerage and GST on: every
// step of his bill has rows to work on.
const QString kClient = billsClient(4244);

// These names are keys as well as labels: the run prints them and the report asks for its rows by
// the same constants.
constexpr const char* kPosted = "futures bill posted";
constexpr const char* kPlain = "plain inserts, the client's";
constexpr const char* kDayPlain = "plain inserts, the day's";

QString setBased(BillType type) { return billTypeCode(type) + QStringLiteral(" bill, set-based"); }

// The three fields are parted by tabs because the names themselves hold spaces and commas.
void print(const QString& name, double seconds, qint64 statements) {
    std::printf("%s\t%.6f\t%lld\n", qPrintable(name), seconds, static_cast<long long>(statements));
}

// The day's charges of every client and bill type, as the batch builds them.
void buildDay(Session& s, const QString& client = {}) {
    // Each bill type is a request of its own, and a failure ends the process, as the client's
    // figures would mean nothing over a day half built.
    for (BillType type : kBillTypes) {
        ChargesRequest r;
        r.tradeDate = kBillsDay;
        r.exchange = QStringLiteral("NSE");
        r.types = {type};
        r.client = client;
        r.batchMode = client.isEmpty();
        const ChargesResult result = ChargesRun(s, r).run();
        if (result.outcome != Outcome::Done)
            qFatal("the %s bills of %s were not built: %s %s", qPrintable(billTypeCode(type)),
                   client.isEmpty() ? "the day" : qPrintable(client), qPrintable(result.message.text),
                   qPrintable(result.error));
    }
}

// The futures daily bills posted as the posting window asks for them: of
// one client when `client` is given, and then with its questions answered
// as a clerk would; else the whole day, as the batch posts it.
BillRunResult postFutures(Session& s, const QString& client) {
    BillRunRequest r;
    r.exchange = QStringLiteral("NSE");
    r.tradeDate = kBillsDay;
    r.client = client;
    r.type = BillType::DlyMtm;
    r.batchMode = client.isEmpty();
    BillRunAnswers answers;
    FuturesBillRun run(s);
    BillRunResult result = run.run(r, answers);
    // Anything but a commit ends the process here, so callers can use the result without looking
    // at its end again.
    if (result.end != BillRunEnd::Committed)
        qFatal("the futures bills of %s were not posted: %s %s", client.isEmpty() ? "the day" : qPrintable(client),
               qPrintable(result.message.text), qPrintable(result.error));
    return result;
}

}  // namespace

int oneClientBillsRun(const QString& engine, qint64 trades) {
    BillsCompany company(engine, trades);
    company.readyForPosting();
    Session& s = company.session();
    db::Connection& c = s.db();
    qint64 detail = 0, bills = 0;
    const double dayPlain = plainBillRows(s, &detail, &bills);
    // This second call overwrites `detail` and `bills`, so the check below sees the client's rows
    // and not the day's.
    const double plain = plainBillRows(s, &detail, &bills, kClient);
    // One bill for each of the three types in kBillTypes, and at least one detail row behind each
    // bill; a client without trades of some type would fail here.
    if (bills != 3 || detail < bills)
        qFatal("%lld bills and %lld detail rows of %s written", static_cast<long long>(bills),
               static_cast<long long>(detail), qPrintable(kClient));
    // Two statements: one insert for the detail rows and one for the bills.
    print(QLatin1String(kPlain), plain, 2);
    print(QLatin1String(kDayPlain), dayPlain, 2);

    // The day's bills, then the client's built again, a bill type at a time.
    buildDay(s);
    for (BillType type : kBillTypes) {
        ChargesRequest r;
        r.tradeDate = kBillsDay;
        r.exchange = QStringLiteral("NSE");
        r.types = {type};
        r.client = kClient;
        // The counter runs on for the whole connection, so the cost of a run is the difference
        // taken around it.
        const qint64 before = c.statementCount();
        ChargesResult result;
        const double took = seconds([&] { result = ChargesRun(s, r).run(); });
        // Checked after the clock has stopped. Exactly one bill of this type must come out, which
        // shows that the request stayed with the one client.
        if (result.outcome != Outcome::Done || result.billsByType.value(billTypeCode(type)) != 1)
            qFatal("the %s bill of %s was not built: %s %s", qPrintable(billTypeCode(type)), qPrintable(kClient),
                   qPrintable(result.message.text), qPrintable(result.error));
        print(setBased(type), took, c.statementCount() - before);
    }

    // The day posted, then the client's futures bill posted again.
    postFutures(s, {});
    // Read after the day's posting, so that its statements are not charged to the client.
    const qint64 before = c.statementCount();
    BillRunResult posted;
    const double took = seconds([&] { posted = postFutures(s, kClient); });
    if (posted.bills != 1)
        qFatal("%lld futures bills of %s posted", static_cast<long long>(posted.bills), qPrintable(kClient));
    print(QLatin1String(kPosted), took, c.statementCount() - before);
    // The two leading spaces are part of the row's name; the report puts the same ones before each
    // phase.
    for (const StepCost& phase : posted.phases)
        print(QStringLiteral("  ") + phase.step, phase.seconds, phase.statements);
    return 0;
}

void oneClientBillsReport(const QList<qint64>& sizes) {
    // Rows are looked up by text, so the phase names below must match the steps the posting run
    // reports, such as "work tables".
    QStringList rows{QLatin1String(kPosted)};
    for (const QString& phase : {QStringLiteral("work tables"), QStringLiteral("checks"),
                                 QStringLiteral("cancellation"), QStringLiteral("generated trades"),
                                 QStringLiteral("bills"), QStringLiteral("postings"), QStringLiteral("completion")})
        rows << QStringLiteral("  ") + phase;
    for (BillType type : kBillTypes)
        rows << setBased(type);
    rows << QLatin1String(kPlain) << QLatin1String(kDayPlain);
    printGrowth(QStringLiteral("--client-run"), sizes, rows,
                {{"ratio", {QLatin1String(kPlain)}}, {"of day", {QLatin1String(kDayPlain)}}}, noTarget,
                [](const QString& engine, qint64 trades) {
                    // Trades a client by whole division: a day of 1,000,000 trades shows 100.
                    std::printf(
                        "%s, one client's bills (%s, %lld of the day's %lld trades) after the day's run; median of "
                        "three; ratio: seconds over the plain grouped inserts of the client's rows, and of the "
                        "day's; growth: over the first size's\n",
                        qPrintable(engine), qPrintable(kClient), static_cast<long long>(trades / kBillsClients),
                        static_cast<long long>(trades));
                });
}

}  // namespace velto::bench
