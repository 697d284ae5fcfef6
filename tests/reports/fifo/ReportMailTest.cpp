/*
 * Runs mailClientReports against a test SMTP peer and compares the lists it returns with what the
 * peer received. Each test gives clients an address and a trade, finishes a DeliveryGainRun, and
 * puts report files into a temporary folder under the names that reportFile builds, since the
 * mailer looks for them there.
 */
#include "DeliveryGainFixture.h"
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "reports/fifo/ReportFiles.h"
#include "reports/fifo/ReportMail.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using ReportMailTest = DeliveryGainFixture;

TEST_F(ReportMailTest, EachClientIsMailedHisFileOfTheDayAndTheRestAreListed) {
    // The third argument is the address the peer turns down, so C2 fails at delivery although its
    // address and file are in place.
    SmtpPeer peer(SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test"));
    const char* addresses[][2] = {{"C1", "c1@client.test"}, {"C2", "refused@client.test"}, {"C3", "c3@client.test"}};
    for (const auto& [code, address] : addresses) {
        db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                     {address, code});
        trade(code, kDay1, 1, 100);
    }
    client("C4");  // no address
    trade("C4", kDay1, 1, 100);
    ASSERT_EQ(DeliveryGainRun(session, range()).proceed().outcome, Outcome::Done);
    QTemporaryDir folder;
    for (const char* code : {"C1", "C2", "C4"})  // C3's file was not written today
        ASSERT_EQ(reports::fifo::writeReport(reports::fifo::reportFile(folder.path(), true, code), ReportGrid{}), "");

    DeliveryGainReportRequest r = shown();
    // With no client code the request covers all clients of the period, not one.
    r.client.clear();
    const auto mails =
        reports::fifo::mailClientReports(session, r, true, folder.path(), peer.account(mail::Security::StartTls));
    EXPECT_EQ(mails.sent, QStringList{"C1"});
    // The two are C2, turned down by the peer, and C3, which has an address but no file. C4 has a
    // trade and a file but no address, and is in neither list.
    ASSERT_EQ(mails.notMailed.size(), 2);
    EXPECT_TRUE(mails.notMailed[0].startsWith("C2: ")) << mails.notMailed[0].toStdString();
    EXPECT_EQ(mails.notMailed[1], "C3: no report file of the day (FIFOReport_Intraday_C3.csv)");
    const auto inbox = peer.received();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox.front()[QStringLiteral("subject")].toString(), "Profit/Loss Report");
    EXPECT_EQ(inbox.front()[QStringLiteral("attachments")].toArray().size(), 1);
}

// Two workstations that mail the period's reports together mail each client
// once; a later run mails none of them again, unasked. Each workstation works the report out on its own connection
// first.
TEST_F(ReportMailTest, ALaterRunNeverMailsAReportAgain) {
    SmtpPeer peer(SmtpPeer::Mode::StartTls, true);
    for (const char* code : {"C1", "C2"}) {
        db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                     {QStringLiteral("%1@client.test").arg(QLatin1String(code)), code});
        trade(code, kDay1, 1, 100);
    }
    QTemporaryDir folder;
    for (const char* code : {"C1", "C2"})
        ASSERT_EQ(reports::fifo::writeReport(reports::fifo::reportFile(folder.path(), true, code), ReportGrid{}), "");
    DeliveryGainReportRequest r = shown();
    r.client.clear();
    reports::fifo::ReportMails last;
    const BatchRunTwice runs = runBatchTwice(database, session, peer, [&](Session& s, const MailAgain& again) {
        // A failed ASSERT leaves just this lambda: that call sends no mail, but the test itself
        // goes on.
        ASSERT_EQ(DeliveryGainRun(s, range()).proceed().outcome, Outcome::Done);
        // Each call overwrites last, so after the batch it holds the result of the final call,
        // which finds both clients mailed before.
        last =
            reports::fifo::mailClientReports(s, r, true, folder.path(), peer.account(mail::Security::StartTls), again);
    });
    // The message names the whole period, kDay1 to kDay3, although the trades lie on kDay1 alone.
    const QString period = kDay1.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" to ") +
                           kDay3.toString(QStringLiteral("dd-MM-yyyy"));
    expectMailedOnceAndNeverAgain(
        runs, {{"C1@client.test", 1}, {"C2@client.test", 1}},
        QStringLiteral("Mail of Profit/Loss Report of NSE for %1 is in progress on another workstation!").arg(period));
    EXPECT_EQ(last.sentBefore, QStringList({"C1", "C2"}));
}

}  // namespace
}  // namespace velto::test
