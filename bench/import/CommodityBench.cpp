/*
 * Times three ways of filling the commodity trade book from the same generated trades: the
 * engine's own load of ready rows, the import through the bulk loader, and the import line by
 * line. The parent writes one file per size and asks for runs of this same command with --run.
 * Each run sets up a fresh company, does one load, checks the row count and prints its seconds and
 * peak memory, which the parent turns into a table row. The file and the engine's rows both come
 * from tradeOf(i), which keeps the two sides comparable.
 */
#include "CommodityBench.h"

#include "../BenchDay.h"
#include "../EngineLoad.h"
#include "commodity/trades/CommodityTradeImport.h"
#include "demo/files/CommodityTradeFile.h"
#include "demo/files/LineSink.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QDir>

#include <cstdio>

namespace velto::bench {

namespace {

using demo::CommodityFuture;

void writeFile(const QString& path, qint64 lines) {
    demo::LineSink out(path);
    for (qint64 i = 0; i < lines; ++i)
        out.line(demo::mcxCommodityTradeLine(demo::commodityTradeOf(tradeOf(i))));
}

// The company's MCX commodity side: its parameters and the day's contract.
void tradesCommodities(Company& company) {
    // BROKER and PRO01 are the codes imported puts in its request, and BROKER is also the account
    // of the mirror rows, so the three places must change together. The contract has the symbol,
    // expiry, name and lot that engineLoad writes into its rows.
    Session& s = company.session();
    db::Connection& c = s.db();
    db::Transaction work(c);
    c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, COMCMID, PROCODE) VALUES ('MCX', 'BROKER', 'PRO01')")
                  .arg(s.table(tables::PARA)));
    c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, CONTNAME, COMULTIPLIER, "
                             "MKTLOT) VALUES ('MCX', 'FUTCOM', ?, ?, ?, 1, ?)")
                  .arg(s.table(tables::COCONTRACTS)),
              {CommodityFuture::kSymbol, CommodityFuture::kExpiry, CommodityFuture::kName, CommodityFuture::kLot});
    work.commit();
}

// Each trade and its mirror as the import books them, built first, then
// loaded by the engine alone into an empty copy of the book.
double engineLoad(Company& company, qint64 lines) {
    Session& s = company.session();
    db::Connection& c = s.db();
    const QString copy = QStringLiteral("RAWBOOK");
    c.dialect().copyTable(c, s.user, QStringLiteral("COTRNMAST"), s.user, copy, false);
    // The calls in the loop below fill these columns by position, so a column added or moved here
    // needs the same change there.
    EngineLoad rows(company.empty(), s.user, copy,
                    {"TRADENO",      "TRADE_DATE", "INSTRUMENT_TYPE", "SYMBOL",      "EXPIRYDATE",   "STRIKEPRICE",
                     "OPTIONTYPE",   "TRADEPRICE", "TRADE_TIME",      "TRN_QTY",     "USERID",       "ORDERNO",
                     "ORGCLIENTID",  "CLIENTCODE", "SECURITYNAME",    "BOOKTYPE",    "BOOKTYPENAME", "MKT_TYPE",
                     "OPENCLOSFLAG", "EXCHANGE",   "NETPRICE",        "TRADESTATUS", "MULTIPLIER",   "UNIT",
                     "TRN_SLNO",     "IMP_FLAG"});
    const QByteArray day = EngineLoad::dateText(kDay), expiry = EngineLoad::dateText(CommodityFuture::kExpiry);
    for (qint64 i = 0; i < lines; ++i) {
        const demo::NseTradeLine t = demo::commodityTradeOf(tradeOf(i));
        // Bought contracts are positive and sold ones negative, and the mirror turns the sign
        // round. A sale of 5 gives the client -5 and the broker 5 in UNIT, and the same times the
        // lot in TRN_QTY.
        const qint64 contracts = t.buy ? t.quantity : -t.quantity;
        for (const bool mirror : {false, true}) {
            const qint64 sign = mirror ? -1 : 1;
            rows.integer(t.tradeNo);
            rows.text(day);
            rows.text("FUTCOM");
            rows.text(t.symbol.toUtf8());
            rows.text(expiry);
            rows.number(0);
            rows.text("FF");
            rows.number(t.price);
            rows.text(t.tradeTime.time().toString(QStringLiteral("hh:mm:ss")).toUtf8());
            rows.integer(sign * contracts * CommodityFuture::kLot);
            rows.text(t.userId.toUtf8());
            rows.text(t.orderNo.toUtf8());
            // ORGCLIENTID keeps the client on both rows; only CLIENTCODE, the next column, moves
            // to the broker on the mirror.
            rows.text(t.clientCode.toUtf8());
            rows.text(mirror ? QByteArray("BROKER") : t.clientCode.toUtf8());
            rows.text(CommodityFuture::kName.toUtf8());
            rows.text("RL");
            rows.text("RL");
            rows.text("01");
            rows.text("OPEN");
            rows.text("MCX");
            rows.number(t.price);
            rows.text("11");
            rows.integer(1);
            rows.integer(sign * contracts);
            // Serials run without gaps, each mirror right after its trade: trade 0 takes 1 and 2,
            // trade 1 takes 3 and 4.
            rows.integer(2 * i + (mirror ? 2 : 1));
            rows.text("Y");
            rows.endRow();
        }
    }
    // Only this call is timed; building the rows and counting them stay outside the figure.
    const double taken = rows.load();
    const qint64 stored =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::qualified(s.user, copy))).toLongLong();
    // A load that stored too few or too many rows stops the process, so its time is never printed.
    if (stored != 2 * lines)
        qFatal("%lld rows stored, %lld expected", static_cast<long long>(stored), static_cast<long long>(2 * lines));
    return taken;
}

double imported(Company& company, const QString& file, qint64 lines, bool bulk) {
    commodity::CommodityImportRequest r;
    r.fileType = commodity::CommodityFileType::Csv;
    r.params.exchange = QStringLiteral("MCX");
    r.params.tradeDate = kDay;
    r.params.path = file;
    r.params.proCode = QStringLiteral("PRO01");
    r.params.brokerCode = QStringLiteral("BROKER");
    r.params.batchMode = true;
    // The one setting in which the bulk and line runs differ.
    r.params.speedy = bulk;
    r.params.workFolder = company.work();
    commodity::CommodityImportResult result;
    // The clock covers making the import object and running it, but not the count that follows.
    const double taken = seconds(
        [&] { result = commodity::CommodityTradeImport(company.session(), trades::ImportPricing::none()).run(r); });
    Session& s = company.session();
    const qint64 booked =
        s.db()
            .scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CLIENTCODE <> 'BROKER'").arg(s.table(tables::COTRNMAST)))
            .toLongLong();
    // Both checks are needed: the import must report its commit, and the book must hold one client
    // row per line. The mirrors on BROKER are left out of the count, so 1,000 lines must give
    // 1,000 here against 2,000 in engineLoad.
    if (!result.run.committed || booked != lines) {
        QStringList shown;
        for (const ui::Message& m : result.messages)
            shown << m.text;
        qFatal("%lld trades booked, %lld expected: %s", static_cast<long long>(booked), static_cast<long long>(lines),
               qPrintable(shown.join(QStringLiteral(" / "))));
    }
    return taken;
}

// The company and its contract are set up before any clock starts. The peak is that of the whole
// process, so for "engine" it includes the rows built in memory. A word other than "engine" or
// "bulk" runs the import line by line.
int runOnce(const QString& engine, const QString& how, const QString& file, qint64 lines) {
    Company company(engine);
    tradesCommodities(company);
    const double taken = how == QLatin1String("engine") ? engineLoad(company, lines)
                                                        : imported(company, file, lines, how == QLatin1String("bulk"));
    std::printf("%.6f %ld\n", taken, peakKiB());
    return 0;
}

}  // namespace

int commodityBench(const QStringList& args) {
    // args[0] is the program, args[1] "commodity".
    if (args.size() == 7 && args[2] == QLatin1String("--run"))
        return runOnce(args[3], args[4], args[5], args[6].toLongLong());
    // Reached only by the parent, since a --run child has returned above. The folder must outlive
    // all the runs, which read their file from it.
    QTemporaryDir files;
    std::printf("%-9s %9s %9s %9s %9s %-*s %-*s %9s %9s\n", "engine", "lines", "raw s", "bulk s", "line s", kRatioWidth,
                "bulk ratio", kRatioWidth, "line ratio", "bulk MiB", "line MiB");
    // Dropping the program name leaves "commodity" in the first place, where main's own list has
    // the program.
    for (const qint64 lines : sizesFrom(args.mid(1))) {
        const QString file = QDir(files.path()).filePath(QStringLiteral("TRD20120326_%1.CSV").arg(lines));
        writeFile(file, lines);
        for (const QString& engine : engines()) {
            // The list must match the seven arguments tested above, less the program name.
            const auto run = [&](const char* how) {
                return medianOfThree({QStringLiteral("commodity"), QStringLiteral("--run"), engine,
                                      QString::fromLatin1(how), file, QString::number(lines)});
            };
            // Each list holds seconds at 0 and KiB at 1. The raw run's memory is not shown.
            const QList<double> raw = run("engine"), bulk = run("bulk"), line = run("line");
            std::printf("%-9s %9lld %9.2f %9.2f %9.2f %-*s %-*s %9.1f %9.1f\n", qPrintable(engine),
                        static_cast<long long>(lines), raw[0], bulk[0], line[0], kRatioWidth,
                        ratioText(bulk[0] / raw[0], noTarget).c_str(), kRatioWidth,
                        ratioText(line[0] / raw[0], noTarget).c_str(), bulk[1] / 1024, line[1] / 1024);
            // Shows each row as soon as it is measured, even when the output goes to a pipe.
            std::fflush(stdout);
        }
    }
    return 0;
}

}  // namespace velto::bench
