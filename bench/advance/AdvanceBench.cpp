// The advance brokerage posting of a day as the daily batch runs it: 10,000
// scheme clients, a tenth of whose schemes end on the day and some of whose
// advances the day uses up, their trades of the day; a trade-date run, a
// bill-date run over the clients' bills of the day and a re-run, beside one
// plain grouped INSERT ... SELECT over the same trades measured in the same
// process.
//
//   bench_advance [trades...]
//                      at 100,000 and 1,000,000 trades by default; on
//                      SQLite, and on PostgreSQL when $VELTO_BENCH_PG names a
//                      server. Each figure is the median of three runs, each
//                      a process of its own; the statements of each run, to
//                      show they do not grow with the day.
//   bench_advance --run <engine> <trades>
//                      one run; prints on one line the plain pass's seconds,
//                      then the seconds and statements of each run, and the
//                      peak memory in KiB.

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "PlainPass.h"
#include "billing/advance/AdvancePostingRun.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::billing;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kNse = QStringLiteral("NSE");
const QDate kDay(2024, 1, 23);
constexpr int kClients = 10000;
const QStringList kRuns{QStringLiteral("trade date"), QStringLiteral("bill date"), QStringLiteral("re-run")};

QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// The scheme clients with their link accounts, schemes, advances and bills,
// and the day's trades.
void seed(db::Connection& c, qint64 trades) {
    db::Transaction work(c);
    {
        loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")},
                                    {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"),
                                     QStringLiteral("GSTSTATECODE"), QStringLiteral("FDMARGINCODE")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client %1").arg(i));
            parties.text(i % 3 ? QStringLiteral("27") : QStringLiteral("09"));
            parties.text(QStringLiteral("L") + client(i));
            parties.endRow();
        }
        parties.finish();
    }
    {
        loader::TableWriter schemes(
            c, {kOwner, QStringLiteral("ADVANCEBROKMST")},
            {QStringLiteral("EXCHANGE"), QStringLiteral("ADVCLIENTCD"), QStringLiteral("ADVLINKCD"),
             QStringLiteral("ADVBROKSTARTDATE"), QStringLiteral("ADVBROKENDDATE"), QStringLiteral("ADVTYPE"),
             QStringLiteral("ADVPERIOD"), QStringLiteral("ADVBROKAMT"), QStringLiteral("AUTORENEW"),
             QStringLiteral("AUTORENEW_TYPE"), QStringLiteral("ADVJVNO"), QStringLiteral("ADVJVDATE")});
        for (int i = 0; i < kClients; ++i) {
            const bool ending = i % 10 == 0;
            schemes.text(kNse);
            schemes.text(client(i));
            schemes.text(QStringLiteral("L") + client(i));
            schemes.day(kDay.addDays(-30));
            schemes.day(ending ? kDay : kDay.addDays(60));
            schemes.text(QStringLiteral("M"));
            schemes.integer(3);
            schemes.number(5000);
            schemes.text(QStringLiteral("Y"));
            schemes.text(i % 2 ? QStringLiteral("END-OF-BROKERAGE") : QStringLiteral("END-OF-SCHEME"));
            schemes.text(QStringLiteral("JV1-") + kDay.addDays(-30).toString(QStringLiteral("ddMM")));
            schemes.day(kDay.addDays(-30));
            schemes.endRow();
        }
        schemes.finish();
    }
    {
        // Every tenth odd client has little advance left: the day uses it up.
        loader::TableWriter ledger(c, {kOwner, QStringLiteral("PARTYTRN")},
                                   {QStringLiteral("PARTY_CD"), QStringLiteral("WDATE"), QStringLiteral("VALUE_DATE"),
                                    QStringLiteral("CREDIT"), QStringLiteral("DEBIT"), QStringLiteral("POSTED"),
                                    QStringLiteral("EXCHANGE"), QStringLiteral("BILLNO")});
        for (int i = 0; i < kClients; ++i) {
            ledger.text(QStringLiteral("L") + client(i));
            ledger.day(kDay.addDays(-30));
            ledger.day(kDay.addDays(-30));
            ledger.number(i % 20 == 1 ? 50 : 5000);
            ledger.number(0);
            ledger.text(QStringLiteral("A"));
            ledger.text(kNse);
            ledger.text(QStringLiteral("BRV1"));
            ledger.endRow();
        }
        ledger.finish();
    }
    {
        loader::TableWriter bills(
            c, {kOwner, QStringLiteral("CUBILL")},
            {QStringLiteral("BDATE"), QStringLiteral("CLIENTID"), QStringLiteral("BILLNO"), QStringLiteral("EXCHANGE"),
             QStringLiteral("BILLTYPE"), QStringLiteral("BILLDATE"), QStringLiteral("BROK"), QStringLiteral("STAX")});
        for (int i = 0; i < kClients; ++i) {
            bills.day(kDay);
            bills.text(client(i));
            bills.text(QStringLiteral("FUT/") + client(i));
            bills.text(kNse);
            bills.text(QStringLiteral("DLYMTM"));
            bills.day(kDay.addDays(1));
            bills.number(trades / kClients * 2.5);
            bills.number(trades / kClients * 0.45);
            bills.endRow();
        }
        bills.finish();
    }
    {
        loader::TableWriter book(
            c, {kOwner, QStringLiteral("CUTRNMAST")},
            {QStringLiteral("TRN_SLNO"), QStringLiteral("TRADENO"), QStringLiteral("TRADE_DATE"),
             QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCODE"), QStringLiteral("INSTRUMENT_TYPE"),
             QStringLiteral("SYMBOL"), QStringLiteral("TRADEPRICE"), QStringLiteral("TRN_QTY"),
             QStringLiteral("TRADESTATUS"), QStringLiteral("TRN_BROK")});
        for (qint64 t = 0; t < trades; ++t) {
            book.integer(t + 1);
            book.integer(t + 1);
            book.day(kDay);
            book.text(kNse);
            book.text(client(t));
            book.text(QStringLiteral("FUTCUR"));
            book.text(QStringLiteral("USDINR"));
            book.number(83.1);
            book.integer(t % 2 ? 1000 : -1000);
            book.text(QStringLiteral("11"));
            book.number(2.5);
            book.endRow();
        }
        book.finish();
    }
    work.commit();
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "PARTYTRN", "ADVANCEBROKMST", "CUBILL"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

int runOnce(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    db::Connection& c = *s.con3;
    seed(c, trades);
    QList<double> figures{bench::plainGroupedInsert(s, kDay, kNse)};
    bench::restartPeak();
    for (const AdvanceBasis basis : {AdvanceBasis::TradeDate, AdvanceBasis::BillDate, AdvanceBasis::TradeDate}) {
        AdvancePostingRequest r;
        r.exchange = kNse;
        r.date = kDay;
        r.forfeitAccount = QStringLiteral("ADVCTRL");
        r.basis = basis;
        r.batchMode = true;
        const qint64 before = c.statementCount();
        AdvancePostingResult result;
        figures << bench::seconds([&] { result = AdvancePostingRun(s).run(r); });
        if (result.result.failed())
            qFatal("the day was not posted: %s", qPrintable(result.result.message.text));
        figures << double(c.statementCount() - before);
    }
    figures << double(bench::peakSinceRestartKiB());
    bench::printFigures(figures);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    const QList<qint64> sizes = bench::sizesFrom(args);
    std::printf("%-11s %-9s %9s %9s %9s %-*s %11s %10s\n", "run", "engine", "trades", "run s", "plain s",
                bench::kRatioWidth, "ratio", "statements", "peak KiB");
    for (const QString& engine : bench::engines())
        for (qint64 trades : sizes) {
            const QList<double> m = bench::medianOfThree({QStringLiteral("--run"), engine, QString::number(trades)});
            for (qsizetype r = 0; r < kRuns.size(); ++r)
                std::printf("%-11s %-9s %9lld %9.2f %9.3f %-*s %11.0f %10.0f\n", qPrintable(kRuns[r]),
                            qPrintable(engine), static_cast<long long>(trades), m[1 + 2 * r], m[0], bench::kRatioWidth,
                            bench::ratioText(m[1 + 2 * r] / m[0], bench::noTarget).c_str(), m[2 + 2 * r], m.last());
            std::fflush(stdout);
        }
    return 0;
}
