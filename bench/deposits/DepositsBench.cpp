// "Update Deposit Margin" over a margin day of 1,000 and of 5,000 clients,
// beside the engine's raw speed on the same rows: each client with an MG13
// row, settings with a cash margin account, twenty ledger lines (a margin
// block among them), bank receipts and an unposted voucher, two collateral
// scrips, and a balance in the NSE capital-market back office registered as
// a separate owner. The NSE run takes the screen's presets with the bank
// receipts, uncleared cheques, the capital balance and the T-day pass; the
// MCX-SX day the same with its exchange's rules, its NSE currency balance
// and "Ignore PRO" in place of the T-day pass.
//
//   bench_deposits            SQLite, and PostgreSQL when $VELTO_BENCH_PG
//                             names a server (scripts/bench starts one);
//                             each figure the median of three runs, each a
//                             process of its own.
//   bench_deposits --run <engine> <exchange> <clients>
//                             one run: the day seeded untimed, then the
//                             computation and the raw pass, each timed;
//                             prints "deposit-s raw-s statements".

#include "../BenchDay.h"
#include "margin/DepositComputation.h"
#include "margin/MarginEditRules.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::bench;

namespace {

const QDate kMarginDay(2012, 3, 23), kMonday(2012, 3, 26), kOpening(2012, 3, 1);
const QString kNse = QStringLiteral("NSE");
const QString kCapital = QStringLiteral("BENCHNSE");

// Rows of one table through the engine's bulk path, `row(i, writer)` for
// each of `count`.
void write(Session& s, const QString& owner, const QString& table, const QStringList& columns, qint64 count,
           const std::function<void(qint64, loader::TableWriter&)>& row) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    loader::TableWriter out(c, loader::TableName{owner, table}, columns);
    for (qint64 i = 0; i < count; ++i) {
        row(i, out);
        out.endRow();
    }
    out.finish();
    work.commit();
}

QDateTime at(const QDate& day) { return QDateTime(day, QTime()); }

void seed(Session& s, const QString& exchange, qint64 clients) {
    db::Connection& c = s.db();
    const QString owner = s.user;
    write(s, owner, QStringLiteral("CUMARGIN"),
          {QStringLiteral("WDATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCD"), QStringLiteral("FILETYPE"),
           QStringLiteral("MARGIN"), QStringLiteral("MTMLOSS")},
          clients, [&](qint64 i, loader::TableWriter& w) {
              w.date(at(kMarginDay));
              w.text(exchange);
              w.text(client(i));
              w.text(QStringLiteral("MG13"));
              w.number(50000 + i % 1000 * 100);
              w.number(i % 7 * 10);
          });
    write(s, owner, QStringLiteral("CUPARTYMST_FIXES"),
          {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"), QStringLiteral("CASHMARGINACCOUNTCODE")}, clients,
          [&](qint64 i, loader::TableWriter& w) {
              w.text(client(i));
              w.text(exchange);
              w.text(QStringLiteral("CM") + client(i).mid(2));
          });
    constexpr int kLines = 20;
    write(s, s.owner(tables::PARTYTRN), QStringLiteral("PARTYTRN"),
          {QStringLiteral("PARTY_CD"), QStringLiteral("WDATE"), QStringLiteral("VALUE_DATE"), QStringLiteral("DEBIT"),
           QStringLiteral("CREDIT"), QStringLiteral("BILLNO"), QStringLiteral("EXCHANGE")},
          clients * kLines, [&](qint64 i, loader::TableWriter& w) {
              const qint64 who = i / kLines, which = i % kLines;
              const bool block = which == 0, cash = which == 1;
              const QDate day = block ? kMarginDay.addDays(-1) : kOpening.addDays(int(which));
              w.text(cash ? QStringLiteral("CM") + client(who).mid(2) : client(who));
              w.date(at(day));
              w.date(at(day));
              w.number(block ? 40000 : which % 3 == 0 ? 1500 : 0);
              w.number(block ? 0 : which % 3 == 0 ? 0 : 2500);
              block ? w.text(QStringLiteral("CDSMarg")) : w.null();
              w.text(exchange);
          });
    write(s, s.owner(tables::VOUFILE), QStringLiteral("VOUFILE"),
          {QStringLiteral("CLIENTCODE"), QStringLiteral("VOUTYPE"), QStringLiteral("VOUNO"), QStringLiteral("VOUDATE"),
           QStringLiteral("CREDIT"), QStringLiteral("EXCHANGE")},
          clients * 2, [&](qint64 i, loader::TableWriter& w) {
              const bool receipt = i % 2 == 0;
              w.text(client(i / 2));
              w.text(receipt ? QStringLiteral("BRV") : QStringLiteral("JV"));
              w.text(receipt ? QStringLiteral("B%1").arg(i) : QStringLiteral("UnPosted"));
              w.date(at(receipt ? kMonday : kMarginDay));
              w.number(750);
              w.text(exchange);
          });
    for (const char* scrip : {"S1", "S2"}) {
        c.execute(QStringLiteral("INSERT INTO %1 (SCRIPCD, CLOSPRICE) VALUES (?, ?)")
                      .arg(s.table(tables::SECURITYVALUEPRICE)),
                  {QString::fromLatin1(scrip), 125.5});
        c.execute(QStringLiteral("INSERT INTO %1 (SH_CODE, VARIANCE) VALUES (?, ?)").arg(s.table(tables::SHAREMST)),
                  {QString::fromLatin1(scrip), 80});
    }
    write(s, owner, QStringLiteral("SECURITYDEPOSIT"),
          {QStringLiteral("CLIENTCD"), QStringLiteral("SCRIPCD"), QStringLiteral("TRXDATE"),
           QStringLiteral("DQTYCREDIT"), QStringLiteral("DQTYDEBIT")},
          clients * 2, [](qint64 i, loader::TableWriter& w) {
              w.text(client(i / 2));
              w.text(i % 2 == 0 ? QStringLiteral("S1") : QStringLiteral("S2"));
              w.date(at(kOpening));
              w.integer(100 + i % 50);
              w.integer(0);
          });
    // The capital market's ledger as a separate owner, registered.
    const db::Dialect& dialect = c.dialect();
    dialect.createOwner(c, kCapital);
    dialect.createTable(c, kCapital, QStringLiteral("PARTYTRN"),
                        db::parseColumnList(QStringLiteral("(PARTY_CD VARCHAR2(10), WDATE DATE, DEBIT NUMBER(14,2), "
                                                           "CREDIT NUMBER(14,2), BILLNO VARCHAR2(25))")));
    dialect.createTable(c, kCapital, QStringLiteral("PARTYMST"),
                        db::parseColumnList(QStringLiteral("(PAR_CODE VARCHAR2(10), MARGINACCOUNT VARCHAR2(10), "
                                                           "FODAILYMARGINCODE VARCHAR2(10))")));
    write(s, kCapital, QStringLiteral("PARTYTRN"),
          {QStringLiteral("PARTY_CD"), QStringLiteral("WDATE"), QStringLiteral("DEBIT"), QStringLiteral("CREDIT")},
          clients * 5, [](qint64 i, loader::TableWriter& w) {
              w.text(client(i / 5));
              w.date(at(kOpening.addDays(int(i % 5))));
              w.number(i % 2 == 0 ? 300 : 0);
              w.number(i % 2 == 0 ? 0 : 1100);
          });
    bench::registerSibling(s, kNse, QStringLiteral("NSELINK"), kCapital);
    for (const QString& t : {QStringLiteral("CUMARGIN"), QStringLiteral("PARTYTRN"), QStringLiteral("VOUFILE")})
        dialect.refreshStatistics(c, t == QLatin1String("CUMARGIN") ? owner : s.owner(tables::PARTYTRN), t);
}

// The same rows read and written by the engine alone: the day's clients with
// their ledger, collateral and capital balances in one grouped query each,
// and their margin rows updated by one statement.
void rawPass(Session& s) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    for (const QString& sql :
         {QStringLiteral("SELECT L.PARTY_CD, SUM(COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0)) FROM %1 L "
                         "GROUP BY L.PARTY_CD")
              .arg(s.table(tables::PARTYTRN)),
          QStringLiteral("SELECT D.CLIENTCD, SUM(D.DQTYCREDIT * P.CLOSPRICE) FROM %1 D JOIN %2 P "
                         "ON P.SCRIPCD = D.SCRIPCD GROUP BY D.CLIENTCD")
              .arg(s.table(tables::SECURITYDEPOSIT), s.table(tables::SECURITYVALUEPRICE)),
          QStringLiteral("SELECT L.PARTY_CD, SUM(COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0)) FROM %1 L "
                         "GROUP BY L.PARTY_CD")
              .arg(db::qualified(kCapital, QStringLiteral("PARTYTRN")))}) {
        auto q = c.query(sql);
        while (q.next()) {
        }
    }
    c.execute(QStringLiteral("UPDATE %1 SET DEPOSITMARGIN = MARGIN WHERE WDATE = ?").arg(s.table(tables::CUMARGIN)),
              {kMarginDay});
    work.commit();
}

int runOnce(const QString& engine, const QString& exchange, qint64 clients) {
    EmptyCompany company(engine, kOwner, QDate(2011, 4, 1));
    Session& s = company.session();
    seed(s, exchange, clients);
    margin::DepositRequest r = margin::MarginEditRules::of(exchange).depositRequest(exchange);
    r.marginDate = r.asOnDate = kMarginDay;
    r.nextDayDate = kMonday;
    r.bankReceipts = r.unclearedCheques = r.capitalBalance = true;
    if (exchange == kNse)
        r.mtmT1 = true;
    else
        r.mcxBalance = r.ownAccountsAtMargin = true;
    db::Connection& c = s.db();
    const qint64 before = c.statementCount();
    margin::DepositResult result;
    const double deposit = seconds([&] { result = margin::DepositComputation(s).run(r); });
    const qint64 statements = c.statementCount() - before;
    if (result.outcome != Outcome::Done)
        qFatal("the deposit computation did not commit: %s", qPrintable(result.message.text));
    const double raw = seconds([&] { rawPass(s); });
    std::printf("%.6f %.6f %lld\n", deposit, raw, static_cast<long long>(statements));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3], args[4].toLongLong());
    std::printf("%-9s %-8s %7s %10s %7s %-*s %10s\n", "engine", "exchange", "clients", "deposit s", "raw s",
                kRatioWidth, "ratio", "statements");
    for (const QString& engine : engines())
        for (const QString& exchange : {kNse, QStringLiteral("MCX")})
            for (const qint64 clients : {qint64(1000), qint64(5000)}) {
                const QList<double> m =
                    medianOfThree({QStringLiteral("--run"), engine, exchange, QString::number(clients)});
                std::printf("%-9s %-8s %7lld %10.2f %7.2f %-*s %10.0f\n", qPrintable(engine), qPrintable(exchange),
                            static_cast<long long>(clients), m[0], m[1], kRatioWidth,
                            ratioText(m[0] / m[1], noTarget).c_str(), m[2]);
                std::fflush(stdout);
            }
    return 0;
}
