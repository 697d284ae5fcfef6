// The futures bills of a range of days, posted by the range posting and, in
// the same run, day by day through the futures bill run, with the readers
// of what they wrote: the posting readiness grid (one day and the whole
// range), the range's bill summary, the payment control report and one
// day's bill report, beside plain grouped sums of CUBILL and PARTYTRN.
// A generated NSE company of 10,000 clients trading USDINR futures of two
// expiries, positions carried from day to day, the near month expiring
// inside the range.
//
//   bench_ranges [days] [trades-per-day]
//                      by default 20 days of 100,000 trades; on SQLite, and
//                      on PostgreSQL when $VELTO_BENCH_PG names a server
//                      (scripts/bench starts one). One run per engine, a
//                      process of its own, so that its peak memory is its own.
//   bench_ranges --run <engine> <days> <trades-per-day>
//                      one run; prints its figures on one line.

#include "BenchRuns.h"
#include "EmptyCompany.h"
#include "billing/BillReport.h"
#include "billing/BillSummary.h"
#include "billing/FuturesBillRun.h"
#include "billing/PostingReadiness.h"
#include "billing/RangePosting.h"
#include "masters/ContractName.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"
#include "reports/paycontrol/PaymentReport.h"
#include "schema/Tables.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velto;
using namespace velto::billing;

namespace {

const QString kOwner = QStringLiteral("BENCH");
const QString kNse = QStringLiteral("NSE");
const QString kFutcur = QStringLiteral("FUTCUR");
const QString kUsdinr = QStringLiteral("USDINR");
const QDate kFirstDay(2024, 1, 1);  // a Monday
const QDate kFarExpiry(2024, 3, 26);
constexpr int kClients = 10000;

QString client(qint64 i) { return QStringLiteral("C%1").arg(i % kClients, 5, 10, QLatin1Char('0')); }

// The weekdays of the range from the first day on.
QList<QDate> tradingDays(int days) {
    QList<QDate> out;
    for (QDate d = kFirstDay; out.size() < days; d = d.addDays(1))
        if (d.dayOfWeek() < 6)
            out << d;
    return out;
}

// The company, its clients in five branches and ten groups, and the range's
// trades: each day every client trades the far month, and until it expires
// (two thirds into the range) the near month too.
class RangesCompany {
public:
    RangesCompany(const QString& engine, int days, qint64 trades)
        : days_(tradingDays(days)), company_(engine, kOwner, QDate(2023, 4, 1)) {
        nearExpiry_ = days_[(days_.size() * 2) / 3];
        db::Connection& c = *session().con3;
        {
            db::Transaction work(c);
            masters();
            book(trades);
            work.commit();
        }
        for (const char* table : {"CUTRNMAST", "CUPARTYMST", "CUPARTYMST_FIXES", "CUDAILYPRICE"})
            c.dialect().refreshStatistics(c, kOwner, QString::fromLatin1(table));
    }
    Session& session() { return company_.session(); }
    const QList<QDate>& days() const { return days_; }
    const QDate& nearExpiry() const { return nearExpiry_; }

private:
    void masters() {
        Session& s = session();
        db::Connection& c = *s.con3;
        loader::TableWriter parties(
            c, {kOwner, QStringLiteral("CUPARTYMST")},
            {QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("BRANCHIND"),
             QStringLiteral("GROUPCLIENT"), QStringLiteral("GROUPCODE"), QStringLiteral("ITAXNO")});
        for (int i = 0; i < kClients; ++i) {
            parties.text(client(i));
            parties.text(QStringLiteral("Client ") + client(i));
            parties.text(QStringLiteral("B%1").arg(i % 5));
            parties.text(QStringLiteral("G%1").arg(i % 10));
            parties.text(QStringLiteral("Sundry Debtors/Creditors"));
            parties.text(QStringLiteral("AAAPA%1A").arg(i, 4, 10, QLatin1Char('0')));
            parties.endRow();
        }
        parties.text(QStringLiteral("BROKERAGE"));
        parties.text(QStringLiteral("Brokerage earned"));
        for (int k = 0; k < 4; ++k)
            parties.null();
        parties.endRow();
        parties.finish();
        // Every client pays brokerage and service tax by the charge slabs.
        c.execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE, BROKERAGEMETHOD, STAXMETHOD) "
                                 "SELECT PAR_CODE, ?, 'Charge', 'Charge' FROM %2 WHERE BRANCHIND IS NOT NULL")
                      .arg(s.table(tables::CUPARTYMST_FIXES), s.table(tables::CUPARTYMST)),
                  {kNse});
        c.execute(QStringLiteral("UPDATE %1 SET STAXPER = ?, BROKACCOUNT = ?, COMBROKCODE = ?, STAXCD = ? "
                                 "WHERE EXCHANGE = ?")
                      .arg(s.table(tables::CUPARA)),
                  {18, QStringLiteral("BROKERAGE"), QStringLiteral("BROKERAGE"), QStringLiteral("STAXPAY"), kNse});
        // Without GST rates the master checks stay out of the figures.
        c.execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE IN (?, ?, ?, ?)").arg(s.table(tables::STAXMST)),
                  {QStringLiteral("CGST"), QStringLiteral("SGST"), QStringLiteral("IGST"), QStringLiteral("UTT")});
    }

    void book(qint64 trades) {
        Session& s = session();
        db::Connection& c = *s.con3;
        const QString near = masters::contractName(kFutcur, kUsdinr, nearExpiry_);
        const QString far = masters::contractName(kFutcur, kUsdinr, kFarExpiry);
        loader::TableWriter prices(c, {kOwner, QStringLiteral("CUDAILYPRICE")},
                                   {QStringLiteral("WDATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CONTNAME"),
                                    QStringLiteral("CLOSPRICE")});
        for (qsizetype d = 0; d < days_.size(); ++d)
            for (const QString& contract : {near, far})
                if (contract == far || days_[d] <= nearExpiry_) {
                    prices.date(QDateTime(days_[d], QTime()));
                    prices.text(kNse);
                    prices.text(contract);
                    prices.number(83.0 + 0.01 * double(d));
                    prices.endRow();
                }
        prices.finish();
        c.execute(QStringLiteral("INSERT INTO %1 (WDATE, EXCHANGE, SYMBOL, CLOSPRICE) VALUES (?, ?, ?, ?)")
                      .arg(s.table(tables::CUSYMBOLCLOSPRICE)),
                  {nearExpiry_, kNse, kUsdinr, 83.05});
        loader::TableWriter writer(
            c, {kOwner, QStringLiteral("CUTRNMAST")},
            {QStringLiteral("TRN_SLNO"), QStringLiteral("TRADENO"), QStringLiteral("TRADE_DATE"),
             QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCODE"), QStringLiteral("INSTRUMENT_TYPE"),
             QStringLiteral("SYMBOL"), QStringLiteral("EXPIRYDATE"), QStringLiteral("OPTIONTYPE"),
             QStringLiteral("SECURITYNAME"), QStringLiteral("TRADEPRICE"), QStringLiteral("NETPRICE"),
             QStringLiteral("TRN_QTY"), QStringLiteral("MULTIPLIER"), QStringLiteral("TRADESTATUS"),
             QStringLiteral("TRN_BROK"), QStringLiteral("BROKRECAL"), QStringLiteral("UNIT")});
        qint64 serial = 0;
        for (qsizetype d = 0; d < days_.size(); ++d)
            for (qint64 i = 0; i < trades; ++i) {
                const bool inNear = days_[d] <= nearExpiry_ && i / kClients % 2 == 1;
                const qint64 qty = (i % 3 == 0 ? -1000 : 1000) * (1 + i % 5);
                ++serial;
                writer.integer(serial);
                writer.integer(serial);
                writer.date(QDateTime(days_[d], QTime()));
                writer.text(kNse);
                writer.text(client(i));
                writer.text(kFutcur);
                writer.text(kUsdinr);
                writer.date(QDateTime(inNear ? nearExpiry_ : kFarExpiry, QTime()));
                writer.text(QStringLiteral("FF"));
                writer.text(inNear ? near : far);
                writer.number(83.0 + 0.01 * double(d) + (i % 100) / 10000.0);
                writer.number(83.0 + 0.01 * double(d) + (i % 100) / 10000.0);
                writer.integer(qty);
                writer.number(1);
                writer.text(QStringLiteral("11"));
                writer.number(qty < 0 ? 10 : 12.5);
                writer.text(QStringLiteral("Y"));
                writer.integer(qty / 1000);
                writer.endRow();
            }
        writer.finish();
    }

    QList<QDate> days_;
    QDate nearExpiry_;
    bench::EmptyCompany company_;
};

BillRunRequest base() {
    BillRunRequest r;
    r.exchange = kNse;
    r.brokerageOnExpiry = true;
    r.batchMode = true;  // the closing messages logged, not shown
    return r;
}

void mustPost(const BillRunResult& r, const QDate& day) {
    if (r.end != BillRunEnd::Committed)
        qFatal("%s was not posted: %s", qPrintable(day.toString(Qt::ISODate)), qPrintable(r.message.text));
}

// Seconds and statements of a pass, its rows read to the end.
struct Pass {
    double seconds = 0;
    qint64 statements = 0;
};

Pass measured(Session& s, const std::function<void()>& pass) {
    const qint64 before = s.db().statementCount();
    const double taken = bench::seconds(pass);
    return {taken, s.db().statementCount() - before};
}

void readAll(const report::RowSource& rows) {
    qint64 n = 0;
    rows.open([&n](const QVariantList&) { ++n; });
}

// A plain grouped sum, read to the end.
double plainSum(Session& s, const QString& sql, const db::Params& params = {}) {
    return bench::seconds([&] {
        db::Query q = s.db().query(sql, params);
        qint64 rows = 0;
        while (q.next())
            rows += q.isNull(1) ? 0 : 1;
        if (rows == 0)
            qFatal("nothing to sum: %s", qPrintable(sql));
    });
}

int runOnce(const QString& engine, int days, qint64 trades) {
    RangesCompany company(engine, days, trades);
    Session& s = company.session();
    QList<PlannedDay> plan;
    for (const QDate& d : company.days())
        plan << PlannedDay{d, d == company.nearExpiry()};

    FuturesBillRun run(s);
    BillRunAnswers answers;
    const auto throughRange = [&] {
        const RangePostingResult ranged = RangePosting(s, run, answers).post(base(), plan);
        for (const PostedDay& d : ranged.days)
            if (!d.posted())
                qFatal("the range stopped on %s: %s", qPrintable(d.tradeDate.toString(Qt::ISODate)),
                       qPrintable(d.reason));
    };
    const auto oneByOne = [&] {
        for (const PlannedDay& d : plan) {
            BillRunRequest r = base();
            r.tradeDate = d.tradeDate;
            mustPost(run.run(r, answers), d.tradeDate);
            if (d.expiry) {
                r.type = BillType::DlyExp;
                mustPost(run.run(r, answers), d.tradeDate);
            }
        }
    };
    // The range first posts the fresh days; then the runs day by day, the
    // range again and the runs day by day again are measured, each
    // cancelling the bills the pass before wrote, as a repeated posting
    // does, and the range set against the mean of the passes around it (the
    // books grow a little with every pass).
    throughRange();
    const double before = bench::seconds(oneByOne);
    const double range = bench::seconds(throughRange);
    const double single = (before + bench::seconds(oneByOne)) / 2;

    const QDate from = company.days().first(), to = company.days().last();
    const Pass gridDay = measured(s, [&] { postingReadiness(s, {kNse, from, from}); });
    const Pass gridRange = measured(s, [&] { postingReadiness(s, {kNse, from, to}); });
    BillSummaryRequest summary;
    summary.from = from;
    summary.to = to;
    summary.exchange = kNse;
    const Pass summed = measured(s, [&] { readAll(billSummaryRows(s, summary)); });
    reports::paycontrol::PaymentControlRequest control;
    control.tradeDate = to;
    control.financialDate = to;
    control.exchange = kNse;
    const Pass controlled = measured(s, [&] { readAll(reports::paycontrol::paymentControlRows(s, control)); });
    BillReportRequest bills;
    bills.exchange = kNse;
    bills.from = to;
    bills.to = to;
    bench::restartPeak();
    const long heldKiB = bench::peakSinceRestartKiB();
    qint64 pages = 0;
    const Pass reported = measured(s, [&] {
        billReport(s, bills, QStringLiteral("Daily MTM Bills"))->textPages(kBillText, [&](const QString&) { ++pages; });
    });
    const long reportKiB = bench::peakSinceRestartKiB() - heldKiB;
    // The summary's yardstick reads the same bills and sums the same twenty
    // columns per client: a single sum of one column would count the
    // engine's work on the other nineteen against the summary.
    QStringList billSums;
    for (const char* column : {"BROK", "STAX", "NSETAX",    "GROSSAMT", "STAMP",    "STAX_TURN", "STAX_TAX1",
                               "TAX1", "TAX2", "STAX_TAX2", "SBC_STAX", "KKC_STAX", "TAX3",      "STAX_TAX3",
                               "CGST", "SGST", "IGST",      "UTT",      "TURNOVER", "NETAMT"})
        billSums << QStringLiteral("SUM(%1)").arg(QLatin1String(column));
    const double plainBills = plainSum(
        s,
        QStringLiteral("SELECT CLIENTID, %1 FROM %2 WHERE BDATE >= ? AND BDATE <= ? AND EXCHANGE = ? GROUP BY CLIENTID")
            .arg(billSums.join(QStringLiteral(", ")), s.table(tables::CUBILL)),
        {from, to, kNse});
    // The payment control's yardstick sums the whole ledger per client and
    // day, as its running balances must: a sum per client alone would count
    // the engine's grouping by day against the report.
    const double plainLedger =
        plainSum(s, QStringLiteral("SELECT PARTY_CD, WDATE, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 "
                                   "GROUP BY PARTY_CD, WDATE")
                        .arg(s.table(tables::PARTYTRN)));
    bench::printFigures({range, single, gridDay.seconds, double(gridDay.statements), gridRange.seconds,
                         double(gridRange.statements), summed.seconds, controlled.seconds, reported.seconds,
                         double(pages), double(reportKiB), plainBills, plainLedger, double(bench::peakKiB())});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--run"))
        return runOnce(args[2], args[3].toInt(), args[4].toLongLong());
    const int days = args.size() > 1 ? args[1].toInt() : 20;
    const qint64 trades = args.size() > 2 ? args[2].toLongLong() : 100000;
    std::printf("%d days of %lld trades, 10,000 clients\n", days, static_cast<long long>(trades));
    for (const QString& engine : bench::engines()) {
        const QList<double> m =
            bench::medianOf({QStringLiteral("--run"), engine, QString::number(days), QString::number(trades)}, 1);
        const double plainBills = m[11], plainLedger = m[12];
        std::printf("%s\n", qPrintable(engine));
        std::printf("  range posting         %9.2f s  %s the day-by-day runs (%.2f s)\n", m[0],
                    bench::ratioText(m[0] / m[1], bench::noTarget).c_str(), m[1]);
        std::printf("  readiness, 1 day      %9.3f s  %4.0f statements\n", m[2], m[3]);
        std::printf("  readiness, %2d days    %9.3f s  %4.0f statements\n", days, m[4], m[5]);
        std::printf("  bill summary          %9.3f s  %s the plain CUBILL sums (%.3f s)\n", m[6],
                    bench::ratioText(m[6] / plainBills, bench::noTarget).c_str(), plainBills);
        std::printf("  payment control       %9.3f s  %s the plain PARTYTRN day sums (%.3f s)\n", m[7],
                    bench::ratioText(m[7] / plainLedger, bench::noTarget).c_str(), plainLedger);
        std::printf("  a day's bill report   %9.3f s  %4.0f pages, %.0f KiB more at its peak\n", m[8], m[9], m[10]);
        std::printf("  peak memory           %9.0f KiB\n", m[13]);
        std::fflush(stdout);
    }
    return 0;
}
