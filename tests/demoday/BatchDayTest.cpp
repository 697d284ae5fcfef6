#include "BooksFixture.h"
#include "DemoBillsTest.h"
#include "FtpPeer.h"
#include "UnattendedBatch.h"
#include "batch/BatchDayFiles.h"
#include "batch/BatchRun.h"
#include "batch/LogicEngines.h"

#include <QDir>
#include <QProcess>

// The batch runs the generated days: the demo company's NSE days taken
// through whole unattended runs of the daily batch over the real engines,
// from local files and from the exchange's FTP server, and every figure
// checked to the paisa against the day's files as the day's road is.
namespace velto::test {
namespace {

using batch::BatchPlan;
using billing::BillType;

QByteArray gzipped(const QString& path) {
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c"), path});
    EXPECT_TRUE(gzip.waitForFinished());
    return gzip.readAllStandardOutput();
}

// Each client's margin of the MG13 file as the posting takes it, in paise:
// the total less the obligation.
QMap<QString, qint64> marginsIn(const QString& path) {
    QMap<QString, qint64> out;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        out.insert(QString::fromLatin1(f[1]), paise(f[6].toDouble()) - paise(f[5].toDouble()));
    }
    return out;
}

class BatchDayTest : public DemoBillsTest {
protected:
    BatchDayTest() {
        session.applicationFolder = folder.filePath(QStringLiteral("app"));
        QDir().mkpath(session.applicationFolder);
    }

    // The day's files, and the masters no step of the chain imports: the
    // month's contracts and the bank's reference rates.
    demo::DayFiles prepare(const demo::DemoDay& day) {
        const demo::DayFiles files = day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
        EXPECT_EQ(demo::DayRoad(session, day, files, work()).importMasters().outcome, Outcome::Done);
        return files;
    }

    // With "New Brok/Bill System" unticked, as the batch proposes a day, the
    // brokerage goes trade by trade and then prices the lots squared off
    // within the day, and the bills go client by client.
    BatchPlan plan(const demo::DemoDay& day, const demo::DayFiles& files, bool newBrokBill = true) {
        BatchPlan p = demo::DayRoad(session, day, files, work()).batchPlan();
        p.newBillSystem = newBrokBill;
        QDir().mkpath(p.htmlFolder);
        return p;
    }

    void settle(const QString& ftpHost = {}) {
        settleBatch(session, folder.filePath(QStringLiteral("batch")), ftpHost);
    }

    Ran runUnattended(const BatchPlan& p) { return test::runUnattended(session, p, work()); }

    // The day's trades, bills, margins and notes, each to the paisa.
    void expectDay(const demo::DemoDay& day, const demo::DayFiles& files, bool expiry) {
        const QDate date = day.day();
        // Either brokerage system prices the normal rates, then the lots
        // squared off within the day at the same-day rates.
        ASSERT_NO_FATAL_FAILURE(DemoTradeBook(session).expectBooked(day, files));
        ASSERT_NO_FATAL_FAILURE(expectBooked(date, BillType::DlyMtm));
        EXPECT_EQ(count(tables::CUBILL, QStringLiteral("BDATE = ? AND BILLTYPE = 'DLYEXP'"), {date}) > 0, expiry);
        EXPECT_EQ(count(tables::CUBILL, QStringLiteral("BDATE = ? AND BILLTYPE = 'OPTEXP'"), {date}) > 0, expiry);
        ASSERT_NO_FATAL_FAILURE(expectBooked(date, BillType::OptDly));
        if (expiry) {
            ASSERT_NO_FATAL_FAILURE(expectBooked(date, BillType::DlyExp));
            ASSERT_NO_FATAL_FAILURE(expectBooked(date, BillType::OptExp));
            // The batch ticks "Brokerage on Expiry" for both runs.
            EXPECT_GT(expectExpiryBrokerage(day, {QStringLiteral("CL"), QStringLiteral("EX"), QStringLiteral("AS")}),
                      0);
        }
        // Each client with settings carries the day's margin alone.
        const QMap<QString, qint64> margins = marginsIn(files.margin.mg13);
        for (const demo::DemoClient& c : day.clients())
            EXPECT_EQ(paise(value(QStringLiteral("SELECT COALESCE(SUM(DEBIT - CREDIT), 0) FROM %1 WHERE BILLNO = "
                                                 "'CDSMarg' AND CHQNO IS NULL AND PARTY_CD = ?")
                                      .arg(table(tables::PARTYTRN)),
                                  {c.code})
                                .toDouble()),
                      c.settingsRow ? margins.value(c.code) : 0)
                << c.code.toStdString();
        // A numbered note for each client, written where the batch says.
        const qint64 notes = count(tables::CUPARTYCONT, QStringLiteral("PDATE = ?"), {date});
        EXPECT_GT(notes, 0);
        EXPECT_EQ(QDir(QDir(work()).filePath(QStringLiteral("notes/") + date.toString(QStringLiteral("ddMMyyyy"))))
                      .entryList({QStringLiteral("CUCN_*.html")}, QDir::Files)
                      .size(),
                  notes);
        EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("WDATE = ? AND BILLNO LIKE 'OPTMTM%'"), {date}), 0);
    }

    // Everything a day's run writes, without when it was written.
    QStringList books(const QDate& day) {
        return rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, STRIKEPRICE, OPTIONTYPE, TRADESTATUS, TRN_QTY, "
                                   "TRADEPRICE, TRN_BROK FROM %1 WHERE TRADE_DATE = ? ORDER BY 1, 2, 3, 4, 5, 6, 7, 8")
                        .arg(table(tables::CUTRNMAST)),
                    {day}) +
               rows(QStringLiteral("SELECT BILLNO, CLIENTID, GROSSAMT, BROK, NSETAX, STAMP, STAX, NETAMT FROM %1 "
                                   "WHERE BDATE = ? ORDER BY 1")
                        .arg(table(tables::CUBILL)),
                    {day}) +
               rows(QStringLiteral("SELECT PARTY_CD, BILLNO, CHQNO, NARR, DEBIT, CREDIT FROM %1 ORDER BY 1, 2, 3, 4, "
                                   "5, 6")
                        .arg(table(tables::PARTYTRN))) +
               rows(QStringLiteral("SELECT CLIENTCODE, BILLNO, SYMBOL, EXPIRYDATE, DEBIT, CREDIT FROM %1 ORDER BY 1, "
                                   "2, 3, 4, 5, 6")
                        .arg(table(tables::CUSTOCKTRN))) +
               rows(QStringLiteral("SELECT PDATE, PARTY_CD, CONTNO FROM %1 ORDER BY 1, 2")
                        .arg(table(tables::CUPARTYCONT)));
    }

    QString work() const { return folder.filePath(QStringLiteral("work")); }

    // Each client's brokerage of the day.
    QStringList brokerageByClient(const QDate& day) {
        return rows(QStringLiteral("SELECT CLIENTCODE, SUM(TRN_BROK) FROM %1 WHERE TRADE_DATE = ? GROUP BY CLIENTCODE "
                                   "ORDER BY 1")
                        .arg(table(tables::CUTRNMAST)),
                    {day});
    }
};

// The batch with "New Brok/Bill System" ticked prices the day as the
// README's screen steps do ("New System1" with "All Type Brokerage in Single
// Process", then the scheme brokerage): every client pays the same, the
// clients with same-day rates those rates on the lots squared off.
TEST_F(BatchDayTest, TheNewSystemsBatchPricesEveryClientAsTheScreenStepsDo) {
    settle();
    const demo::DemoDay day(21, kTrades);
    const demo::DayFiles files = prepare(day);
    BatchPlan p = plan(day, files);
    ASSERT_TRUE(p.newBillSystem && p.trades && p.closingPrices && p.brokerage && p.schemeBrokerage);
    p.positions = p.margins = p.futuresBills = p.optionBills = p.contractNumbers = p.marginPosting = p.htmlNotes =
        p.advanceBrokerage = p.optionMtm = false;
    const Ran ran = runUnattended(p);
    ASSERT_EQ(ran.status, batch::RunStatus::Completed) << ran.report.toStdString();
    ASSERT_NO_FATAL_FAILURE(DemoTradeBook(session).expectBooked(day, files));
    const QStringList byBatch = brokerageByClient(day.day());

    demo::DayRoad screens(session, day, files, work());
    ASSERT_EQ(screens.recalculateBrokerage().outcome, Outcome::Done);
    ASSERT_TRUE(screens.schemeBrokerage().lotCalculated());
    EXPECT_EQ(brokerageByClient(day.day()), byBatch);
}

// The batch's own switches: the classic brokerage and bills.
TEST_F(BatchDayTest, TheBatchRunsTheGeneratedDaysToThePaisaAndAgainChangesNothing) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    const demo::DemoDay first(21, kTrades, days[0]), expiry(21, kTrades, days[1]);
    settle();
    const demo::DayFiles firstFiles = prepare(first);
    const Ran one = runUnattended(plan(first, firstFiles, false));
    ASSERT_EQ(one.status, batch::RunStatus::Completed) << one.report.toStdString();
    ASSERT_NO_FATAL_FAILURE(expectDay(first, firstFiles, false));

    // The March expiry, unattended: its margin posting reverses the first
    // day; the futures and option expiry bills carry their brokerage.
    const demo::DayFiles files = prepare(expiry);
    BatchPlan p = plan(expiry, files, false);
    p.reversalDate = days[0];
    const Ran two = runUnattended(p);
    ASSERT_EQ(two.status, batch::RunStatus::Completed) << two.report.toStdString();
    ASSERT_NO_FATAL_FAILURE(expectDay(expiry, files, true));
    // The batch posts the expiry bills after the daily ones: its report
    // reminds of nothing it has done, and spells its steps.
    EXPECT_FALSE(two.report.contains(QStringLiteral("Don't Forget Expiry Billing"))) << two.report.toStdString();
    EXPECT_TRUE(two.report.contains(QStringLiteral("Generating Contract Note No."))) << two.report.toStdString();

    // Run again, the day changes no trade, bill, ledger line, contract-note
    // number or margin posting.
    const QStringList once = books(days[1]);
    const Ran again = runUnattended(p);
    ASSERT_EQ(again.status, batch::RunStatus::Completed) << again.report.toStdString();
    EXPECT_EQ(books(days[1]), once);

    // The dated balance records add up to the ledger the batch posted.
    const auto totals = [&](const char* sql, const schema::Table& t) {
        return rows(QString::fromLatin1(sql).arg(table(t)));
    };
    EXPECT_EQ(totals("SELECT PARTY_CODE, SUM(DEBIT), SUM(CREDIT) FROM %1 GROUP BY PARTY_CODE ORDER BY PARTY_CODE",
                     tables::BALANCEFILE),
              totals("SELECT PARTY_CD, SUM(DEBIT), SUM(CREDIT) FROM %1 GROUP BY PARTY_CD ORDER BY PARTY_CD",
                     test::booksTable(tables::PARTYTRN)));
}

TEST_F(BatchDayTest, TheDayGzippedFromTheExchangesFtpServerComesOutTheSame) {
    const QTemporaryDir keys;
    qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
    const demo::DemoDay day(21, kTrades);
    const demo::DayFiles local = prepare(day);

    // The exchange's server holds the day's files gzipped under its own
    // folders and names; the run fetches and unpacks them into its day
    // folder and reads them from there.
    FtpPeer peer;
    settle(QStringLiteral("127.0.0.1:%1").arg(peer.account().port));
    const QString dayFolder =
        batch::dayFolder(folder.filePath(QStringLiteral("batch")), QStringLiteral("NSE"), day.day());
    const std::pair<batch::DownloadKind, QString> served[] = {{batch::DownloadKind::Trades, local.trades},
                                                              {batch::DownloadKind::Closing, local.prices},
                                                              {batch::DownloadKind::Margin, local.margin.mg13}};
    for (const auto& [kind, path] : served)
        peer.serve(batch::downloadNames(kind, dayFolder, demo::DemoDay::kMember, day.day()).remote, gzipped(path));
    const Ran result = runUnattended(plan(day, local));
    qunsetenv("VELTO_SITE_KEY");
    ASSERT_EQ(result.status, batch::RunStatus::Completed) << result.report.toStdString();
    for (const QString& read : {result.plan.tradeFile, result.plan.closingFile, result.plan.marginFile})
        EXPECT_TRUE(read.startsWith(dayFolder)) << read.toStdString();
    ASSERT_NO_FATAL_FAILURE(expectDay(day, local, false));
}

TEST_F(BatchDayTest, ARemovedClosingPriceFileStopsTheDayAtItsImport) {
    settle();
    const demo::DemoDay day(21, kTrades);
    const demo::DayFiles files = prepare(day);
    ASSERT_TRUE(QFile::remove(files.prices));
    const qint64 lines = count(tables::PARTYTRN);
    const Ran result = runUnattended(plan(day, files));
    EXPECT_EQ(result.status, batch::RunStatus::Stopped);
    EXPECT_TRUE(result.message.contains(QStringLiteral("Importing Closing Rates"))) << result.message.toStdString();
    EXPECT_TRUE(result.report.contains(QStringLiteral("Importing Closing Rates"))) << result.report.toStdString();
    // Nothing of the day was read or posted.
    EXPECT_EQ(count(tables::CUTRNMAST), 0);
    EXPECT_EQ(count(tables::CUBILL), 0);
    EXPECT_EQ(count(tables::CUMARGIN), 0);
    EXPECT_EQ(count(tables::PARTYTRN), lines);
}

}  // namespace
}  // namespace velto::test
