// The position and transaction reports over a generated NSE day of 10,000
// clients, imported untimed and copied to five trading days, with each day's
// closing prices and a ledger charge line per client and day: every row of
// net position II as on the last day and over the five days with charges,
// the summary as on, the portfolio, and the register's text of one day,
// beside a plain grouped pass per client and contract over the five days,
// one over the as-on's own rows and columns, and a plain read of the day's
// trades in the columns the register prints. The same five days copied to the
// commodity book give the clients' cross table of one symbol by expiry as
// on the last day and the turnover and brokerage over the five days.
//
//   bench_position-reports [trades...]  by default 100,000 and 1,000,000
//                                       trades a day; on SQLite, and on
//                                       PostgreSQL when $VELTO_BENCH_PG names
//                                       a server. One run of each, in a
//                                       process of its own.
//   bench_position-reports --run <engine> <trades>
//                                       one run; prints the seconds of each
//                                       report, the plain passes, and the
//                                       register's peak KiB.

#include "BenchDay.h"
#include "PlainPass.h"
#include "platform/db/Dialect.h"
#include "reports/positions/NetPositionII.h"
#include "reports/positions/NetPositionSummary.h"
#include "reports/positions/Portfolio.h"
#include "reports/positions/RegisterOfTransactions.h"
#include "reports/positions/SymbolPositions.h"
#include "reports/turnover/CommodityTurnover.h"
#include "schema/Tables.h"

#include <QGuiApplication>

#include <cstdio>

using namespace velto;
using namespace velto::reports::positions;

namespace {

const QString kNse = QStringLiteral("NSE");
constexpr int kDays = 5;

QDate firstDay() { return bench::kDay.addDays(1 - kDays); }

// The day's trades copied to the four days before it, each under its own
// day, then every day's closing prices and one charge line a client a day.
void spreadOverFiveDays(Session& s) {
    const QString trades = s.table(tables::CUTRNMAST);
    const QString columns = QStringLiteral(
        "TRADENO, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, SECURITYNAME, TRADEPRICE, NETPRICE, "
        "TRN_QTY, UNIT, MULTIPLIER, USERID, CLIENTCODE, EXCHANGE, TRADESTATUS, TRN_BROK, ORDERNO, TRADE_TIME, "
        "ORGCLIENTID");
    for (int back = 1; back < kDays; ++back)
        s.db().execute(QStringLiteral("INSERT INTO %1 (TRADE_DATE, %2) SELECT ?, %2 FROM %1 WHERE TRADE_DATE = ?")
                           .arg(trades, columns),
                       {bench::kDay.addDays(-back), bench::kDay});
    for (int back = 0; back < kDays; ++back) {
        const QDate day = bench::kDay.addDays(-back);
        s.db().execute(QStringLiteral("INSERT INTO %1 (WDATE, CONTNAME, STRIKEPRICE, OPTIONTYPE, CLOSPRICE, EXCHANGE) "
                                      "SELECT ?, SECURITYNAME, STRIKEPRICE, OPTIONTYPE, 52.5, EXCHANGE FROM %2 WHERE "
                                      "TRADE_DATE = ? GROUP BY SECURITYNAME, STRIKEPRICE, OPTIONTYPE, EXCHANGE")
                           .arg(s.table(tables::CUDAILYPRICE), trades),
                       {day, bench::kDay});
        s.db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, ETAX_CLIENT, EXCHANGE, TR_DATE, TRN_TYPE, BILLNO, "
                                      "CREDIT) SELECT 'NSETAX', CLIENTCODE, EXCHANGE, ?, 'F', 'B1', 1.25 FROM %2 WHERE "
                                      "TRADE_DATE = ? GROUP BY CLIENTCODE, EXCHANGE")
                           .arg(s.table(tables::PARTYTRN), trades),
                       {day, bench::kDay});
    }
    s.db().execute(QStringLiteral("UPDATE %1 SET NSETAXCD = 'NSETAX', STAXCD = 'STAX', STAXPER = 18")
                       .arg(s.table(tables::CUPARA)));
    s.db().execute(QStringLiteral("INSERT INTO %1 (TRADE_DATE, %2) SELECT TRADE_DATE, %2 FROM %3")
                       .arg(s.table(tables::COTRNMAST), columns, trades));
}

double readAll(const report::RowSource& rows, qint64& count) {
    return bench::seconds([&] { rows.open([&](const QVariantList&) { ++count; }); });
}

// Every value of every row taken, as a report takes the columns it reads.
double plain(Session& s, const QString& sql, const db::Params& params) {
    return bench::seconds([&] {
        auto q = s.db().query(sql, params);
        qint64 taken = 0;
        while (q.next())
            for (int i = 0; i < q.columnCount(); ++i)
                taken += q.rawValue(i).isNull() ? 0 : 1;
        if (taken == 1)
            std::printf("\n");
    });
}

int runOnce(const QString& engine, qint64 trades) {
    bench::Company company(engine);
    Session& s = company.session();
    const QString file = company.empty().place(QStringLiteral("day.txt"));
    bench::generate(file, trades);
    if (bench::throughImport(company, file) != trades)
        qFatal("the day did not import whole");
    QFile::remove(file);
    spreadOverFiveDays(s);
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "CUDAILYPRICE", "CUCONTRACTS", "PARTYTRN",
                              "CUPARTYCONT", "COTRNMAST"})
        s.db().dialect().refreshStatistics(s.db(), bench::kOwner, QString::fromLatin1(table));

    qint64 rows = 0;
    NetPositionIIRequest asOn;
    asOn.exchange = kNse;
    asOn.dateFrom = asOn.closingDate = bench::kDay;
    const double asOnSeconds = readAll(netPositionIIAsOn(s, asOn).rows(s), rows);
    NetPositionIIRequest range = asOn;
    range.asOn = false;
    range.dateFrom = firstDay();
    range.dateTo = bench::kDay;
    const double rangeSeconds = readAll(netPositionIIRange(s, range).rows(s), rows);
    NetPositionSummaryRequest summary;
    summary.exchange = kNse;
    summary.dateFrom = summary.dateTo = summary.closingDate = bench::kDay;
    const double summarySeconds = readAll(netPositionSummary(s, summary).rows(s), rows);
    PortfolioRequest portfolio;
    portfolio.exchange = kNse;
    portfolio.onDate = portfolio.closingDate = bench::kDay;
    const double portfolioSeconds = readAll(portfolioRows(s, portfolio), rows);

    RegisterRequest reg;
    reg.exchange = kNse;
    reg.from = reg.to = bench::kDay;
    bench::restartPeak();
    qint64 pages = 0;
    const double registerSeconds =
        bench::seconds([&] { registerReport(s, reg)->textPages(kRegisterText, [&](const QString&) { ++pages; }); });
    const long registerPeak = bench::peakSinceRestartKiB();

    const double crossSeconds = bench::seconds([&] {
        rows += symbolPositions(s, {kNse, bench::kDay, QStringLiteral("USDINR"), {}, false}).rows.size();
    });
    reports::turnover::CommodityTurnoverRequest turnover;
    turnover.exchange = kNse;
    turnover.from = firstDay();
    turnover.to = bench::kDay;
    const double turnoverSeconds = readAll(reports::turnover::commodityTurnover(s, turnover), rows);

    const QString book = s.table(tables::CUTRNMAST);
    const double grouped = plain(s,
                                 QStringLiteral("SELECT CLIENTCODE, SUM(TRN_QTY * TRADEPRICE) FROM %1 WHERE "
                                                "TRADE_DATE BETWEEN ? AND ? GROUP BY CLIENTCODE, SECURITYNAME")
                                     .arg(book),
                                 {firstDay(), bench::kDay});
    // The trade columns the register prints, its days as it reads them.
    const auto& d = s.db().dialect();
    const double dayRead = plain(
        s,
        QStringLiteral("SELECT CLIENTCODE, %2, TRADENO, TRADE_TIME, ORDERNO, SYMBOL, %3, TRN_QTY, TRADEPRICE, "
                       "NETPRICE, MULTIPLIER, TRN_BROK, EXCHANGE, SECURITYNAME FROM %1 WHERE TRADE_DATE = ?")
            .arg(book, d.dayNumberSql(QStringLiteral("TRADE_DATE")), d.dayNumberSql(QStringLiteral("EXPIRYDATE"))),
        {bench::kDay});
    // The as-on's own: its rows, every trade of the running contracts up to
    // the day, per client and contract line, each column it reads taken by
    // one plain aggregate.
    const double asOnPlain =
        plain(s,
              QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, SYMBOL, %2, EXCHANGE, MULTIPLIER, OPTIONTYPE, "
                             "STRIKEPRICE, SUM(UNIT), SUM(TRN_QTY), SUM(TRADEPRICE), SUM(NETPRICE), SUM(TRN_BROK), "
                             "MAX(TRADESTATUS) FROM %1 WHERE EXCHANGE = ? AND EXPIRYDATE >= ? AND TRADE_DATE <= ? AND "
                             "TRADESTATUS IN ('11', '12', 'CL') GROUP BY CLIENTCODE, SECURITYNAME, SYMBOL, EXPIRYDATE, "
                             "EXCHANGE, MULTIPLIER, OPTIONTYPE, STRIKEPRICE")
                  .arg(book, d.dayNumberSql(QStringLiteral("EXPIRYDATE"))),
              {kNse, bench::kDay, bench::kDay});
    std::printf("%.6f %.6f %.6f %.6f %.6f %.6f %.6f %ld %lld %lld %.6f %.6f %.6f\n", asOnSeconds, rangeSeconds,
                summarySeconds, portfolioSeconds, registerSeconds, grouped, dayRead, registerPeak,
                static_cast<long long>(rows), static_cast<long long>(pages), crossSeconds, turnoverSeconds, asOnPlain);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    const int w = bench::kRatioWidth;
    std::printf("%-9s %9s %7s %-*s %7s %-*s %7s %-*s %7s %-*s %7s %-*s %7s %-*s %7s %-*s %7s %7s %7s %8s\n", "engine",
                "trades", "ason s", w, "ratio", "range s", w, "ratio", "summ s", w, "ratio", "port s", w, "ratio",
                "rot s", w, "ratio", "cross s", w, "ratio", "turn s", w, "ratio", "group s", "ason p", "read s",
                "rot MiB");
    for (const qint64 trades : bench::sizesFrom(args)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m = bench::medianOf({QStringLiteral("--run"), engine, QString::number(trades)}, 1);
            const auto ratio = [&](double of, double over) { return bench::ratioText(of / over, bench::noTarget); };
            std::printf(
                "%-9s %9lld %7.2f %-*s %7.2f %-*s %7.2f %-*s %7.2f %-*s %7.2f %-*s %7.2f %-*s %7.2f %-*s %7.2f "
                "%7.2f %7.2f %8.1f\n",
                qPrintable(engine), static_cast<long long>(trades), m[0], w, ratio(m[0], m[12]).c_str(), m[1], w,
                ratio(m[1], m[5]).c_str(), m[2], w, ratio(m[2], m[5]).c_str(), m[3], w, ratio(m[3], m[5]).c_str(), m[4],
                w, ratio(m[4], m[6]).c_str(), m[10], w, ratio(m[10], m[5]).c_str(), m[11], w,
                ratio(m[11], m[5]).c_str(), m[5], m[12], m[6], m[7] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
