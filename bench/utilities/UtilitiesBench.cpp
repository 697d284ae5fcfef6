// The utilities over a generated NSE day of 10,000 clients, imported
// untimed: the comma and FT B position exports, the Quendrix deposit file,
// the near month's expiry change and the year's opening balances on four
// exchanges, each beside the engine's plain statement over the same rows:
// the positions' plain grouped read, the balances' plain grouped read
// through the client and settings rows, one plain UPDATE of the trade
// book's expiry (rolled back) and one plain INSERT ... SELECT of the
// openings into an indexed copy of the ledger.
//
//   bench_utilities [trades...]  by default 100,000 and 1,000,000 trades; on
//                                SQLite, and on PostgreSQL when
//                                $VELTO_BENCH_PG names a server. One run of
//                                each, in a process of its own.
//   bench_utilities --run <engine> <trades>
//                                one run; prints, for each path, its seconds,
//                                statements and peak KiB, then the seconds of
//                                its plain statement.

#include "BenchDay.h"
#include "PlainPass.h"
#include "common/LedgerAmounts.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"
#include "utilities/ExpiryChange.h"
#include "utilities/OpeningBalances.h"
#include "utilities/frontoffice/FrontOfficeFiles.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::utilities;

namespace {

const QString kNse = QStringLiteral("NSE");
const QDate kExpiry(2012, 3, 28), kNextExpiry(2012, 4, 26);

// A path's figures and its plain statement's seconds.
struct Measured : bench::PassFigures {
    double plain = 0;
};

Measured measured(Session& s, const std::function<void()>& pass) { return {bench::measurePass(s, pass)}; }

// Reads `sql` to its end: what any path over those rows must at least do.
double plainRead(Session& s, const QString& sql, const db::Params& params) {
    return bench::seconds([&] {
        double sum = 0;
        for (db::Query q = s.db().query(sql, params); q.next();)
            sum += q.number(1);
        if (sum == 0.5)
            std::printf("\n");
    });
}

void requireDone(const RunResult& r, const char* what) {
    if (r.failed())
        qFatal("%s: %s", what, qPrintable(r.message.text));
}

// Every client keeps an opening balance on four exchanges.
void seedOpenings(bench::Company& company) {
    Session& s = company.session();
    for (const char* exchange : {"BSE", "MCX", "USE"})
        company.tradesOn(QLatin1String(exchange));
    db::Transaction work(s.db());
    const QString fixes = s.table(tables::CUPARTYMST_FIXES);
    s.db().execute(QStringLiteral("UPDATE %1 SET OPBAL = 1250.5").arg(fixes));
    for (const char* exchange : {"BSE", "MCX", "USE"})
        s.db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE, OPBAL) SELECT PARTY_CD, ?, OPBAL FROM %1 "
                                      "WHERE EXCHANGE = ?")
                           .arg(fixes),
                       {QLatin1String(exchange), kNse});
    s.db().execute(QStringLiteral("UPDATE %1 SET GROUPCODE = ?").arg(s.table(tables::CUPARTYMST)),
                   {QStringLiteral("Sundry Debtors/Creditors")});
    work.commit();
}

int runOnce(const QString& engine, qint64 trades) {
    bench::Company company(engine);
    Session& s = company.session();
    bench::importGeneratedDay(company, trades);
    bench::priceEveryContract(s);
    seedOpenings(company);
    // The year of the trading day, whose openings the deposit file counts.
    s.vars.finYrFrom = QDate(2011, 4, 1);
    s.vars.finYrTo = QDate(2012, 3, 31);
    for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "CUDAILYPRICE", "CUCONTRACTS"})
        s.db().dialect().refreshStatistics(s.db(), bench::kOwner, QString::fromLatin1(table));

    frontoffice::PositionExport positions;
    positions.request.exchange = kNse;
    positions.request.asOn = positions.request.priceDate = bench::kDay;
    const QString positionsPath = company.empty().place(QStringLiteral("positions"));
    Measured comma = measured(s, [&] { requireDone(exportPositions(s, positions, positionsPath), "comma"); });
    positions.layout = frontoffice::PositionLayout::FtB;
    Measured ft = measured(s, [&] {
        requireDone(exportFtPositions(s, positions, company.empty().place(QStringLiteral("ft.txt"))), "FT B");
    });
    comma.plain = ft.plain = plainRead(
        s,
        QStringLiteral("SELECT T.CLIENTCODE, SUM(T.TRN_QTY), SUM(T.TRN_QTY * D.CLOSPRICE * T.MULTIPLIER) FROM %1 T "
                       "LEFT JOIN %2 D ON D.WDATE = ? AND D.CONTNAME = T.SECURITYNAME AND D.EXCHANGE = T.EXCHANGE "
                       "WHERE T.EXCHANGE = ? AND T.TRADE_DATE <= ? GROUP BY T.CLIENTCODE, T.SECURITYNAME")
            .arg(s.table(tables::CUTRNMAST), s.table(tables::CUDAILYPRICE)),
        {bench::kDay, kNse, bench::kDay});

    // The openings written plainly into an indexed copy of the ledger, then by Start.
    const double plainOpenings = bench::plainInsertLike(
        s, s.owner(tables::PARTYTRN), QStringLiteral("PARTYTRN"),
        QStringLiteral("(PARTY_CD, EXCHANGE, WDATE, CREDIT, DEBIT, NARR, TRN_TYPE) SELECT PARTY_CD, EXCHANGE, ?, "
                       "CASE WHEN OPBAL > 0 THEN OPBAL ELSE 0 END, CASE WHEN OPBAL < 0 THEN -OPBAL ELSE 0 END, ?, ? "
                       "FROM %1 WHERE OPBAL <> 0")
            .arg(s.table(tables::CUPARTYMST_FIXES)),
        {OpeningBalances(s).openingDate(), QStringLiteral("Op.Balance"), QStringLiteral("O")});
    Measured opening = measured(s, [&] { requireDone(OpeningBalances(s).start(), "Start"); });
    opening.plain = plainOpenings;

    // A day's batch refreshes the ledger's statistics once Start has filled it.
    s.db().dialect().refreshStatistics(s.db(), s.owner(tables::PARTYTRN), QStringLiteral("PARTYTRN"));

    frontoffice::DepositRequest deposits;
    deposits.asOn = bench::kDay;
    Measured deposit = measured(s, [&] {
        requireDone(exportDeposits(s, deposits, company.empty().place(QStringLiteral("deposit"))), "deposit");
    });
    // The file's columns of the same ledger lines, read through the client
    // and settings rows every line of the file must have.
    deposit.plain =
        plainRead(s,
                  QStringLiteral("SELECT T.PARTY_CD, %1, T.EXCHANGE FROM %2 T JOIN %3 F ON F.EXCHANGE = T.EXCHANGE AND "
                                 "F.PARTY_CD = T.PARTY_CD JOIN %4 P ON P.PAR_CODE = T.PARTY_CD WHERE T.WDATE <= ? AND "
                                 "P.GROUPCODE LIKE ? GROUP BY T.EXCHANGE, T.PARTY_CD")
                      .arg(balancePaiseSql(s.db().dialect(), QStringLiteral("T")), s.table(tables::PARTYTRN),
                           s.table(tables::CUPARTYMST_FIXES), s.table(tables::CUPARTYMST)),
                  {bench::kDay, QStringLiteral("Sundry%")});

    Measured expiry;
    expiry.plain = bench::seconds([&] {
        db::Transaction work(s.db());
        s.db().execute(QStringLiteral("UPDATE %1 SET EXPIRYDATE = ?, SECURITYNAME = ? WHERE EXCHANGE = ? AND "
                                      "INSTRUMENT_TYPE = ? AND EXPIRYDATE = ?")
                           .arg(s.table(tables::CUTRNMAST)),
                       {kNextExpiry, QStringLiteral("FUTCURUSDINR26APR2012"), kNse, QStringLiteral("FUTCUR"), kExpiry});
    });
    const bench::PassFigures changed = bench::measurePass(s, [&] {
        requireDone(ExpiryChange(s).run({kNse, QStringLiteral("FUTCUR"), kExpiry, kNextExpiry}), "expiry change");
    });
    static_cast<bench::PassFigures&>(expiry) = changed;

    for (const Measured& m : {comma, ft, deposit, expiry, opening})
        std::printf("%.6f %lld %ld %.6f ", m.seconds, static_cast<long long>(m.statements), m.peakKiB, m.plain);
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toLongLong());
    std::printf("%-9s %9s %-10s %8s %8s %-*s %6s %7s\n", "engine", "trades", "path", "seconds", "plain s",
                bench::kRatioWidth, "ratio", "stmts", "peakMiB");
    const char* paths[] = {"comma", "FT B", "Quendrix", "expiry", "Start"};
    for (const qint64 trades : bench::sizesFrom(args)) {
        for (const QString& engine : bench::engines()) {
            const QList<double> m = bench::medianOf({QStringLiteral("--run"), engine, QString::number(trades)}, 1);
            for (int i = 0; i < 5; ++i)
                std::printf("%-9s %9lld %-10s %8.3f %8.3f %-*s %6.0f %7.1f\n", qPrintable(engine),
                            static_cast<long long>(trades), paths[i], m[4 * i], m[4 * i + 3], bench::kRatioWidth,
                            bench::ratioText(m[4 * i] / m[4 * i + 3], bench::noTarget).c_str(), m[4 * i + 1],
                            m[4 * i + 2] / 1024);
            std::fflush(stdout);
        }
    }
    return 0;
}
