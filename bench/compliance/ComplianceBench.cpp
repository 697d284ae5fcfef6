// The compliance and MIS reports over a generated company of 10,000 clients:
// each day an MG13 margin and a bill line per client, collateral deposited
// by a tenth of them, and the day's trades. The compliance calculation over
// all the days, suspicious trades over the last five against a ten-day
// period, the lakh turnover per day and over the range, and the day summary,
// each beside one plain grouped pass per client and day over the ledger or
// over the trades.
//
//   bench_compliance [trades-a-day] [days]
//                               by default 100,000 trades a day over 20
//                               days; on SQLite, and on PostgreSQL when
//                               $VELTO_BENCH_PG names a server.
//   bench_compliance --run <engine> <trades-a-day> <days>
//                               one run; prints a line per figure.

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "GeneratedTrades.h"
#include "Phases.h"
#include "common/LedgerPosting.h"
#include "platform/loader/BulkLoader.h"
#include "reports/compliance/ComplianceCalculation.h"
#include "reports/compliance/DaySummary.h"
#include "reports/compliance/SuspiciousTrades.h"
#include "reports/compliance/TurnoverAboveLakh.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::reports::compliance;

namespace {

const QString kOwner = QStringLiteral("BENCH");
constexpr int kClients = 10000;
const QDate kFirstDay(2024, 1, 1);

// The modulo wraps any trade index onto a client that masters() writes: 12345 gives TM02345.
// Trades, margins, deposits and bills take their codes from here, so they agree on the same 10,000
// clients.
QString client(qint64 i) { return QStringLiteral("TM%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// Fills the tables one after another inside the caller's transaction and commits nothing itself.
void masters(Session& s) {
    db::Connection& c = s.db();
    loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")}, {"PAR_CODE", "PAR_NAME", "BRANCHIND"});
    for (int i = 0; i < kClients; ++i) {
        parties.text(client(i));
        parties.text(QStringLiteral("Client ") + client(i));
        // Client 37 falls in B17, so each branch has 500 clients. The modulus has to match the
        // number of branches inserted below, or clients would name a branch that has no row.
        parties.text(QStringLiteral("B%1").arg(i % 20));
        parties.endRow();
    }
    // Ended before the branch inserts, which run on the same connection: PostgreSQL accepts no
    // other statement while a COPY is open.
    parties.finish();
    for (int b = 0; b < 20; ++b)
        c.execute(QStringLiteral("INSERT INTO %1 (CODE, NAME) VALUES (?, ?)").arg(s.table(tables::BRANCHMST)),
                  {QStringLiteral("B%1").arg(b), QStringLiteral("Branch %1").arg(b)});
    // One bulk write at a time: a server takes one COPY a connection.
    loader::TableWriter scrips(c, {kOwner, QStringLiteral("SHAREMST")}, {"SH_CODE", "VARIANCE"});
    for (int k = 0; k < 50; ++k) {
        scrips.text(QStringLiteral("S%1").arg(k));
        scrips.number(75);
        scrips.endRow();
    }
    scrips.finish();
    loader::TableWriter prices(c, {kOwner, QStringLiteral("SECURITYVALUEPRICE")},
                               {"SCRIPCD", "CLOSPRICE", "VALUEDATE"});
    // Covers the same S0 to S49 as the loop above, at closing prices from 100 to 149.
    for (int k = 0; k < 50; ++k) {
        prices.text(QStringLiteral("S%1").arg(k));
        prices.number(100 + k);
        prices.day(kFirstDay);
        prices.endRow();
    }
    prices.finish();
    loader::TableWriter deposits(c, {kOwner, QStringLiteral("SECURITYDEPOSIT")},
                                 {"CLIENTCD", "SCRIPCD", "TRXDATE", "DQTYCREDIT", "DQTYDEBIT"});
    // Since i moves in tens, i % 50 takes only the values 0, 10, 20, 30 and 40. The 1,000
    // depositing clients therefore share five scrips, 200 clients to each.
    for (int i = 0; i < kClients; i += 10) {
        deposits.text(client(i));
        deposits.text(QStringLiteral("S%1").arg(i % 50));
        // Dated ahead of the first day, so the collateral is already held on each day of the run.
        deposits.day(kFirstDay.addDays(-10));
        deposits.number(100);
        deposits.number(0);
        deposits.endRow();
    }
    deposits.finish();
}

void margins(Session& s, const QList<QDate>& days) {
    loader::TableWriter w(s.db(), {kOwner, QStringLiteral("CUMARGIN")},
                          {"EXCHANGE", "WDATE", "CLIENTCD", "MARGIN", "FILETYPE"});
    for (const QDate& d : days)
        for (int i = 0; i < kClients; ++i) {
            w.text(QStringLiteral("NSE"));
            w.day(d);
            w.text(client(i));
            // Margins run from 500 to 799 and repeat every 300 clients: client 299 has 799, client
            // 300 has 500 again.
            w.number(500 + i % 300);
            w.text(QStringLiteral("MG13"));
            w.endRow();
        }
    w.finish();
}

// Each client's daily bill of the day against the clearing account, one
// balanced entry a day staged through the door.
void ledger(Session& s, db::Transaction& work, const QList<QDate>& days) {
    const QString m = s.table(tables::CUMARGIN);
    // The client lines and the CLEARING line put their amounts in opposite columns: a margin of
    // 500 gives the client 50 in one, and CLEARING sums all such amounts in the other. The sum is
    // taken over MARGIN / 10 row by row, not as SUM(MARGIN) / 10, so the two sides agree even
    // where the engine's division drops a fraction.
    const QString lines = QStringLiteral(
        "SELECT * FROM (SELECT 'DAY', WDATE, CLIENTCD, 'NSE', NULL, 'Daily bill', 'DLYMTM', WDATE, 0, "
        "MARGIN / 10, 'F', 0, WDATE FROM %1 WHERE WDATE = ? UNION ALL SELECT 'DAY', WDATE, 'CLEARING', 'NSE', NULL, "
        "'Daily bills', 'DLYMTM', WDATE, SUM(MARGIN / 10), 0, 'F', 0, WDATE FROM %1 WHERE WDATE = ? GROUP BY WDATE) L");
    for (const QDate& d : days) {
        LedgerJournal journal(s, work);
        // One arg fills both places of the table name, while the day is bound twice, once for each
        // half of the UNION.
        journal.addSelected(lines.arg(m), {d, d}, {QStringLiteral("TR_DATE")});
        journal.close();
    }
}

// Seeds and prepares the company outside any measured phase, then times each report and its plain
// pass in this one process.
int runOnce(const QString& engine, qint64 perDay, int dayCount) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    const QList<QDate> days = bench::weekdaysFrom(kFirstDay, dayCount);
    LedgerJournal::prepare(s);
    {
        db::Transaction work(s.db());
        masters(s);
        margins(s, days);
        bench::writeGeneratedTrades(s, kOwner, days, perDay, client);
        work.commit();
    }
    {
        // Opened after the first commit because the bills are computed from the CUMARGIN rows
        // written there.
        db::Transaction work(s.db());
        ledger(s, work, days);
        work.commit();
    }
    db::Connection& c = s.db();
    // Gives PostgreSQL's planner statistics on the rows just loaded. Without them it would plan
    // from default estimates, and the timings would reflect poor plans.
    if (c.engine() == db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE"));
    ComplianceCalculation(s).prepare();
    SuspiciousTrades(s).prepare();
    bench::Phases phases(c);
    const auto measure = [&](const QString& name, const std::function<void()>& pass) { phases.measure(name, pass); };
    // first() and last() need a non-empty list, so a run needs at least one day.
    const QDate from = days.first(), to = days.last();
    // Bounded only above, so it reads all the ledger up to the last day.
    measure(QStringLiteral("plain ledger"), [&] {
        bench::readAll(
            c.query(QStringLiteral("SELECT PARTY_CD, WDATE, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 "
                                   "WHERE WDATE <= ? GROUP BY PARTY_CD, WDATE ORDER BY PARTY_CD, WDATE")
                        .arg(s.table(tables::PARTYTRN)),
                    {to}));
    });
    // Set inside the timed pass but printed after all the phases, which keeps the output out of
    // the timings.
    qint64 ledgerRows = 0;
    measure(QStringLiteral("compliance calculation"), [&] {
        ComplianceRequest r;
        r.dateFrom = from;
        r.dateTo = to;
        r.exchange = QStringLiteral("NSE");
        ledgerRows = ComplianceCalculation(s).run(r).rows;
    });
    measure(QStringLiteral("day summary"), [&] {
        DaySummaryRequest r;
        r.exchange = QStringLiteral("NSE");
        r.from = from;
        r.to = to;
        daySummaryData(s, r);
    });
    // ABS counts both sides of the turnover: 10 bought and 10 sold at 100 with a multiplier of 1
    // make 2,000, where signed quantities would cancel to 0.
    measure(QStringLiteral("plain trades"), [&] {
        bench::readAll(
            c.query(QStringLiteral("SELECT CLIENTCODE, TRADE_DATE, SUM(ABS(TRN_QTY) * TRADEPRICE * MULTIPLIER) "
                                   "FROM %1 WHERE TRADE_DATE BETWEEN ? AND ? GROUP BY CLIENTCODE, TRADE_DATE "
                                   "ORDER BY CLIENTCODE, TRADE_DATE")
                        .arg(s.table(tables::CUTRNMAST)),
                    {from, to}));
    });
    measure(QStringLiteral("suspicious trades"), [&] {
        const int last = int(days.size()) - 1;
        SuspiciousRequest r;
        r.exchange = QStringLiteral("NSE");
        // With 20 days last is 19 and today is the day at index 15, leaving five days up to index
        // 19. With fewer than five days it falls back to the first.
        r.today = days.at(qMax(0, last - 4));
        r.upto = to.addDays(1);
        // Fourteen calendar days hold ten weekdays, and the period stops the day before today so
        // that it does not overlap the days examined: a today of 22 January gives 8 to 21 January.
        // In a run of five days or fewer the period lies wholly before the first day.
        r.periodFrom = r.today.addDays(-14);
        r.periodTo = r.today.addDays(-1);
        SuspiciousTrades(s).run(r);
    });
    LakhTurnoverRequest lakh;
    lakh.exchange = QStringLiteral("NSE");
    lakh.from = from;
    lakh.to = to;
    measure(QStringLiteral("lakh turnover per day"), [&] { turnoverAboveLakh(s, lakh); });
    // Both passes capture the same request by reference, so this has to stay between the two
    // measure calls.
    lakh.consolidated = true;
    measure(QStringLiteral("lakh turnover consolidated"), [&] { turnoverAboveLakh(s, lakh); });
    // A name and two numbers, the shape in which main receives each figure: a key with a pair.
    std::printf("compliance rows\t%lld\t0\n", static_cast<long long>(ledgerRows));
    phases.print("peak KiB");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Five arguments are the program's name, --run and its three values.
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong(), args[4].toInt());
    const qint64 perDay = args.size() > 1 ? args[1].toLongLong() : 100000;
    const int dayCount = args.size() > 2 ? args[2].toInt() : 20;
    for (const QString& engine : bench::engines()) {
        const QHash<QString, std::pair<double, qint64>> f = bench::namedFiguresOf(
            {QStringLiteral("--run"), engine, QString::number(perDay), QString::number(dayCount)});
        std::printf("%s, %d day(s) of %lld trades, %d clients:\n", qPrintable(engine), dayCount,
                    static_cast<long long>(perDay), kClients);
        // These names are the keys given to measure in runOnce, so renaming a phase means changing
        // both places. The plain passes are also listed against themselves.
        bench::printRatios(f, {{"compliance calculation", "plain ledger"},
                               {"day summary", "plain ledger"},
                               {"plain ledger", "plain ledger"},
                               {"suspicious trades", "plain trades"},
                               {"lakh turnover per day", "plain trades"},
                               {"lakh turnover consolidated", "plain trades"},
                               {"plain trades", "plain trades"}});
        // The key is the label passed to phases.print. A missing key would yield a default pair
        // and print 0.0; a value of 204800 KiB prints as 200.0 MiB.
        std::printf("  the reports' peak resident memory: %.1f MiB\n\n",
                    f.value(QStringLiteral("peak KiB")).first / 1024);
    }
    return 0;
}
