// The stock detail's views and the delivery ledger over a stock ledger of
// deliveries: 2,000 clients, 40 symbols, rows spread over 250 days, a third
// of them of the deliveries' own type. Each view beside one plain grouped
// pass over the same rows.
//
//   bench_stock [rows]          by default 2,000,000 rows; on SQLite, and
//                               on PostgreSQL when $VELTO_BENCH_PG names a
//                               server.
//   bench_stock --run <engine> <rows>
//                               one run; prints a line per figure.

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "Phases.h"
#include "commodity/delivery/StockReports.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::commodity;

namespace {

// Without --run, main asks for one --run per engine and sets the figures it prints against one
// another; runOnce does the measuring. It seeds an empty company inside one transaction, then
// times plain queries and the application's own views over the same stock rows. The phase names
// link the two halves: the pairs given to printRatios use the very strings runOnce measures under,
// so a name changed in one place must change in the other.
const QString kOwner = QStringLiteral("BENCH");
constexpr int kClients = 2000;
constexpr int kSymbols = 40;
constexpr int kDays = 250;
const QDate kFirstDay(2026, 4, 1);

// Wraps at kClients and pads to five digits, so a row number of any size yields a code that seed
// has written to the party master: client(2003) is CL00003.
QString client(qint64 i) { return QStringLiteral("CL%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

void seed(Session& s, qint64 rows) {
    db::Connection& c = s.db();
    // The plain deliveries query joins CUPARA on the exchange and CUPARTYMST on the client code,
    // so without this row and the parties below it would return nothing.
    c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, COMPANY) VALUES ('MCX', 'BENCH COMMODITIES')")
                  .arg(s.table(tables::CUPARA)));
    {
        loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")}, {"PAR_CODE", "PAR_NAME"});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client ") + client(i));
            parties.endRow();
        }
        parties.finish();
    }
    loader::TableWriter stock(
        c, {kOwner, QStringLiteral("CUSTOCKTRN")},
        {"CLIENTCODE", "WDATE", "VALUE_DATE", "EXCHANGE", "SYMBOL", "TRXTYPE", "DEBIT", "CREDIT", "RECVD", "DELVRD"});
    // Everything in a row derives from its number, so runs with the same count load the same data.
    // Row 7 is client CL00002, 8 April, SYM7, FUTBRK, with 1007 credited and 10 delivered. The
    // values must follow the order of the column list above, one per column.
    for (qint64 i = 0; i < rows; ++i) {
        const QDate day = kFirstDay.addDays(i % kDays);
        // kSymbols and kDays are both even, so a symbol or a day keeps to one side: SYM0 is only
        // received, SYM1 only delivered.
        const bool received = i % 2 == 0;
        const double value = 1000 + (i % 997);
        stock.text(client(i / 3));
        stock.day(day);
        stock.day(day);
        stock.text(QStringLiteral("MCX"));
        stock.text(QStringLiteral("SYM%1").arg(i % kSymbols));
        stock.text(i % 3 == 0 ? QStringLiteral("DELV") : QStringLiteral("FUTBRK"));
        stock.number(received ? value : 0);
        stock.number(received ? 0 : value);
        stock.number(received ? 10 : 0);
        stock.number(received ? 0 : 10);
        stock.endRow();
    }
    stock.finish();
}

int runOnce(const QString& engine, qint64 rows) {
    bench::EmptyCompany company(engine, kOwner, QDate(2026, 4, 1));
    Session& s = company.session();
    {
        db::Transaction work(s.db());
        seed(s, rows);
        work.commit();
    }
    db::Connection& c = s.db();
    // The rows were just loaded in bulk; fresh statistics let PostgreSQL's planner choose its
    // plans by the table's real size.
    if (c.engine() == db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE"));
    bench::Phases phases(c);
    // The last seeded day is at most kFirstDay + 249, so this is a day past it and the strict
    // WDATE < ? still takes in every row.
    const QDate to = kFirstDay.addDays(kDays);
    const QString stock = s.table(tables::CUSTOCKTRN);
    phases.measureYardstick(QStringLiteral("plain by symbol"), [&] {
        bench::readAll(c.query(QStringLiteral("SELECT SYMBOL, SUM(DEBIT), SUM(CREDIT), SUM(RECVD), SUM(DELVRD) FROM %1 "
                                              "WHERE WDATE < ? AND EXCHANGE = ? GROUP BY SYMBOL ORDER BY SYMBOL")
                                   .arg(stock),
                               {to, QStringLiteral("MCX")}));
    });
    phases.measureYardstick(QStringLiteral("plain by day and symbol"), [&] {
        bench::readAll(c.query(QStringLiteral("SELECT SYMBOL, WDATE, SUM(DEBIT), SUM(CREDIT), SUM(RECVD), SUM(DELVRD) "
                                              "FROM %1 WHERE WDATE < ? AND EXCHANGE = ? GROUP BY SYMBOL, WDATE "
                                              "ORDER BY SYMBOL, WDATE")
                                   .arg(stock),
                               {to, QStringLiteral("MCX")}));
    });
    const auto view = [&](StockView v, bool differenceOnly) {
        StockDetailRequest r;
        r.exchange = QStringLiteral("MCX");
        r.onDate = to;
        r.view = v;
        r.differenceOnly = differenceOnly;
        // The empty handler drops the rows, so the benchmark adds no work of its own on them to
        // the time.
        stockDetail(s, r).open([](const QVariantList&) {});
    };
    phases.measure(QStringLiteral("stock position"), [&] { view(StockView::Position, false); });
    phases.measure(QStringLiteral("stock position, differences"), [&] { view(StockView::Position, true); });
    phases.measure(QStringLiteral("mismatch report"), [&] { view(StockView::Mismatch, false); });
    // The same rows, joins and range as the ledger reads, straight from the engine.
    phases.measureYardstick(QStringLiteral("plain deliveries"), [&] {
        bench::readAll(c.query(QStringLiteral("SELECT P.COMPANY, T.EXCHANGE, T.CLIENTCODE, T.WDATE, M.PAR_NAME, "
                                              "T.SYMBOL, T.DEBIT, T.CREDIT, T.RECVD, T.DELVRD FROM %1 T JOIN %2 M ON "
                                              "M.PAR_CODE = T.CLIENTCODE JOIN %3 P ON P.EXCHANGE = T.EXCHANGE WHERE "
                                              "T.TRXTYPE = 'DELV' AND T.EXCHANGE = ? AND T.WDATE >= ? AND T.WDATE < ? "
                                              "ORDER BY T.SYMBOL, T.CLIENTCODE, T.WDATE")
                                   .arg(stock, s.table(tables::CUPARTYMST), s.table(tables::CUPARA)),
                               {QStringLiteral("MCX"), kFirstDay, to.addDays(1)}));
    });
    phases.measure(QStringLiteral("delivery ledger"), [&] {
        deliveryLedger(s, {QStringLiteral("MCX"), kFirstDay, to, {}}).open([](const QVariantList&) {});
    });
    phases.print("peak KiB");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four arguments counting the program name: the flag, the engine and the rows, the same list
    // main builds below for each engine.
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    const qint64 rows = args.size() > 1 ? args[1].toLongLong() : 2000000;
    for (const QString& engine : bench::engines()) {
        const QHash<QString, std::pair<double, qint64>> f =
            bench::namedFiguresOf({QStringLiteral("--run"), engine, QString::number(rows)});
        std::printf("%s, %lld stock-ledger rows, %d clients:\n", qPrintable(engine), static_cast<long long>(rows),
                    kClients);
        // Each pair is a figure and the plain pass it is measured against; a plain pass paired
        // with itself serves as its own baseline. Both stock position figures share the pass
        // grouped by symbol, while the mismatch report is set against the one grouped by day as
        // well.
        bench::printRatios(f, {{"stock position", "plain by symbol"},
                               {"stock position, differences", "plain by symbol"},
                               {"plain by symbol", "plain by symbol"},
                               {"mismatch report", "plain by day and symbol"},
                               {"plain by day and symbol", "plain by day and symbol"},
                               {"delivery ledger", "plain deliveries"},
                               {"plain deliveries", "plain deliveries"}});
        // A QHash lookup that finds nothing gives a zero pair, so a missing figure would show as
        // 0.0 MiB.
        std::printf("  peak resident memory: %.1f MiB\n\n", f.value(QStringLiteral("peak KiB")).first / 1024);
    }
    return 0;
}
