/*
 * Times the transaction tax of a generated MCX day in two steps, calculation and posting, beside a
 * plain grouped insert of the same sales. sttBench asks medianOfThree for each engine, trade count
 * and client count, with the --run-stt arguments that lead to sttRunOnce. That function seeds the
 * day, runs the plain pass, then calculates and posts on one session. The six figures it prints
 * are read back by index, so their order must agree on both sides.
 */
#include "SttBench.h"

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "billing/taxes/SttPosting.h"
#include "platform/db/Dialect.h"

#include <cstdio>

namespace velto::bench {

namespace {

const QString kOwner = QStringLiteral("BENCH");
// Shared by the seeding, the plain pass and both requests; the passes would find no trades if one
// of them used another day.
const QDate kDay{2024, 1, 5};
constexpr int kFigures = 6;  // plain; calculation seconds, statements; posting seconds, statements; lines

// The numbers 1 to `count` as a table N(I), made by the engine itself.
QString numbers(qint64 count) {
    return QStringLiteral(
               "(WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
               "SELECT I FROM N) n")
        .arg(count);
}

// `clients` clients with their MCX settings and the clearing bank, and a
// day of `trades` futures trades over four contracts, about half of each
// client's trades sales.
void seedDay(Session& s, qint64 trades, qint64 clients) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    // A template for the code's SQL. Parties use I - 1 and trades I % clients, which both run from
    // 0 to clients - 1, so with 1000 clients both give C100000 to C100999.
    const QString code = QStringLiteral("'C' || CAST(100000 + %1 AS VARCHAR(10))");
    c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME) SELECT %2, 'Client' FROM %3")
                  .arg(s.table(tables::CUPARTYMST), code.arg(QStringLiteral("I - 1")), numbers(clients)));
    // The posting request names this code as its bank, so the two must stay the same.
    c.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME) VALUES ('BANK', 'Clearing bank')")
                  .arg(s.table(tables::CUPARTYMST)));
    c.execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE) SELECT %2, 'MCX' FROM %3")
                  .arg(s.table(tables::CUPARTYMST_FIXES), code.arg(QStringLiteral("I - 1")), numbers(clients)));
    // With 1000 clients, trade 2503 is C100503 selling 4 CRUDEOIL at 50003: round 2503 / 1000 = 2
    // is even, hence a sale. Both client counts in use are multiples of four, so a client stays
    // with one symbol. The space in I % 4 matters, as arg() would take %4 for a placeholder.
    c.execute(
        QStringLiteral(
            "INSERT INTO %1 (TRN_SLNO, TRADE_DATE, TRADENO, CLIENTCODE, EXCHANGE, INSTRUMENT_TYPE, SYMBOL, "
            "EXPIRYDATE, TRN_QTY, TRADEPRICE, MULTIPLIER, TRADESTATUS) "
            "SELECT I, ?, I, %2, 'MCX', 'FUTCOM', CASE I % 4 WHEN 0 THEN 'GOLD' WHEN 1 THEN 'SILVER' "
            "WHEN 2 THEN 'COPPER' ELSE 'CRUDEOIL' END, ?, CASE WHEN (I / %3) % 2 = 0 THEN -1 ELSE 1 END * (1 + I % 5), "
            "50000 + I % 50, 1, '11' FROM %4")
            .arg(s.table(tables::COTRNMAST), code.arg(QStringLiteral("I % %1").arg(clients)), QString::number(clients),
                 numbers(trades)),
        {kDay, QDate(2024, 2, 5)});
    work.commit();
    // Done after the commit and outside any timing, so the passes are planned on the filled
    // tables.
    for (const char* table : {"COTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES"})
        c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
}

// The engine's own speed over the day: one grouped INSERT ... SELECT of
// each client's sales per contract, the least the calculation does.
double plainPass(Session& s) {
    db::Connection& c = s.db();
    // Made outside the timed part, which leaves only the insert and its commit in the seconds.
    c.dialect().replaceTempTable(
        c, QStringLiteral("VT_PLAIN_STT"),
        db::parseColumnList(QStringLiteral("(CLIENTCODE VARCHAR2(10), SYMBOL VARCHAR2(20), EXPIRYDATE DATE, "
                                           "SELL_QTY NUMBER(15), SELL_VALUE NUMBER(20,4))")));
    return seconds([&] {
        db::Transaction work(c);
        // Sales are stored as negative quantities, so the minus signs make both sums positive: -4
        // at 50003 adds 4 and 200012.
        c.execute(QStringLiteral("INSERT INTO VT_PLAIN_STT SELECT CLIENTCODE, SYMBOL, EXPIRYDATE, SUM(-TRN_QTY), "
                                 "SUM(-TRN_QTY * TRADEPRICE) FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = 'MCX' "
                                 "AND TRN_QTY < 0 GROUP BY CLIENTCODE, SYMBOL, EXPIRYDATE")
                      .arg(s.table(tables::COTRNMAST)),
                  {kDay});
        work.commit();
    });
}

// The seconds and statements of `step`, which must end Done.
std::pair<double, qint64> measured(Session& s, const char* what, const std::function<RunResult()>& step) {
    // The count is a running total of this connection, so the step's share is the difference
    // between the readings before and after it.
    const qint64 before = s.db().statementCount();
    RunResult result;
    const double secs = seconds([&] { result = step(); });
    // Ends the process, so a failed step cannot pass for a fast one.
    if (result.outcome != Outcome::Done)
        qFatal("the %s did not run: %s", what, qPrintable(result.message.text));
    return {secs, s.db().statementCount() - before};
}

}  // namespace

int sttRunOnce(const QString& engine, qint64 trades, qint64 clients) {
    EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    seedDay(s, trades, clients);
    const double plain = plainPass(s);
    // One object serves both steps, calculation first and posting second, each measured on its
    // own.
    billing::taxes::SttPosting stt(s);
    billing::taxes::SttCalculationRequest calculation;
    calculation.exchange = QStringLiteral("MCX");
    calculation.tradeDate = kDay;
    calculation.userId = s.vars.loginUserId;
    const auto [calcSeconds, calcStatements] = measured(s, "calculation", [&] { return stt.calculate(calculation); });
    billing::taxes::SttPostingRequest posting{
        QStringLiteral("MCX"), kDay, kDay, billing::taxes::SttPosting::narration(kDay), QStringLiteral("BANK"), false,
        s.vars.loginUserId};
    // Declared outside the lambda because measured() hands back only seconds and statements, while
    // the rows posted are needed for the last figure.
    RunResult posted;
    const auto [postSeconds, postStatements] = measured(s, "posting", [&] {
        posted = stt.post(posting, {});
        return posted;
    });
    // The order here is that of m[0] to m[5] in sttBench.
    printFigures(
        {plain, calcSeconds, double(calcStatements), postSeconds, double(postStatements), double(posted.rows)});
    return 0;
}

int sttBench(const QStringList& args) {
    const QList<qint64> sizes = sizesFrom(args);
    std::printf("%-9s %9s %8s %9s %6s %9s %6s %9s %-*s %9s\n", "engine", "trades", "clients", "calc s", "stmts",
                "post s", "stmts", "plain s", kRatioWidth, "passes", "lines");
    for (const QString& engine : engines())
        for (qint64 trades : sizes)
            for (qint64 clients : {1000, 10000}) {
                const QList<double> m = medianOfThree(
                    {QStringLiteral("--run-stt"), engine, QString::number(trades), QString::number(clients)});
                if (m.size() < kFigures)
                    qFatal("an STT run printed %lld figures", static_cast<long long>(m.size()));
                // The ratio sets both steps together against the plain pass: 1.2 s and 0.8 s over
                // 0.4 s make 5. The plain figure comes first in m but is printed after the steps.
                std::printf("%-9s %9lld %8lld %9.2f %6.0f %9.2f %6.0f %9.3f %-*s %9.0f\n", qPrintable(engine),
                            static_cast<long long>(trades), static_cast<long long>(clients), m[1], m[2], m[3], m[4],
                            m[0], kRatioWidth, ratioText((m[1] + m[3]) / m[0], noTarget).c_str(), m[5]);
                std::fflush(stdout);
            }
    return 0;
}

}  // namespace velto::bench
