// The trade import beside the engine's own load of the same rows, on a
// generated NSE trade file of a generated company whose every trade maps.
//
//   bench_import [lines...]   by default 100,000 and 1,000,000 lines; on
//                             SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                             names a server (scripts/bench starts one). Each
//                             figure is the median of three runs, each run a
//                             process of its own, so that its peak resident
//                             memory is its own. Beside the import: the
//                             engine's own bulk load of what the import
//                             writes (the day's rows, each trade and its
//                             mirror in the trade book), built before its
//                             clock starts (see EngineLoad), and the file
//                             through the bulk loader alone.
//   bench_import --run <engine> <import|line|engine|loader> <file> <lines>
//                             one run; prints "seconds peak-KiB".
//   bench_import --write <folder> <lines>
//                             writes the day's file into the folder, under
//                             its layout's name, for runs of its own; prints
//                             its path.
//   bench_import tr02|ncl-tr02|mcx|mcx-greek|use|bse ...
//                             the same with the clearing corporation's TR02
//                             or NCL TR02 file of the same trades, or with
//                             MCX-SX's exchange file, the Greek front end's
//                             MCX-SX file, USE's or BSE's exchange file;
//                             these four also through their line readers
//                             ("Using Speedy Import" clear), "line s" and
//                             "line ratio" beside the bulk path's.
//   bench_import commodity [lines...]
//                             MCX's comma-separated commodity file of the
//                             same trades through the bulk loader and line
//                             by line, beside the engine's own load of the
//                             rows booked (see CommodityBench).

#include "CommodityBench.h"
#include "LayoutBench.h"
#include "../BenchDay.h"
#include "../EngineLoad.h"
#include "platform/db/Dialect.h"
#include "platform/db/Values.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"
#include "trades/ImportSchema.h"
#include "trades/readers/NseSpeedyImport.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

// What the import leaves behind, built first, then loaded by the engine
// alone: the day's rows into the day's table and each trade with its mirror
// on the broker's code into the trade book, both empty and each with the
// indexes the import keeps up, in the order the import writes them.
double engineLoad(Company& company, qint64 lines) {
    Session& s = company.session();
    db::Connection& c = s.db();
    const QString dayTable = trades::prepareDayTable(s, QStringLiteral("NSE"), kDay);
    const QStringList shared{"TRADENO",      "TRADE_DATE",  "INSTRUMENT_TYPE", "SYMBOL",       "EXPIRYDATE",
                             "STRIKEPRICE",  "OPTIONTYPE",  "SECURITYNAME",    "TRADEPRICE",   "NETPRICE",
                             "TRN_QTY",      "UNIT",        "MULTIPLIER",      "BUYSELLIND",   "TRADE_TIME",
                             "ORDER_TIME",   "ORDERNO",     "USERID",          "ORGCLIENTID",  "CLIENTCODE",
                             "TMID",         "EXCHANGE",    "BOOKTYPE",        "BOOKTYPENAME", "MKT_TYPE",
                             "OPENCLOSFLAG", "TRADESTATUS", "TRN_BROK",        "REVERSECODE"};
    EngineLoad day(company.empty(), s.user, dayTable, shared + QStringList{"IMP_FLAG", "BROKFLAG", "ROW_ID"});
    EngineLoad book(company.empty(), s.user, tables::CUTRNMAST.text(), shared + QStringList{"BROKROUND", "TRN_SLNO"});
    constexpr qint64 kLot = 1000;
    const QByteArray date = EngineLoad::dateText(kDay);
    // The columns every row shares, for the client's side (or the mirror's).
    const auto trade = [&](EngineLoad& rows, const demo::NseTradeLine& t, bool mirror) {
        const bool buys = t.buy != mirror;
        const qint64 units = buys ? t.quantity : -t.quantity;
        const QByteArray time = t.tradeTime.time().toString(QStringLiteral("hh:mm:ss")).toUtf8();
        rows.integer(t.tradeNo);
        rows.text(date);
        rows.text(t.instrumentType.toUtf8());
        rows.text(t.symbol.toUtf8());
        rows.text(EngineLoad::dateText(t.expiry));
        rows.number(0);
        rows.text("FX");
        rows.text("FUTCURUSDINR28MAR2012");
        rows.number(t.price);
        rows.number(t.price);
        rows.integer(units * kLot);
        rows.integer(units);
        rows.integer(1);
        rows.text(buys ? "1" : "2");
        rows.text(time);
        rows.text(t.orderTime.time().toString(QStringLiteral("hh:mm:ss")).toUtf8());
        rows.text(t.orderNo.toUtf8());
        rows.text(t.userId.toUtf8());
        rows.text(t.clientCode.toUtf8());
        rows.text(mirror ? QByteArray("BROKER") : t.clientCode.toUtf8());
        rows.text(t.tmId.toUtf8());
        rows.text("NSE");
        rows.text("RL");
        rows.text("RL");
        rows.text("01");
        rows.text("OPEN");
        rows.text(t.status.toUtf8());
        rows.integer(0);
        rows.text(mirror ? QByteArray() : QByteArray("BROKER"));
    };
    for (qint64 i = 0; i < lines; ++i) {
        const demo::NseTradeLine t = tradeOf(i);
        trade(day, t, false);
        day.text("Y");
        day.text("NN");
        day.integer(i + 1);
        day.endRow();
    }
    for (const bool mirror : {false, true})
        for (qint64 i = 0; i < lines; ++i) {
            trade(book, tradeOf(i), mirror);
            book.text(mirror ? QByteArray("0") : QByteArray());
            book.integer(i + 1 + (mirror ? lines : 0));
            book.endRow();
        }
    const double taken = day.load() + book.load();
    for (const auto& [table, expected] :
         {std::pair{db::qualified(s.user, dayTable), lines}, std::pair{s.table(tables::CUTRNMAST), 2 * lines}}) {
        const qint64 stored = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong();
        if (stored != expected)
            qFatal("%lld rows stored in %s, %lld expected", static_cast<long long>(stored), qPrintable(table),
                   static_cast<long long>(expected));
    }
    return taken;
}

// The file through the bulk loader alone, with the speedy import's control
// file, into the company's TRCU.
double throughLoader(Company& company, const QString& file, qint64 lines) {
    Session& s = company.session();
    db::Connection& c = s.db();
    const auto control = loader::parseControlFile(trades::NseSpeedyImport::sqlfile(file, s.user));
    if (!control)
        qFatal("%s", qPrintable(control.reason()));
    loader::LoadCounts counts;
    const double taken = seconds([&] {
        db::Transaction work(c);
        counts = loader::load(c, *control);
        work.commit();
    });
    if (counts.rejected != 0 || counts.loaded != lines)
        qFatal("%lld records loaded, %lld rejected", static_cast<long long>(counts.loaded),
               static_cast<long long>(counts.rejected));
    return taken;
}

int runOnce(const QString& engine, const QString& how, const QString& file, qint64 lines,
            const std::optional<LayoutBench>& layout) {
    Company company(engine);
    if (layout)
        company.tradesOn(layout->exchange);
    double taken = 0;
    if (how == QLatin1String("engine")) {
        taken = engineLoad(company, lines);
    } else if (how == QLatin1String("loader")) {
        taken = throughLoader(company, file, lines);
    } else {
        ImportOf of;
        if (layout)
            of = {layout->exchange,
                  how == QLatin1String("line") && layout->lineFileType ? *layout->lineFileType : layout->fileType,
                  how == QLatin1String("import")};
        taken = seconds([&] { throughImport(company, file, of); });
        // The clients' rows of the trade book itself, beside their mirror
        // rows on the broker's account: MCX-SX's bulk readers report no
        // counts.
        Session& s = company.session();
        const qint64 booked = s.db()
                                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CLIENTCODE <> 'BROKER'")
                                              .arg(s.table(tables::CUTRNMAST)))
                                  .toLongLong();
        if (booked != lines)
            qFatal("%lld trades booked, %lld expected", static_cast<long long>(booked), static_cast<long long>(lines));
    }
    std::printf("%.6f %ld\n", taken, peakKiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("commodity"))
        return commodityBench(args);
    const QString layoutName = args.value(1);
    const std::optional<LayoutBench> layout = layoutBench(layoutName);
    if (layout)
        args.removeAt(1);
    if (args.size() == 6 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4], args[5].toLongLong(), layout);
    const auto fileIn = [&](const QString& folder, qint64 lines) {
        const QString file =
            QDir(folder).filePath((layout ? layout->fileName : QStringLiteral("X_26032012_12345_%1.TXT")).arg(lines));
        layout ? layout->generate(file, lines) : generate(file, lines);
        return file;
    };
    if (args.size() == 4 && args[1] == QLatin1String("--write")) {
        std::printf("%s\n", qPrintable(fileIn(args[2], args[3].toLongLong())));
        return 0;
    }
    const QList<qint64> sizes = sizesFrom(args);
    QTemporaryDir files;
    const bool lineReader = layout && layout->lineReader;
    std::printf("%-9s %9s %10s %10s %-*s %10s %12s", "engine", "lines", "import s", "engine s", kRatioWidth, "ratio",
                "loader s", "import MiB");
    if (lineReader)
        std::printf(" %10s %-*s %10s", "line s", kRatioWidth, "line ratio", "line MiB");
    std::printf("\n");
    for (const qint64 lines : sizes) {
        const QString file = fileIn(files.path(), lines);
        for (const QString& engine : engines()) {
            const auto run = [&](const char* how) {
                QStringList once{QStringLiteral("--run"), engine, QString::fromLatin1(how), file,
                                 QString::number(lines)};
                if (layout)
                    once.prepend(layoutName);
                return medianOfThree(once);
            };
            // The loader alone reads the NSE file with the speedy import's
            // control file; the other layouts' own control files are the
            // readers' business and have no bench of their own.
            const QList<double> imported = run("import"), own = run("engine");
            const QString loaded = layout ? QStringLiteral("-") : QString::number(run("loader")[0], 'f', 2);
            std::printf("%-9s %9lld %10.2f %10.2f %-*s %10s %12.1f", qPrintable(engine), static_cast<long long>(lines),
                        imported[0], own[0], kRatioWidth, ratioText(imported[0] / own[0], noTarget).c_str(),
                        qPrintable(loaded), imported[1] / 1024);
            if (lineReader) {
                const QList<double> line = run("line");
                std::printf(" %10.2f %-*s %10.1f", line[0], kRatioWidth, ratioText(line[0] / own[0], noTarget).c_str(),
                            line[1] / 1024);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
