// The month-end charges of a generated company of 10,000 clients, each with
// a clearing-charge slab row and two scheduled expenses, over the trades of
// the 20 bill dates of a month: "Show" beside one plain grouped aggregate of
// the same trades, and the clearing-charge and expense postings each beside
// one plain INSERT ... SELECT of their lines into a table shaped like the
// ledger.
//
//   bench_charges [trades...]   by default 100,000 and 1,000,000 trades; on
//                               SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                               names a server (scripts/bench starts one).
//   bench_charges --run <engine> <trades>
//                               one run; prints a line per figure (name,
//                               seconds, statements).

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "PlainPass.h"
#include "billing/clearing/ChargePosting.h"
#include "billing/clearing/ClearingComputation.h"
#include "billing/expenses/ExpensePosting.h"
#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::billing;

namespace {

const QString kOwner = QStringLiteral("BENCH");
// The posting date is the last day of the charged period.
const QDate kFrom(2024, 1, 1), kTo(2024, 1, 31), kPosted(2024, 1, 31);
constexpr int kClients = 10000;

// The number wraps at 10,000, so a trade's number can be passed as it is: 10,007 gives TM00007,
// the same client as 7.
QString client(qint64 i) { return QStringLiteral("TM%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// The 20 bill dates of the month: its weekdays from the 2nd on.
QList<QDate> billDates() {
    // Runs from Tuesday 2 January and leaves out Saturdays and Sundays (days 6 and 7), so the
    // twentieth date is 29 January, still inside the charged period.
    QList<QDate> days;
    for (QDate d = kFrom.addDays(1); days.size() < 20; d = d.addDays(1))
        if (d.dayOfWeek() < 6)
            days << d;
    return days;
}

// Loads the whole book in one transaction. Each table writer lives in a block of its own, so that
// it is gone before the next one opens on the same connection. Values go in by position and must
// follow the order of the column list.
void fill(Session& s, qint64 trades) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    {
        loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")},
                                    {"PAR_CODE", "PAR_NAME", "BRANCHIND", "GSTSTATECODE"});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client ") + client(i));
            parties.text(QStringLiteral("TM01"));
            // Every third client has state 27, the default state set in CUPARA below, and the
            // others 29, so the day has clients inside and outside the home state.
            parties.text(i % 3 == 0 ? QStringLiteral("27") : QStringLiteral("29"));
            parties.endRow();
        }
        parties.finish();
    }
    {
        loader::TableWriter slabs(
            c, {kOwner, QStringLiteral("TXNCHARGES")},
            {"OOWNCODE", "EXCD", "DTOFTRAN", "FUT", "OPT", "FUT_DAILY_TOE1", "FUT_DAILY_TOE2", "FUT_DAILY_TOE3",
             "FUT_DAILY_TOP1", "FUT_DAILY_TOP2", "FUT_DAILY_TOP3", "FUT_DAILY_TOP4", "MINPMONTH"});
        for (int i = 0; i < kClients; ++i) {
            slabs.text(client(i));
            slabs.text(QStringLiteral("NSE"));
            slabs.date(QDate(2023, 4, 1).startOfDay());
            // Ten values for the ten columns from FUT to MINPMONTH: two rates, three TOE limits,
            // four TOP rates and the monthly minimum. The minimum is 25 for clients 0, 7, 14 and
            // so on, and 0 for the rest.
            for (const double v : {0.002, 0.01, 1e6, 5e6, 1e7, 0.001, 0.0008, 0.0006, 0.0005, i % 7 == 0 ? 25.0 : 0.0})
                slabs.number(v);
            slabs.endRow();
        }
        slabs.finish();
    }
    {
        loader::TableWriter schedule(c, {kOwner, QStringLiteral("EXPENSES_SCHEDULE")},
                                     {"CLIENTCD", "EXPNO", "EXPTYPE", "DATEFROM", "DATETO", "CHARGES", "STAXFLAG"});
        // Two rows a client, 20,000 in all. Their types EXP-01 and EXP-02 must match the rows put
        // into EXPMST further down, as must the amounts of 100 and 12.5 if the two are to agree.
        for (int i = 0; i < kClients; ++i)
            for (int t = 1; t <= 2; ++t) {
                schedule.text(client(i));
                schedule.number(t);
                schedule.text(QStringLiteral("EXP-0%1").arg(t));
                // The range from 2000 to 2050 keeps both expenses in force throughout the month.
                schedule.date(QDate(2000, 1, 1).startOfDay());
                schedule.date(QDate(2050, 12, 31).startOfDay());
                schedule.number(t == 1 ? 100 : 12.5);
                schedule.text(QStringLiteral("Y"));
                schedule.endRow();
            }
        schedule.finish();
    }
    const QList<QDate> days = billDates();
    {
        loader::TableWriter bills(c, {kOwner, QStringLiteral("CUBILL")},
                                  {"BDATE", "BILLDATE", "CLIENTID", "EXCHANGE", "BILLNO"});
        // One bill a date, for client 0 alone: 20 rows that make these days bill dates, whatever
        // the number of trades.
        for (const QDate& d : days) {
            bills.date(d.startOfDay());
            bills.date(d.startOfDay());
            bills.text(client(0));
            bills.text(QStringLiteral("NSE"));
            bills.text(QStringLiteral("F"));
            bills.endRow();
        }
        bills.finish();
    }
    {
        loader::TableWriter book(c, {kOwner, QStringLiteral("CUTRNMAST")},
                                 {"TRN_SLNO", "TRADENO", "TRADE_DATE", "EXCHANGE", "CLIENTCODE", "INSTRUMENT_TYPE",
                                  "SYMBOL", "TRN_QTY", "TRADEPRICE", "MULTIPLIER", "TRADESTATUS"});
        for (qint64 i = 0; i < trades; ++i) {
            book.integer(i + 1);
            book.integer(i + 1);
            // The dates take turns. As 20 divides 10,000, the trades of one client share one date:
            // trades 1 and 10,001 are both on the second date and both of client 7,919.
            book.date(days[i % days.size()].startOfDay());
            book.text(QStringLiteral("NSE"));
            // 7919 has no factor in common with 10,000, so any 10,000 trades in a row reach each
            // client once, in scattered order: clients 0, 7919, 5838 and so on.
            book.text(client(i * 7919));
            book.text(i % 5 == 0 ? QStringLiteral("OPTCUR") : QStringLiteral("FUTCUR"));
            book.text(QStringLiteral("USDINR"));
            // Even trades buy and odd ones sell, 1 to 9 lots: trade 0 is +1 and trade 3 is -4.
            // Turnover therefore has to be summed over absolute quantities.
            book.number(i % 2 == 0 ? 1 + i % 9 : -(1 + i % 9));
            // Prices run from 83.000 to 83.099 and repeat every 100 trades.
            book.number(83 + (i % 100) / 1000.0);
            book.number(1000);
            book.text(QStringLiteral("11"));
            book.endRow();
        }
        book.finish();
    }
    c.execute(
        QStringLiteral("INSERT INTO %1 (EXPNO, EXPNAME, EXPDURATION, EXPCONTROLNO, EXPNARRATION, EXPSTAX, EXPAMT) "
                       "VALUES ('EXP-01', 'ACCOUNT', 'Monthly', 'ACC01', 'ACCOUNT CHARGES', 'Y', 100)")
            .arg(s.table(tables::EXPMST)));
    c.execute(
        QStringLiteral("INSERT INTO %1 (EXPNO, EXPNAME, EXPDURATION, EXPCONTROLNO, EXPNARRATION, EXPSTAX, EXPAMT) "
                       "VALUES ('EXP-02', 'SMS', 'Monthly', 'SMS01', 'SMS CHARGES', 'Y', 12.5)")
            .arg(s.table(tables::EXPMST)));
    // CGST and SGST of 9 each add up to the 18 of IGST. The type is bound as a parameter along
    // with the dates and the rate, so one statement text serves all four rows.
    for (const auto& [type, rate] : {std::pair{"CGST", 9.0}, {"SGST", 9.0}, {"IGST", 18.0}, {"UTT", 9.0}})
        c.execute(
            QStringLiteral("INSERT INTO %1 (EXCHANGE, TAXTYPE, DATEFROM, DATETO, TAXPER) VALUES ('NSE', ?, ?, ?, ?)")
                .arg(s.table(tables::STAXMST)),
            {QString::fromLatin1(type), QDate(2017, 7, 1), QDate(2050, 12, 31), rate});
    // An UPDATE adds no row, so these settings take hold only where the new company already has
    // its NSE row.
    c.execute(QStringLiteral("UPDATE %1 SET DEF_STCODE = '27', STAXPER = 0, STAXPER_OLD = 0, NEWSTAXDATE = ?, "
                             "STAXCD = 'STAX' WHERE EXCHANGE = 'NSE'")
                  .arg(s.table(tables::CUPARA)),
              {QDate(2017, 7, 1)});
    // Loaded rows and settings become visible together; statistics and measured passes come after
    // this.
    work.commit();
}

// One line of a run's output; the name is the key by which the parent process finds it.
struct Figure {
    QString name;
    double seconds = 0;
    qint64 statements = 0;
};

// One plain pass in a transaction of its own into a fresh temporary table.
double plain(Session& s, const QString& table, const QString& columns, const QString& select,
             const db::Params& params = {}) {
    db::Connection& c = s.db();
    // The table is made anew before the clock starts, so the time covers the insert and its commit
    // but not the table's creation.
    c.dialect().replaceTempTable(c, table, db::parseColumnList(columns));
    return bench::seconds([&] {
        db::Transaction t(c);
        c.execute(QStringLiteral("INSERT INTO %1 %2").arg(table, select), params);
        t.commit();
    });
}

// Runs the measured passes in a fixed order, because each builds on the one before: the posting
// takes the work of the show, the plain passes copy lines that a posting has written, and the
// repost needs the first posting to have run.
int runOnce(const QString& engine, qint64 trades) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    fill(s, trades);
    db::Connection& c = s.db();
    // A month's book on a server carries its statistics, as the nightly
    // maintenance leaves them.
    if (c.engine() == db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE"));
    QList<Figure> figures;
    // Appends the time and the number of statements a pass sent on this connection. The count is
    // read before the clock starts and again after it stops.
    const auto measure = [&](const QString& name, const std::function<void()>& pass) {
        const qint64 before = c.statementCount();
        const double took = bench::seconds(pass);
        figures.append({name, took, c.statementCount() - before});
    };
    // Done outside `measure`, so that preparing the work tables is not counted as part of the
    // show.
    clearing::prepareChargeWork(s);
    // Declared outside the pass because the posting below needs its `work`.
    clearing::ClearingShow show;
    const clearing::ChargeRequest request{kFrom, kTo, QStringLiteral("NSE"), {}};
    measure(QStringLiteral("show"), [&] { show = clearing::showClearingCharges(s, request); });
    // The yardstick for the show: one row a client, over the same exchange and dates. Its
    // statement count is written as 1 by hand, since `plain` does not go through `measure`.
    figures.append(
        {QStringLiteral("plain aggregate"),
         plain(s, QStringLiteral("VT_BENCH_AGGREGATE"), QStringLiteral("(CLIENTCODE VARCHAR2(10), T NUMBER)"),
               QStringLiteral("SELECT CLIENTCODE, SUM(ABS(TRN_QTY) * TRADEPRICE * MULTIPLIER) FROM %1 "
                              "WHERE EXCHANGE = 'NSE' AND TRADE_DATE >= ? AND TRADE_DATE <= ? GROUP BY CLIENTCODE")
                   .arg(s.table(tables::CUTRNMAST)),
               {kFrom, kTo}),
         1});
    clearing::ChargePostingRequest posting;
    posting.type = QStringLiteral("TXN");
    posting.charge = request;
    posting.postingDate = kPosted;
    posting.postingDateText = kPosted.toString(QStringLiteral("dd-MM-yyyy"));
    posting.controlAccount = QStringLiteral("CLGCHG");
    // Ties the posting to the show just run, so both must be for the same request; `charge` is
    // that same object.
    posting.lastShow = show.work;
    // Also kept out of the figures, and done once before the first posting.
    LedgerJournal::prepare(s);
    measure(QStringLiteral("clearing posting"), [&] { clearing::postCharges(s, posting); });
    // Counted after the first posting and before the repost, so it is the number of lines the
    // first posting left in the ledger.
    const qint64 chargeLines =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILLNO LIKE 'TXN-%'").arg(s.table(tables::PARTYTRN)))
            .toLongLong();
    // The plain passes write the lines again into a table shaped like the
    // ledger (its columns and indexes), as the posting writes them.
    const QString ledgerOwner = s.owner(tables::PARTYTRN);
    // Copies the ledger lines whose bill number fits the pattern and returns the seconds. It has
    // to follow the posting that wrote them: with no such lines it would time an empty insert.
    const auto plainLines = [&](const char* bills) {
        return bench::plainInsertLike(
            s, ledgerOwner, schema::BooksUpkeep::table(tables::PARTYTRN).text(),
            QStringLiteral("SELECT * FROM %1 WHERE BILLNO LIKE ?").arg(s.table(tables::PARTYTRN)),
            {QString::fromLatin1(bills)});
    };
    figures.append({QStringLiteral("plain clearing lines"), plainLines("TXN-%"), 1});
    // The same request again, now on a ledger that already holds its lines, which the first
    // posting did not meet.
    measure(QStringLiteral("clearing repost"), [&] { clearing::postCharges(s, posting); });
    measure(QStringLiteral("expense posting"), [&] {
        expenses::postExpenses(s,
                               {QStringLiteral("NSE"), kPosted.toString(QStringLiteral("dd-MM-yyyy")), false, false});
    });
    // Reads the lines of the expense posting just above, told from the clearing lines by their EXP
    // prefix.
    figures.append({QStringLiteral("plain expense lines"), plainLines("EXP%"), 1});
    for (const Figure& f : figures)
        std::printf("%s\t%.6f\t%lld\n", qPrintable(f.name), f.seconds, static_cast<long long>(f.statements));
    // Not a timing: the number of lines travels in the seconds field, with 0 statements, so that
    // the parent can read it like any other figure. The peak memory below does the same.
    std::printf("lines\t%lld\t0\n", static_cast<long long>(chargeLines));
    std::printf("peak KiB\t%ld\t0\n", bench::peakKiB());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly four arguments with --run make this process a single measured run; otherwise it is
    // the parent, which starts such runs and prints their ratios.
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    for (const QString& engine : bench::engines())
        for (const qint64 trades : bench::sizesFrom(args)) {
            // The figures come back by name, so the names paired below must be spelt as `runOnce`
            // gives them. The second of each pair is the plain pass it is set against; a plain
            // pass is paired with itself.
            const QHash<QString, std::pair<double, qint64>> f =
                bench::namedFiguresOf({QStringLiteral("--run"), engine, QString::number(trades)});
            std::printf("%s, %lld trades, %d clients:\n", qPrintable(engine), static_cast<long long>(trades), kClients);
            bench::printRatios(f, {{"show", "plain aggregate"},
                                   {"plain aggregate", "plain aggregate"},
                                   {"clearing posting", "plain clearing lines"},
                                   {"clearing repost", "plain clearing lines"},
                                   {"plain clearing lines", "plain clearing lines"},
                                   {"expense posting", "plain expense lines"},
                                   {"plain expense lines", "plain expense lines"}});
            // The first field holds KiB here, not seconds: 204,800 prints as 200.0 MiB.
            std::printf("  peak resident memory: %.1f MiB\n\n", f.value(QStringLiteral("peak KiB")).first / 1024);
        }
    return 0;
}
