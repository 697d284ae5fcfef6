// The two tax registers over GST-era days of a generated company of 10,000
// clients: each day a bill per client with its GST, the bills' stamp and
// call-and-trade lines posted through the door, and the day's trades. Both
// registers over one day and over twenty, beside one plain grouped SELECT
// over the same rows, read to the end.
//
//   bench_tax-registers [days...] [--trades N]
//                               by default 1 and 20 days of 1,000,000 trades;
//                               on SQLite, and on PostgreSQL when
//                               $VELTO_BENCH_PG names a server.
//   bench_tax-registers --run <engine> <days> <trades>
//                               one run; prints a line per figure (name,
//                               seconds, statements).

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "GeneratedTrades.h"
#include "Phases.h"
#include "billing/taxes/GstRegister.h"
#include "billing/taxes/StampDutyRegister.h"
#include "common/LedgerPosting.h"
#include "platform/loader/BulkLoader.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::billing::taxes;

namespace {

const QString kOwner = QStringLiteral("BENCH");
constexpr int kClients = 10000;
// Each register within four plain passes over its rows.
constexpr bench::Target kTarget = 4;
const QDate kFirstDay(2024, 1, 1);

QString client(qint64 i) { return QStringLiteral("TM%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

void masters(Session& s) {
    db::Connection& c = s.db();
    loader::TableWriter parties(c, {kOwner, QStringLiteral("CUPARTYMST")},
                                {"PAR_CODE", "PAR_NAME", "BRANCHIND", "STATECODE", "GSTSTATECODE"});
    for (int i = 0; i < kClients; ++i) {
        parties.text(client(i));
        parties.text(QStringLiteral("Client ") + client(i));
        parties.text(QStringLiteral("B%1").arg(i % 20));
        parties.text(i % 3 == 0 ? QStringLiteral("MH") : QStringLiteral("KA"));
        parties.text(i % 3 == 0 ? QStringLiteral("27") : QStringLiteral("29"));
        parties.endRow();
    }
    parties.finish();
    for (int b = 0; b < 20; ++b)
        c.execute(QStringLiteral("INSERT INTO %1 (CODE, STCODE) VALUES (?, '27')").arg(s.table(tables::BRANCHMST)),
                  {QStringLiteral("B%1").arg(b)});
    for (const auto& [code, name] : {std::pair{"27", "MAHARASHTRA"}, {"29", "KARNATAKA"}})
        c.execute(QStringLiteral("INSERT INTO %1 (CODE, NAME) VALUES (?, ?)").arg(s.table(tables::GSTSTATEMST)),
                  {QString::fromLatin1(code), QString::fromLatin1(name)});
    c.execute(QStringLiteral("UPDATE %1 SET STAMPDUTYCONTROL = 'STAMPDUTY', CLTR_CONTROLAC = 'CALLTRADE', "
                             "DEF_STCODE = '27', COMCMID = 'OWN01' WHERE EXCHANGE = 'NSE'")
                  .arg(s.table(tables::CUPARA)));
}

void bills(Session& s, const QList<QDate>& days) {
    loader::TableWriter w(s.db(), {kOwner, QStringLiteral("CUBILL")},
                          {"BDATE", "BILLDATE", "CLIENTID", "EXCHANGE", "BILLNO", "BILLTYPE", "BROK", "NSETAX", "STAMP",
                           "TAX1", "TAX1_GST", "CGST", "SGST", "IGST", "DEALING_STATECD", "CLIENT_STATECD"});
    for (const QDate& d : days)
        for (int i = 0; i < kClients; ++i) {
            const bool local = i % 3 == 0;
            const double brok = 10 + i % 50;
            w.date(d.startOfDay());
            w.date(d.startOfDay());
            w.text(client(i));
            w.text(QStringLiteral("NSE"));
            w.text(QStringLiteral("DLYMTM") + d.toString(QStringLiteral("yyMMdd")) + client(i));
            w.text(QStringLiteral("DLYMTM"));
            w.number(brok);
            w.number(1.25);
            w.number(0.5 + i % 4);
            w.number(0.1);
            w.text(QStringLiteral("Y"));
            w.number(local ? brok * 0.09 : 0);
            w.number(local ? brok * 0.09 : 0);
            w.number(local ? 0 : brok * 0.18);
            w.text(QStringLiteral("27"));
            w.text(local ? QStringLiteral("27") : QStringLiteral("29"));
            w.endRow();
        }
    w.finish();
}

// Each bill's stamp duty and call-and-trade charge against the client, one
// set-based statement through the door for each kind of line.
void ledger(Session& s, db::Transaction& work) {
    LedgerJournal journal(s, work);
    const QString b = s.table(tables::CUBILL);
    for (const char* lines :
         {"SELECT BILLNO, BILLDATE, 'STAMPDUTY', 'NSE', NULL, 'Stamp duty', BILLNO, BDATE, 0, STAMP, 'F', 0, CLIENTID "
          "FROM %1",
          "SELECT BILLNO, BILLDATE, 'CALLTRADE', 'NSE', NULL, 'Call and trade', 'CNT' || BILLNO, BDATE, 0, 5, 'F', 0, "
          "CLIENTID FROM %1",
          "SELECT BILLNO, BILLDATE, CLIENTID, 'NSE', NULL, 'Charges', BILLNO, BDATE, STAMP + 5, 0, 'F', 0, NULL FROM "
          "%1"})
        journal.addSelected(QString::fromLatin1(lines).arg(b), {}, {QStringLiteral("ETAX_CLIENT")});
    journal.close();
}

int runOnce(const QString& engine, int dayCount, qint64 perDay) {
    bench::EmptyCompany company(engine, kOwner, QDate(2023, 4, 1));
    Session& s = company.session();
    const QList<QDate> days = bench::weekdaysFrom(kFirstDay, dayCount);
    LedgerJournal::prepare(s);
    {
        db::Transaction work(s.db());
        masters(s);
        bills(s, days);
        ledger(s, work);
        bench::writeGeneratedTrades(s, kOwner, days, perDay, client);
        work.commit();
    }
    db::Connection& c = s.db();
    if (c.engine() == db::Engine::Postgres)
        c.execute(QStringLiteral("ANALYZE"));
    bench::Phases phases(c);
    const auto measure = [&](const QString& name, const std::function<void()>& pass) { phases.measure(name, pass); };
    const QDate from = days.first(), to = days.last();
    qint64 rows = 0;
    measure(QStringLiteral("stamp register"), [&] {
        stampDutyRegister(s, {.exchange = QStringLiteral("NSE"), .from = from, .to = to})
            .open([&](const QVariantList&) { ++rows; });
    });
    measure(QStringLiteral("plain trades"), [&] {
        bench::readAll(
            c.query(QStringLiteral("SELECT CLIENTCODE, SUM(ABS(TRN_QTY) * TRADEPRICE * MULTIPLIER) FROM %1 "
                                   "WHERE TRADE_DATE BETWEEN ? AND ? GROUP BY CLIENTCODE ORDER BY CLIENTCODE")
                        .arg(s.table(tables::CUTRNMAST)),
                    {from, to}));
    });
    GstRegisterRequest gst{.from = from, .to = to};
    gst.clientWise = gst.stateWise = true;
    // Every amount the register sums, over the same bills and ledger lines:
    // the bills' nine, the call-and-trade lines and the expense postings.
    const auto plainBills = [&] {
        bench::readAll(c.query(
            QStringLiteral("SELECT CLIENTID, SUM(BROK), SUM(NSETAX), SUM(TAX1), SUM(TAX2), SUM(TAX3), SUM(CGST), "
                           "SUM(SGST), SUM(IGST), SUM(UTT) FROM %1 WHERE BILLDATE BETWEEN ? AND ? GROUP BY CLIENTID "
                           "UNION ALL SELECT ETAX_CLIENT, SUM(CREDIT), 0, 0, 0, 0, 0, 0, 0, 0 FROM %2 WHERE WDATE "
                           "BETWEEN ? AND ? AND PARTY_CD = 'CALLTRADE' GROUP BY ETAX_CLIENT UNION ALL SELECT "
                           "ETAX_CLIENT, SUM(CREDIT), 0, 0, 0, 0, 0, 0, 0, 0 FROM %2 WHERE WDATE BETWEEN ? AND ? AND "
                           "TRN_TYPE = 'G' GROUP BY ETAX_CLIENT")
                .arg(s.table(tables::CUBILL), s.table(tables::PARTYTRN)),
            {from, to, from, to, from, to}));
    };
    // Once untimed: the register, timed first, read the bills and ledger
    // lines back into the engine's cache after the stamp register's trades
    // had pushed them out, where its plain read came after it to the rows
    // the register left cached.
    plainBills();
    measure(QStringLiteral("gst register"), [&] { gstRegister(s, gst).open([&](const QVariantList&) { ++rows; }); });
    measure(QStringLiteral("plain bills"), plainBills);
    std::printf("rows\t%lld\t0\n", static_cast<long long>(rows));
    phases.print("register KiB");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toInt(), args[4].toLongLong());
    qint64 perDay = 1000000;
    if (const qsizetype at = args.indexOf(QStringLiteral("--trades")); at > 0 && at + 1 < args.size()) {
        perDay = args[at + 1].toLongLong();
        args.remove(at, 2);
    }
    QList<int> dayCounts;
    for (qsizetype i = 1; i < args.size(); ++i)
        dayCounts << args[i].toInt();
    if (dayCounts.isEmpty())
        dayCounts = {1, 20};
    for (const QString& engine : bench::engines())
        for (const int dayCount : dayCounts) {
            const QHash<QString, std::pair<double, qint64>> f = bench::namedFiguresOf(
                {QStringLiteral("--run"), engine, QString::number(dayCount), QString::number(perDay)});
            std::printf("%s, %d day(s) of %lld trades, %d clients:\n", qPrintable(engine), dayCount,
                        static_cast<long long>(perDay), kClients);
            bench::printRatios(f, {{"stamp register", "plain trades", kTarget},
                                   {"plain trades", "plain trades"},
                                   {"gst register", "plain bills", kTarget},
                                   {"plain bills", "plain bills"}});
            std::printf("  the registers' peak resident memory: %.1f MiB\n\n",
                        f.value(QStringLiteral("register KiB")).first / 1024);
        }
    return 0;
}
