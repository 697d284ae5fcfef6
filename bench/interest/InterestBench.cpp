// Interest on debit balances over a year of daily bills: the calculation of
// a one-year cycle for every client, again with collateral (deposits for a
// fifth of the clients in a capital-market back office), then the posting,
// beside the engine's plain passes over the same rows: every client's
// balance written for every day of the cycle, and as many ledger lines as
// the posting wrote copied into an empty table (the posting, which works the
// cycle out again, beside the two together). Each size a process of its
// own; seconds, ratios, statements and peak resident memory, on SQLite and
// on PostgreSQL when $VELTO_BENCH_PG names a server (scripts/bench starts one).
// Then the late-payment charges of every client over a month of balance
// records, beside a plain read of those records.
//
//   bench_interest [clients...]      (by default 1,000 and 10,000)
#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "LatePaymentPhase.h"
#include "LedgerYear.h"
#include "accounts/interest/ClientDays.h"
#include "accounts/interest/InterestCalculation.h"
#include "accounts/interest/InterestPosting.h"
#include "accounts/interest/InterestWorkTables.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

using namespace velto;

namespace {

// A second owner beside the company's own. seedCollateral creates it, fills it and registers it as
// the company's sibling.
const QString kCapital = QStringLiteral("CAPBENCH");
// RATEFILE and CLGRATE get one row per scrip for each of twelve settlements, so this number sets
// their size: 12 * 20 = 240 rows each.
constexpr int kScrips = 20;

// One measured pass. The name is its key twice over: runOnce looks figures up by it, and the
// parent process finds the printed line by it, so two passes must not share a name.
struct Figure {
    QString name;
    double seconds;
    // Statements counted on the session's connection between the start and the end of the pass.
    qint64 statements;
};

// Loads one table in one transaction. The callback gets the row number and must hand over one
// value per column in the order of `columns`; ending the row is done here, so a callback must not
// do it.
void write(Session& s, const QString& owner, const QString& table, const QStringList& columns, qint64 rows,
           const std::function<void(qint64, loader::TableWriter&)>& row) {
    db::Transaction work(s.db());
    loader::TableWriter out(s.db(), loader::TableName{owner, table}, columns);
    for (qint64 i = 0; i < rows; ++i) {
        row(i, out);
        out.endRow();
    }
    // The loader is finished while its transaction is still open, so that the commit takes in its
    // last rows too.
    out.finish();
    work.commit();
}

QDateTime at(const QDate& day) { return QDateTime(day, QTime(0, 0)); }

// Deposits of a fifth of the clients, a margin on the first of each month,
// and the capital market's calendar, rates and scrips for those days.
void seedCollateral(Session& s, int clients) {
    db::Connection& c = s.db();
    const db::Dialect& dialect = c.dialect();
    const QDate from = bench::kLedgerYearFrom;
    // Whole-number division: 1,000 clients give 200 depositors, and fewer than five clients give
    // none, which leaves both the deposits and the margins empty.
    const int depositors = clients / 5;
    write(s, s.owner(tables::SECURITYDEPOSIT), QStringLiteral("SECURITYDEPOSIT"),
          {QStringLiteral("CLIENTCD"), QStringLiteral("SCRIPCD"), QStringLiteral("TRXDATE"),
           QStringLiteral("DQTYCREDIT"), QStringLiteral("DQTYDEBIT")},
          qint64(depositors) * 3, [&](qint64 i, loader::TableWriter& w) {
              // Three rows a depositor, and every fifth client is one. Row 7 is depositor 7 / 3 =
              // 2, so client number 10, in scrip S7 and dated 100 days into the year.
              w.text(bench::ledgerClientCode(int(i / 3) * 5));
              w.text(QStringLiteral("S%1").arg(i % kScrips));
              w.date(at(from.addDays(int(i % 3) * 100)));
              // The first two rows of a depositor are credits of 100 to 149 and the third a debit
              // of 40. Row 7 has 7 % 3 = 1 and so credits 107; row 8 debits 40.
              w.integer(i % 3 == 2 ? 0 : 100 + i % 50);
              w.integer(i % 3 == 2 ? 40 : 0);
          });
    write(s, s.owner(tables::CUMARGIN), QStringLiteral("CUMARGIN"),
          {QStringLiteral("WDATE"), QStringLiteral("EXCHANGE"), QStringLiteral("FILETYPE"), QStringLiteral("CLIENTCD"),
           QStringLiteral("MARGIN")},
          qint64(depositors) * 12, [&](qint64 i, loader::TableWriter& w) {
              // Twelve rows a depositor, one for each month. Row 30 is depositor 30 / 12 = 2, so
              // client number 10 again, six months after the start of the year.
              w.date(at(from.addMonths(int(i % 12))));
              w.text(QStringLiteral("NSE"));
              w.text(QStringLiteral("MG13"));
              w.text(bench::ledgerClientCode(int(i / 12) * 5));
              // Margins run from 5,000 to 11,000. Seven does not divide twelve, so a client's
              // margin changes from month to month: row 30 gives 5000 + 2 * 1000 = 7,000.
              w.number(5000 + double(i % 7) * 1000);
          });
    // The owner has to exist before the tables below are created under it.
    dialect.createOwner(c, kCapital);
    // The list drives both the creation here and the refresh of statistics at the end, so a table
    // added to it gets both. Its rows need a write of their own; PARTYMST gets none here.
    const std::pair<const char*, const char*> tables[] = {
        {"SETTFILE", "(SETTNO VARCHAR2(10), PERIODFROM DATE)"},
        {"RATEFILE", "(RATE_CODE VARCHAR2(10), RATE_SETTNO VARCHAR2(10), CLOS NUMBER(14,2), RATE_VAR NUMBER(14,2))"},
        {"CLGRATE",
         "(CLG_SCRIPCD VARCHAR2(10), CLG_SETTNO VARCHAR2(10), CLG_RATE NUMBER(14,2), RATE_VAR NUMBER(14,2))"},
        {"SHAREMST", "(SH_CODE VARCHAR2(10), VARIANCE NUMBER(14,2), PLEDGEABLE VARCHAR2(1))"},
        {"PARTYMST", "(PAR_CODE VARCHAR2(10))"},
    };
    for (const auto& [table, columns] : tables)
        dialect.createTable(c, kCapital, QString::fromLatin1(table), db::parseColumnList(QString::fromLatin1(columns)));
    write(s, kCapital, QStringLiteral("SETTFILE"), {QStringLiteral("SETTNO"), QStringLiteral("PERIODFROM")}, 24,
          [&](qint64 i, loader::TableWriter& w) {
              // Two settlements a month, NN for even rows and BR for odd ones, numbered by month
              // from 0. Row 7 is BR3, starting three months into the year. The rate rows below
              // must use these same numbers.
              w.text(QStringLiteral("%1%2").arg(i % 2 ? QStringLiteral("BR") : QStringLiteral("NN")).arg(i / 2));
              w.date(at(from.addMonths(int(i / 2))));
          });
    write(s, kCapital, QStringLiteral("RATEFILE"),
          {QStringLiteral("RATE_CODE"), QStringLiteral("RATE_SETTNO"), QStringLiteral("CLOS"),
           QStringLiteral("RATE_VAR")},
          12 * kScrips, [&](qint64 i, loader::TableWriter& w) {
              w.text(QStringLiteral("S%1").arg(i % kScrips));
              // The quotient picks the settlement and the remainder the scrip: row 45 is S5 in
              // NN2, at a close of 100 + 45 % 37 = 108.
              w.text(QStringLiteral("NN%1").arg(i / kScrips));
              w.number(100 + double(i % 37));
              // Every third row leaves RATE_VAR null, so the calculation meets rates with and
              // without one. SHAREMST has a VARIANCE of 75 for every scrip.
              if (i % 3)
                  w.number(70);
              else
                  w.null();
          });
    write(s, kCapital, QStringLiteral("CLGRATE"),
          {QStringLiteral("CLG_SCRIPCD"), QStringLiteral("CLG_SETTNO"), QStringLiteral("CLG_RATE"),
           QStringLiteral("RATE_VAR")},
          12 * kScrips, [&](qint64 i, loader::TableWriter& w) {
              w.text(QStringLiteral("S%1").arg(i % kScrips));
              // The same layout as RATEFILE but for the BR settlements. Each rate is one below the
              // close in the same row of RATEFILE, and RATE_VAR is 80 throughout.
              w.text(QStringLiteral("BR%1").arg(i / kScrips));
              w.number(99 + double(i % 37));
              w.number(80);
          });
    write(s, kCapital, QStringLiteral("SHAREMST"),
          {QStringLiteral("SH_CODE"), QStringLiteral("VARIANCE"), QStringLiteral("PLEDGEABLE")}, kScrips,
          [&](qint64 i, loader::TableWriter& w) {
              w.text(QStringLiteral("S%1").arg(i));
              w.number(75);
              w.text(i % 2 ? QStringLiteral("Y") : QString());
          });
    // Registered under NSE, the exchange that the margin rows carry as well.
    bench::registerSibling(s, QStringLiteral("NSE"), QStringLiteral("CAPLINK"), kCapital);
    // Refreshed only after the loads. Statistics taken earlier would describe empty tables, and
    // the planner could choose its plans for those.
    for (const schema::Table& t : {tables::SECURITYDEPOSIT, tables::CUMARGIN})
        dialect.refreshStatistics(c, s.owner(t), QString::fromLatin1(t.name));
    // The capital market's own tables are as well known to its server.
    for (const auto& table : tables)
        dialect.refreshStatistics(c, kCapital, QString::fromLatin1(table.first));
}

// The child's work for one engine and one size. Everything is seeded before the first pass, except
// the balance records of the last phase. Results go to standard output as lines of name, value and
// statement count, so nothing else may be printed there in another form.
int runOnce(const QString& engine, int clients) {
    bench::EmptyCompany company(engine, QStringLiteral("BENCH"), bench::kLedgerYearFrom);
    Session& s = company.session();
    s.vars.loginUserId = QStringLiteral("ADMIN");
    bench::seedLedgerYear(s, clients, 0);
    seedCollateral(s, clients);
    // The account that the posting request names below. It has to be in the client master before
    // the posting runs.
    s.db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME, GROUPCODE) VALUES (?, ?, ?)")
                       .arg(s.table(tables::CUPARTYMST)),
                   {QStringLiteral("INTT"), QStringLiteral("INTEREST RECEIVED"), QStringLiteral("Revenue")});
    // Done ahead of the first measure, so that neither its time nor its statements count as the
    // calculation's.
    accounts::InterestCalculation::prepare(s);
    db::Connection& c = s.db();
    std::vector<Figure> figures;
    // Times a pass and appends its figure. Work that should not be charged to a pass, such as
    // creating its target table or counting its rows, has to stay outside the lambda given to it.
    const auto measure = [&](const QString& name, const std::function<void()>& pass) {
        const qint64 before = c.statementCount();
        const double took = bench::seconds(pass);
        figures.push_back({name, took, c.statementCount() - before});
    };
    // One request serves both calculations and the posting. Only `collateral` changes between
    // them, so the passes differ in that alone.
    accounts::InterestRequest r;
    r.cycleNo = QStringLiteral("0001");
    r.from = bench::kLedgerYearFrom;
    r.to = bench::kLedgerYearTo;
    r.rate = 18;
    r.creditBalances = true;
    measure(QStringLiteral("calculation"), [&] { accounts::InterestCalculation(s).run(r); });
    const QString detail = accounts::interest::clientDays(s);
    // Counted straight after the run without collateral, before a later run can work the cycle out
    // again.
    const qint64 clientDays = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(detail)).toLongLong();
    // Every client's balance on every day of the cycle, by the engine alone.
    c.dialect().replaceTempTable(c, QStringLiteral("PLAIN_DAYS"),
                                 db::parseColumnList(QStringLiteral("(CODE VARCHAR2(10), DT DATE, BAL NUMBER(14,2))")));
    measure(QStringLiteral("plain balances"), [&] {
        db::Transaction work(c);
        // The days come from a work table of the interest code, so this pass must follow the
        // calculation. Every account is paired with every day: 1,000 accounts over 365 days make
        // 365,000 rows. COALESCE matters because NULL minus 500 is NULL, which SUM would pass
        // over, where the balance needs -500.
        c.execute(QStringLiteral("INSERT INTO PLAIN_DAYS (CODE, DT, BAL) SELECT B.CODE, D.DT, B.BAL FROM "
                                 "(SELECT PARTY_CD AS CODE, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) AS BAL "
                                 "FROM %1 GROUP BY PARTY_CD) B CROSS JOIN %2 D")
                      .arg(s.table(tables::PARTYTRN), accounts::interest::kDays));
        // The commit is inside the timed pass, so the yardstick pays for making its rows durable
        // as well.
        work.commit();
    });
    r.collateral = true;
    measure(QStringLiteral("calculation with collateral"), [&] { accounts::InterestCalculation(s).run(r); });
    // Cleared again so that the posting works out the plain cycle, the one its yardstick is made
    // for.
    r.collateral = false;
    const accounts::InterestPostingRequest posting{QStringLiteral("31-03-2025"), QStringLiteral("Interest"),
                                                   QStringLiteral("INTT"), QStringLiteral("0")};
    // The peak is restarted right before the posting and read right after it, so that the
    // calculations above do not count towards the posting's memory.
    bench::restartPeak();
    accounts::InterestPostingResult posted;
    measure(QStringLiteral("posting"), [&] { posted = accounts::postInterest(s, r, posting); });
    const long postingPeak = bench::peakSinceRestartKiB();
    // A failed posting comes back as a result, so it has to be asked for here. Otherwise the time
    // of a posting that stopped early would be reported as a good one.
    if (posted.failed())
        qFatal("the posting failed: %s", qPrintable(posted.message.text));
    const QString ledger = s.table(tables::PARTYTRN);
    // The pattern contains the cycle number set in the request. Changing cycleNo means changing it
    // here and in the plain copy below, or both find no lines.
    const qint64 lines =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILLNO LIKE 'PEN/0001/%'").arg(ledger)).toLongLong();
    c.dialect().replaceTempTable(c, QStringLiteral("PLAIN_LINES"),
                                 db::parseColumnList(QStringLiteral(
                                     "(PARTY_CD VARCHAR2(10), WDATE DATE, NARR VARCHAR2(200), DEBIT NUMBER(14,2), "
                                     "CREDIT NUMBER(14,2), BILLNO VARCHAR2(25), CONTROLNO NUMBER(14), "
                                     "EXCHANGE VARCHAR2(10))")));
    measure(QStringLiteral("plain insert"), [&] {
        db::Transaction work(c);
        c.execute(QStringLiteral("INSERT INTO PLAIN_LINES (PARTY_CD, WDATE, NARR, DEBIT, CREDIT, BILLNO, CONTROLNO, "
                                 "EXCHANGE) SELECT PARTY_CD, WDATE, NARR, DEBIT, CREDIT, BILLNO, CONTROLNO, EXCHANGE "
                                 "FROM %1 WHERE BILLNO LIKE 'PEN/0001/%'")
                      .arg(ledger));
        work.commit();
    });
    // The posting works the cycle out again inside its transaction before it
    // writes: its yardstick is the plain pass over the year's client-days
    // and the plain copy of its lines together.
    const auto figure = [&](const QString& name) {
        // The name must be that of a pass already measured, because the search result is
        // dereferenced at once. The figure is returned as a copy, so the push_back that follows
        // may move the vector's contents without harm to `days` and `copy`.
        return *std::find_if(figures.begin(), figures.end(), [&](const Figure& f) { return f.name == name; });
    };
    const Figure days = figure(QStringLiteral("plain balances")), copy = figure(QStringLiteral("plain insert"));
    // A computed figure, not a pass of its own. With 0.4 s for the balances and 0.1 s for the
    // insert it is 0.5 s, and a posting of 1.5 s then stands at three times its yardstick.
    figures.push_back(
        {QStringLiteral("plain balances and insert"), days.seconds + copy.seconds, days.statements + copy.statements});
    bench::seedBalanceRecords(s, bench::kLedgerYearFrom, bench::kLatePaymentDays);
    // A working company's groups and balance records are long known to the
    // server's planner.
    for (const schema::Table& t : {tables::BALANCEFILE, tables::CUPARTYMST})
        c.dialect().refreshStatistics(c, s.owner(t), t.text());
    qint64 chargedClients = 0, balanceRows = 0;
    measure(QStringLiteral("late-payment summary"),
            [&] { chargedClients = bench::latePaymentSummary(s, bench::kLedgerYearFrom, bench::kLatePaymentDays); });
    measure(QStringLiteral("plain balance read"), [&] { balanceRows = bench::plainBalanceRead(s); });
    for (const Figure& f : figures)
        std::printf("%s\t%.6f\t%lld\n", qPrintable(f.name), f.seconds, static_cast<long long>(f.statements));
    // Counts and memory use the same three columns as the figures, with the number in the place of
    // the seconds and 0 statements. The parent therefore reads them through `first` as well.
    std::printf("client-days\t%lld\t0\n", static_cast<long long>(clientDays));
    std::printf("lines\t%lld\t0\n", static_cast<long long>(lines));
    std::printf("summary lines\t%lld\t0\n", static_cast<long long>(chargedClients));
    std::printf("balance records\t%lld\t0\n", static_cast<long long>(balanceRows));
    std::printf("posting peak KiB\t%ld\t0\n", postingPeak);
    std::printf("peak KiB\t%ld\t0\n", bench::peakKiB());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The parent starts this same program with --run, the engine and the number of clients, four
    // arguments with the program's name. Any other call is the parent's, whose arguments are all
    // sizes.
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toInt());
    QList<qint64> sizes;
    for (qsizetype i = 1; i < args.size(); ++i)
        sizes << args[i].toLongLong();
    if (sizes.isEmpty())
        sizes = {1000, 10000};
    for (const QString& engine : bench::engines()) {
        // Keyed by size, so a size given twice keeps only its later run for the comparison at the
        // end.
        QHash<qint64, QHash<QString, std::pair<double, qint64>>> bySize;
        for (const qint64 clients : sizes) {
            const auto f = bench::namedFiguresOf({QStringLiteral("--run"), engine, QString::number(clients)});
            bySize.insert(clients, f);
            std::printf("%s, %lld clients, a one-year cycle (%.0f client-days, %.0f lines posted):\n",
                        qPrintable(engine), static_cast<long long>(clients),
                        f.value(QStringLiteral("client-days")).first, f.value(QStringLiteral("lines")).first);
            // Each pair is a figure and the yardstick it is divided by. The yardsticks are also
            // listed against themselves, at a ratio of 1, so that they get lines of their own.
            bench::printRatios(f, {{"calculation", "plain balances"},
                                   {"calculation with collateral", "plain balances"},
                                   {"plain balances", "plain balances"},
                                   {"posting", "plain balances and insert"},
                                   {"plain insert", "plain insert"},
                                   {"late-payment summary", "plain balance read"},
                                   {"plain balance read", "plain balance read"}});
            std::printf("  late-payment charges over %d days: %.0f balance records, %.0f summary lines\n",
                        bench::kLatePaymentDays, f.value(QStringLiteral("balance records")).first,
                        f.value(QStringLiteral("summary lines")).first);
            std::printf("  peak resident memory: %.1f MiB, of the posting %.1f MiB\n\n",
                        f.value(QStringLiteral("peak KiB")).first / 1024,
                        f.value(QStringLiteral("posting peak KiB")).first / 1024);
        }
        // Compares the first size with the last as they were given, not the smallest with the
        // largest. With 2 s at 1,000 clients and 24 s at 10,000 it prints 12.0 times, where growth
        // in step with the clients would be 10.
        if (sizes.size() >= 2) {
            const auto& small = bySize.value(sizes.first());
            const auto& big = bySize.value(sizes.last());
            const QString collateral = QStringLiteral("calculation with collateral");
            std::printf(
                "%s: collateral at %lld clients %.1f times its time at %lld; peak memory %+.1f MiB between "
                "them\n\n",
                qPrintable(engine), static_cast<long long>(sizes.last()),
                big.value(collateral).first / small.value(collateral).first, static_cast<long long>(sizes.first()),
                (big.value(QStringLiteral("peak KiB")).first - small.value(QStringLiteral("peak KiB")).first) / 1024);
        }
    }
    return 0;
}
