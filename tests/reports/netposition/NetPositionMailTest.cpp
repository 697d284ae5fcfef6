/*
 * Mails net positions to a local SMTP peer and checks what arrived, what was refused and what the
 * user is told. The fixture points the company's mail account at the peer and gives C1 a working
 * address, C2 one that the peer refuses and C3 none. Each test then adds the bills it needs, calls
 * mailNetPositions() and compares its result with the mails received. The log of mailed batches is
 * shared by the text and PDF kinds, so a test has to clear it to mail a client twice.
 */
#include "NetPositionFixture.h"
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "reports/netposition/NetPositionMail.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::test;

namespace {

class NetPositionMailTest : public NetPositionFixture {
protected:
    // The peer is ready before the body runs, because the account stored below takes its host and
    // port from it.
    NetPositionMailTest() : peer(SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")) {
        const mail::SmtpAccount a = peer.account(mail::Security::StartTls);
        db().execute(
            QStringLiteral("UPDATE %1 SET SMTPSERVER = ?, SMTPUSERID = ?, SMTPASSWORD = ?").arg(table(tables::CUPARA)),
            {QStringLiteral("smtp://%1:%2").arg(a.host).arg(a.port), a.user, a.password});
        // Makes the peer's certificate authority known for the StartTls connection. The variable
        // belongs to the whole process, hence the destructor that removes it.
        qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());
        db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = 'c1@client.test' WHERE PAR_CODE = 'C1'")
                         .arg(table(tables::CUPARTYMST)));
        db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = 'refused@client.test' WHERE PAR_CODE = 'C2'")
                         .arg(table(tables::CUPARTYMST)));
        add({"C1", kFut, 3000, 83.25, 30});
        add({"C2", kFut, -1000, 83.4, 10});
        add({"C3", kFut, 1000, 83.2});  // no address
    }
    ~NetPositionMailTest() override { qunsetenv("VELTO_SMTP_CA_FILE"); }
    // A position and an address aren't enough to be mailed: in the test with two workstations C2
    // has both but no bill, and isn't tried.
    void bill(const char* client, const char* type) {
        insert(tables::CUBILL, {{"BDATE", kDay}, {"CLIENTID", client}, {"EXCHANGE", "NSE"}, {"BILLTYPE", type}});
    }

    SmtpPeer peer;
    QTemporaryDir app;
};

TEST_F(NetPositionMailTest, EachClientGetsHisOwnStatementAndARefusedOneIsListed) {
    struct Case {
        MailKind kind;
        bool outlookExpress;
        const char* subject;
        const char* body;
        const char* attachment;
    };
    bill("C1", "FUT");
    bill("C1", "OPT");  // two bills, one mail
    bill("C2", "FUT");
    // Subject and body are compared letter for letter. They differ by kind, and for text also by
    // outlookExpress, which adds a body.
    const std::vector<Case> cases{
        {MailKind::Text, false, "Net Position of Currency Segment - C1", "", "NetPos_C1.txt"},
        {MailKind::Text, true, "Net Position of Currency Segmant - C1", "Net Position", "NetPos_C1.txt"},
        {MailKind::Pdf, false, "NetPosition of NSE Segment-C1", "", "NetPosition_15032024_C1.pdf"},
    };
    // The peer keeps its mails over the cases, so each case must add exactly one, C1's.
    size_t seen = 0;
    for (const Case& c : cases) {
        auto s = selection();
        s.outlookExpress = c.outlookExpress;
        // One batch for every kind: each case a batch of its own.
        db().execute("DELETE FROM " + table(tables::MAIL_BATCH_LOG));
        const MailResult r =
            mailNetPositions(session, s, c.kind, app.path(), {}, [](const ui::Message&) { return true; });
        // C2's refusal counts as a failure of that client alone: the run still returns a full
        // result, with 1 of 2 sent.
        EXPECT_EQ(r.sent, 1);
        ASSERT_EQ(r.failed.size(), 1);
        EXPECT_TRUE(r.failed[0].startsWith("C2: ")) << r.failed[0].toStdString();
        EXPECT_EQ(r.title, QStringLiteral("Message"));
        EXPECT_TRUE(r.text.startsWith("Net Position sent to 1 of 2 clients. Not sent:\nC2: ")) << r.text.toStdString();
        const auto mails = peer.received();
        ASSERT_EQ(mails.size(), seen + 1);
        const QJsonObject& m = mails.back();
        EXPECT_EQ(m.value("subject").toString(), QString::fromLatin1(c.subject));
        EXPECT_EQ(m.value("body").toString().trimmed(), QString::fromLatin1(c.body));
        EXPECT_EQ(m.value("attachments").toArray().at(0).toObject().value("name").toString(),
                  QString::fromLatin1(c.attachment));
        seen = mails.size();
        // Every file is gone after its client's turn; the PDFs' day folder stays.
        EXPECT_TRUE(QDir(app.path()).entryList({"NetPos_*"}, QDir::Files).isEmpty());
    }
    // The folder is named after the day, 15-03-2024 as 15032024.
    EXPECT_TRUE(QDir(app.filePath("15032024")).exists());
    EXPECT_TRUE(QDir(app.filePath("15032024")).entryList(QDir::Files).isEmpty());
}

// Two workstations that mail the day's net positions together mail each
// client once; a later run mails none of them again, unasked. The text and
// the PDF mails are one batch.
TEST_F(NetPositionMailTest, ALaterRunNeverMailsANetPositionAgain) {
    // C1 alone is billed, so one mail in all is expected from both runs.
    bill("C1", "FUT");
    const BatchRunTwice runs = runBatchTwice(database, session, peer, [&](Session& s, const MailAgain& again) {
        mailNetPositions(s, selection(), MailKind::Text, app.path(), {}, again);
    });
    const QString day = kDay.toString(QStringLiteral("dd-MM-yyyy"));
    expectMailedOnceAndNeverAgain(runs, {{"c1@client.test", 1}},
                                  "Mail of Net Position of NSE for " + day + " is in progress on another workstation!");

    // No callback is passed here, so nothing can agree to a second mail: C1 is reported as sent
    // before, although that mail was text and this is a PDF.
    const MailResult pdf = mailNetPositions(session, selection(), MailKind::Pdf, app.path());
    EXPECT_EQ(pdf.sentBefore, QStringList{"C1"});
    EXPECT_EQ(pdf.text, "Net Position Emailed to Clients Successfully\nNo. Of Files Sent Before: 1");
    EXPECT_EQ(mailsPerAddress(peer), (std::map<QString, int>{{"c1@client.test", 1}}));
}

TEST_F(NetPositionMailTest, NobodyToMailSaysSo) {
    // C3 has a trade, so it is the mailing conditions that leave nobody, not an empty position.
    auto s = selection();
    s.setClient(QStringLiteral("C3"));  // no address
    for (MailKind kind : {MailKind::Text, MailKind::Pdf}) {
        const MailResult r = mailNetPositions(session, s, kind, app.path());
        EXPECT_EQ(r.title, QStringLiteral("Validate"));
        EXPECT_EQ(r.text, QStringLiteral("No Client Found!"));
    }
    EXPECT_TRUE(peer.received().empty());
}

}  // namespace
