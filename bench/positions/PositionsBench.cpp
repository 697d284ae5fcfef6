// The position file and position matching over a generated company of
// 10,000 clients: a PS03 file of the given lines imported unattended,
// beside the engine's own bulk load of the same rows (built before its clock
// starts) into an empty copy of CUPOSITION with its index; then both
// matching modes over a trade book whose own clearing code holds the mirror
// of a day of as many trades as the file has lines, and five earlier days of
// a tenth as many, beside one plain grouped aggregate over the rows each
// mode reads.
//
//   bench_positions [lines...]  by default 100,000 and 1,000,000 lines; on
//                               SQLite, and on PostgreSQL when $VELTO_BENCH_PG
//                               names a server (scripts/bench starts one). Each
//                               figure is the median of three runs, each a
//                               process of its own.
//   bench_positions --run <engine> <lines>
//                               one run; prints the seconds of the import, the
//                               raw load, MTM matching, its aggregate, position
//                               matching, its aggregate, then the import's peak KiB.

#include "BenchDay.h"
#include "../EngineLoad.h"
#include "../PlainPass.h"
#include "demo/files/LineSink.h"
#include "demo/files/PositionFiles.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/db/Values.h"
#include "schema/Tables.h"
#include "trades/positions/PositionImport.h"
#include "trades/positions/PositionMatch.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

// The position file within twice the engine's raw load of its rows.
constexpr Target kImportTarget = 2;

const QString kNse = QStringLiteral("NSE");
const char* const kSymbols[] = {"USDINR", "EURINR", "GBPINR", "JPYINR"};
const QDate kExpiries[] = {QDate(2012, 3, 28), QDate(2012, 4, 26), QDate(2012, 5, 29)};

// The i-th line's position: a client and one of twelve futures.
demo::NsePositionLine positionOf(qint64 i) {
    demo::NsePositionLine p;
    p.day = kDay;
    p.clearingMember = QStringLiteral("M50302");
    p.tradingMember = QStringLiteral("12345");
    p.client = client(i % kClients);
    p.contract = {QStringLiteral("FUTCUR"), QLatin1String(kSymbols[i % 4]), kExpiries[(i / 4) % 3], 0, {}, 51.25};
    p.bfLong = i % 7;
    p.bfShort = i % 5;
    p.bought = i % 3;
    p.sold = i % 2;
    p.bfLongValue = p.bfLong * 51250.0;
    p.bfShortValue = p.bfShort * 51250.0;
    p.boughtValue = p.bought * 51300.0;
    p.soldValue = p.sold * 51200.0;
    p.settlement = 51.2575;
    p.mtm = (i % 11) * 2.5 - 10;
    return p;
}

QString contractName(const demo::NsePositionLine& p) {
    return p.contract.instrumentType + p.contract.symbol +
           QLocale::c().toString(p.contract.expiry, QStringLiteral("ddMMMyyyy")).toUpper();
}

// The columns the file's zeros fill: the import stores each of them as 0.
const char* const kZeroColumns[] = {
    "CALEVEL",        "PREEXAS_LONGQTY",  "PREEXAS_LONGVAL",  "PREEXAS_SHORTQTY",  "PREEXAS_SHORTVAL",  "EXQTY",
    "ASQTY",          "POSTEXAS_LONGQTY", "POSTEXAS_LONGVAL", "POSTEXAS_SHORTQTY", "POSTEXAS_SHORTVAL", "NETPREM",
    "FUTFINSETT_VAL", "EXASVAL"};

const QString kRawCopy = QStringLiteral("RAWPOSITION");

// The file's rows, built first, then loaded by the engine alone into an
// empty copy of CUPOSITION: every column the import fills, with the same
// values, and the index on day and exchange the import keeps up as it writes.
double rawLoad(Company& company, qint64 lines) {
    Session& s = company.session();
    db::Connection& c = s.db();
    c.dialect().copyTable(c, s.user, QStringLiteral("CUPOSITION"), s.user, kRawCopy, false);
    copyIndexes(c, s.user, QStringLiteral("CUPOSITION"), kRawCopy);
    QStringList columns{"PDATE",       "SEG_IND",    "SETT_TYPE",    "CMCODE",          "MEMTYPE",
                        "TMCODE",      "ACTYPE",     "CLIENTCD",     "INSTRUMENT_TYPE", "SYMBOL",
                        "EXPIRY_DATE", "CONTNAME",   "STRIKE_PRICE", "OPTIONTYPE",      "BFLONGQTY",
                        "BFLONGVAL",   "BFSHORTQTY", "BFSHORTVAL",   "BOPEN_QTY",       "BOPEN_VAL",
                        "SOPEN_QTY",   "SOPEN_VAL",  "SETTPRICE",    "MTMSETT_VAL",     "EXCHANGE"};
    for (const char* column : kZeroColumns)
        columns << QLatin1String(column);
    EngineLoad rows(company.empty(), s.user, kRawCopy, columns);
    const QByteArray day = EngineLoad::dateText(kDay);
    for (qint64 i = 0; i < lines; ++i) {
        const demo::NsePositionLine p = positionOf(i);
        rows.text(day);
        rows.text("F");
        rows.text("C");
        rows.text(p.clearingMember.toUtf8());
        rows.text("M");
        rows.text(p.tradingMember.toUtf8());
        rows.text("C");
        rows.text(p.client.toUtf8());
        rows.text(p.contract.instrumentType.toUtf8());
        rows.text(p.contract.symbol.toUtf8());
        rows.text(EngineLoad::dateText(p.contract.expiry));
        rows.text(contractName(p).toUtf8());
        rows.number(0);
        rows.text("FF");
        rows.integer(p.bfLong);
        rows.number(p.bfLongValue);
        rows.integer(p.bfShort);
        rows.number(p.bfShortValue);
        rows.integer(p.bought);
        rows.number(p.boughtValue);
        rows.integer(p.sold);
        rows.number(p.soldValue);
        rows.number(p.settlement);
        rows.number(p.mtm);
        rows.text("NSE");
        for (std::size_t zero = 0; zero < std::size(kZeroColumns); ++zero)
            rows.integer(0);
        rows.endRow();
    }
    return rows.load();
}

// A yardstick that wrote other rows than the import would measure nothing:
// both tables must hold the same rows.
void requireSameRows(Session& s) {
    const QString imported = s.table(tables::CUPOSITION), raw = db::qualified(s.user, kRawCopy);
    for (const auto& [from, less] : {std::pair{imported, raw}, std::pair{raw, imported}}) {
        const qint64 apart =
            s.db()
                .scalar(
                    QStringLiteral("SELECT COUNT(*) FROM (SELECT * FROM %1 EXCEPT SELECT * FROM %2) d").arg(from, less))
                .toLongLong();
        if (apart != 0)
            qFatal("%lld rows of %s are not in %s", static_cast<long long>(apart), qPrintable(from), qPrintable(less));
    }
}

// The own clearing code's mirror trades: `today` of the day and a tenth as
// many on each of the five days before, loaded untimed.
void bookOwnTrades(Company& company, qint64 today) {
    Session& s = company.session();
    EngineLoad rows(company.empty(), s.user, QStringLiteral("CUTRNMAST"),
                    {"CLIENTCODE", "EXCHANGE", "TRADE_DATE", "SYMBOL", "EXPIRYDATE", "TRN_QTY", "UNIT", "TRADEPRICE",
                     "MULTIPLIER", "TRADESTATUS"});
    for (int back = 0; back <= 5; ++back) {
        const QByteArray day = EngineLoad::dateText(kDay.addDays(-back));
        const qint64 count = back == 0 ? today : today / 10;
        for (qint64 i = 0; i < count; ++i) {
            const qint64 contracts = (i % 2 == 0 ? 1 : -1) * (1 + i % 20);
            rows.text("BROKER");
            rows.text("NSE");
            rows.text(day);
            rows.text(kSymbols[i % 4]);
            rows.text(EngineLoad::dateText(kExpiries[(i / 4) % 3]));
            rows.integer(contracts * 1000);
            rows.integer(contracts);
            rows.number(51.2 + (i % 40) * 0.0025);
            rows.number(1);
            rows.text("11");
            rows.endRow();
        }
    }
    rows.load();
    s.db().dialect().refreshStatistics(s.db(), s.user, QStringLiteral("CUTRNMAST"));
}

// What each mode reads, summed plainly per symbol and expiry: the own code's
// trades and the day's position rows.
double plainAggregate(Session& s, trades::MatchMode mode) {
    return seconds([&] {
        const QString book = s.table(tables::CUTRNMAST), positions = s.table(tables::CUPOSITION);
        const bool mtm = mode == trades::MatchMode::MtmSummary;
        const QString when =
            mtm ? QStringLiteral("TRADE_DATE = ?") : QStringLiteral("TRADE_DATE <= ? AND EXPIRYDATE >= ?");
        db::Params params{QStringLiteral("BROKER"), kNse, kDay};
        if (!mtm)
            params.add(kDay);
        params.add(kDay);
        params.add(kNse);
        auto q = s.db().query(QStringLiteral("SELECT SYMBOL, EXPIRYDATE, SUM(TRN_QTY) FROM %1 WHERE CLIENTCODE = ? AND "
                                             "EXCHANGE = ? AND %3 GROUP BY SYMBOL, EXPIRYDATE UNION ALL SELECT SYMBOL, "
                                             "EXPIRY_DATE, SUM(MTMSETT_VAL) FROM %2 WHERE PDATE = ? AND EXCHANGE = ? "
                                             "GROUP BY SYMBOL, EXPIRY_DATE")
                                  .arg(book, positions, when),
                              params);
        while (q.next()) {
        }
    });
}

int runOnce(const QString& engine, qint64 lines) {
    Company company(engine);
    Session& s = company.session();
    const QString file = company.empty().place(QStringLiteral("X_PS03_12345_26032012.CSV"));
    {
        demo::LineSink out(file);
        for (qint64 i = 0; i < lines; ++i)
            out.line(demo::nsePositionLine(positionOf(i)));
    }
    trades::PositionImportRequest r;
    r.layout = trades::nsePositionLayout();
    r.date = kDay;
    r.path = file;
    r.batchMode = true;
    r.userId = QStringLiteral("ADMIN");
    trades::PositionImportResult imported;
    restartPeak();
    const double importSeconds = seconds([&] { imported = trades::PositionImport(s).run(r, [] { return true; }); });
    const long importPeak = peakSinceRestartKiB();
    if (imported.rows != lines)
        qFatal("%lld rows imported: %s", static_cast<long long>(imported.rows), qPrintable(imported.message.text));
    QFile::remove(file);
    const double rawSeconds = rawLoad(company, lines);
    requireSameRows(s);

    bookOwnTrades(company, lines);
    double matched[2], plain[2];
    for (const trades::MatchMode mode : {trades::MatchMode::MtmSummary, trades::MatchMode::Position}) {
        const int m = mode == trades::MatchMode::MtmSummary ? 0 : 1;
        matched[m] = seconds([&] {
            if (trades::PositionMatch(s).rows({kNse, kDay, mode, {}}).isEmpty())
                qFatal("nothing matched");
        });
        plain[m] = plainAggregate(s, mode);
    }
    std::printf("%.6f %.6f %.6f %.6f %.6f %.6f %ld\n", importSeconds, rawSeconds, matched[0], plain[0], matched[1],
                plain[1], importPeak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    const int w = kRatioWidth;
    std::printf("%-9s %9s %8s %8s %-*s %8s %8s %-*s %8s %8s %-*s %8s\n", "engine", "lines", "import s", "raw s", w,
                "ratio", "mtm s", "agg s", w, "ratio", "pos s", "agg s", w, "ratio", "imp MiB");
    for (const qint64 lines : sizesFrom(args)) {
        for (const QString& engine : engines()) {
            const QList<double> m = medianOfThree({QStringLiteral("--run"), engine, QString::number(lines)});
            std::printf("%-9s %9lld %8.2f %8.2f %-*s %8.2f %8.2f %-*s %8.2f %8.2f %-*s %8.1f\n", qPrintable(engine),
                        static_cast<long long>(lines), m[0], m[1], w, ratioText(m[0] / m[1], kImportTarget).c_str(),
                        m[2], m[3], w, ratioText(m[2] / m[3], noTarget).c_str(), m[4], m[5], w,
                        ratioText(m[4] / m[5], noTarget).c_str(), m[6] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
