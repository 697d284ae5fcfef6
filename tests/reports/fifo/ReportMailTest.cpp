#include "DeliveryGainFixture.h"
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "common/MailRun.h"
#include "reports/fifo/ReportFiles.h"
#include "reports/fifo/ReportMail.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using ReportMailTest = DeliveryGainFixture;

TEST_F(ReportMailTest, EachClientIsMailedHisFileOfTheDayAndTheRestAreListed) {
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
    r.client.clear();
    const auto mails =
        reports::fifo::mailClientReports(session, r, true, folder.path(), peer.account(mail::Security::StartTls));
    EXPECT_EQ(mails.sent, QStringList{"C1"});
    ASSERT_EQ(mails.notMailed.size(), 2);
    EXPECT_TRUE(mails.notMailed[0].startsWith("C2: ")) << mails.notMailed[0].toStdString();
    EXPECT_EQ(mails.notMailed[1], "C3: no report file of the day (FIFOReport_Intraday_C3.csv)");
    const auto inbox = peer.received();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox.front()[QStringLiteral("subject")].toString(), "Profit/Loss Report");
    EXPECT_EQ(inbox.front()[QStringLiteral("attachments")].toArray().size(), 1);

    // While another workstation mails the period's reports, a second run is
    // refused before its first mail.
    Session other = anotherWorkstation(database, owner());
    const MailRun running =
        MailRun::start(other, {QStringLiteral("Profit/Loss Report"), r.exchange, r.billFrom, r.billTo});
    EXPECT_EQ(refusalOf([&] {
                  reports::fifo::mailClientReports(session, r, true, folder.path(),
                                                   peer.account(mail::Security::StartTls));
              }),
              QStringLiteral("Mail of Profit/Loss Report of NSE for ") + kDay1.toString(QStringLiteral("dd-MM-yyyy")) +
                  QStringLiteral(" to ") + kDay3.toString(QStringLiteral("dd-MM-yyyy")) +
                  QStringLiteral(" is in progress on another workstation!"));
    EXPECT_EQ(peer.received().size(), 1u);
}

}  // namespace
}  // namespace velto::test
