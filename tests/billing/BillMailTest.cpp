#include "BillingTest.h"
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "billing/BillMail.h"
#include "common/MailRun.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;

namespace {

// Daily bills of 05-01-2024 and the day after on NSE. The server refuses
// C002's address; C003 has none; C004 is in another group; C005 has an
// option bill only; "C/6" cannot name a file; C007 has a bill of the second
// day only.
class BillMailTest : public test::BillingTest {
protected:
    BillMailTest() {
        // The runs' own folders go under the test's.
        qputenv("TMPDIR", folder.path().toLocal8Bit());
        parameters({{"COMPANY", "VELTO CURRENCY BROKING"}});
        const QDate next = day.addDays(1);
        struct Bill {
            const char* client;
            const char* email;
            const char* group;
            QDate on;
            const char* instrument;
        } bills[] = {
            {"C001", "c001@client.test", "G1", day, "FUTCUR"},    {"C001", "c001@client.test", "G1", next, "FUTCUR"},
            {"C002", "refused@client.test", "G1", day, "FUTCUR"}, {"C003", nullptr, "G1", day, "FUTCUR"},
            {"C004", "c004@client.test", "G2", day, "FUTCUR"},    {"C005", "c005@client.test", "G1", day, "OPTCUR"},
            {"C/6", "c6@client.test", "G1", day, "FUTCUR"},       {"C007", "c007@client.test", "G1", next, "FUTCUR"}};
        for (const Bill& b : bills) {
            if (count(tables::CUPARTYMST, "PAR_CODE = ?", {b.client}) == 0) {
                client(b.client, {{"BROKERAGEMETHOD", "Pay"}}, {}, QStringLiteral("HO"));
                db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ?, GROUPCLIENT = ? WHERE PAR_CODE = ?")
                                 .arg(table(tables::CUPARTYMST)),
                             {b.email ? QVariant(b.email) : QVariant(), b.group, b.client});
            }
            const bool option = QLatin1String(b.instrument) == QLatin1String("OPTCUR");
            const QString type = option ? QStringLiteral("OPTDLY") : QStringLiteral("DLYMTM");
            insert(tables::CUBILL, {{"BDATE", b.on},
                                    {"CLIENTID", b.client},
                                    {"BILLNO", type + u'/' + b.client},
                                    {"EXCHANGE", exchange},
                                    {"BILLTYPE", type},
                                    {"BILLDATE", b.on}});
            test::TestTrade t;
            t.client = b.client;
            t.instrument = b.instrument;
            t.expiry = QDate(2024, 1, 29);
            const QDate first = day;
            day = b.on;  // the trade of the bill's day
            trade(t);
            day = first;
        }
    }
    ~BillMailTest() override { qunsetenv("TMPDIR"); }
    BillReportRequest request(BillReportKind kind = BillReportKind::FutureMtm) const {
        return {exchange, day, day.addDays(1), kind, {}, QStringLiteral("G1"), {}, {}};
    }
    static QStringList subjects(const std::vector<QJsonObject>& inbox) {
        QStringList out;
        for (const QJsonObject& m : inbox)
            out << m[QStringLiteral("to")].toString() + u'|' + m[QStringLiteral("subject")].toString() + u'|' +
                       m[QStringLiteral("attachments")].toArray()[0][QStringLiteral("name")].toString();
        return out;
    }

    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    QTemporaryDir folder;
};

// One mail a client of the report's own selection with a bill of the first
// day, his bills of the whole range attached; the closing message names
// every client that was not mailed and why.
TEST_F(BillMailTest, TheWindowsMailsGoToTheReportsOwnClients) {
    struct Case {
        const char* name;
        BillMail mail;
        QStringList received;
    } cases[] = {
        {"DailyText",
         dailyTextMail(request()),
         {"c001@client.test|Daily MTM Bill ( 05-01-2024 ) of Currency Segment -C001|DailyBill(05-01-2024)_C001.txt"}},
        {"DailyPdf",
         dailyPdfMail(request()),
         {"c001@client.test|Daily MTM Bill of NSE Segment-C001|DailyBill_05012024_C001.pdf"}},
        {"ExpiryText",
         expiryTextMail(request()),
         {"c001@client.test|Expiry Bill (05-01-2024 ) of Currency Segment -C001|Expiry Bill (05-01-2024 ) of "
          "Currency Segment _C001.txt"}},
    };
    size_t seen = 0;
    for (const Case& c : cases) {
        // The text and the PDF bills are one kind: each case a batch of its own.
        db().execute("DELETE FROM " + table(tables::MAIL_BATCH_LOG));
        const BillMailResult r =
            mailBills(session, c.mail, peer.account(mail::Security::StartTls), [](const ui::Message&) { return true; });
        const std::vector<QJsonObject> inbox = peer.received();
        ASSERT_EQ(inbox.size(), seen + 1) << c.name;
        EXPECT_EQ(subjects({inbox.back()}), c.received) << c.name;
        seen = inbox.size();
        EXPECT_EQ(r.mailed, QStringList{"C001"}) << c.name;
        ASSERT_EQ(r.notMailed.size(), 2) << c.name;
        EXPECT_EQ(r.notMailed[0].client, QStringLiteral("C/6"));
        EXPECT_EQ(r.notMailed[1].client, QStringLiteral("C002"));
        EXPECT_TRUE(r.message.text.startsWith(QStringLiteral("Bills sent to 1 of 3 clients. Not sent:\nC/6: ")))
            << r.message.text.toStdString();
        EXPECT_TRUE(r.message.text.endsWith(QStringLiteral("\nMailed to: C001"))) << r.message.text.toStdString();
        EXPECT_EQ(r.message.title, QStringLiteral("Message"));
        EXPECT_EQ(r.outcome, Outcome::Failed);
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            << "every file is removed after its mail, the run's folder after the run";
    }
    // The text mail's file holds both days' bills of the client.
    const QByteArray text = QByteArray::fromBase64(peer.received()
                                                       .front()[QStringLiteral("attachments")]
                                                       .toArray()[0][QStringLiteral("bytes")]
                                                       .toString()
                                                       .toLatin1());
    EXPECT_TRUE(text.contains("05-01-2024") && text.contains("06-01-2024")) << text.toStdString();
    EXPECT_FALSE(text.contains("C002"));
}

TEST_F(BillMailTest, EveryMailSentKeepsTheWindowsText) {
    BillReportRequest r = request();
    r.fromClient = QStringLiteral("C001");
    r.toClient = QStringLiteral("C001");
    const BillMailResult sent = mailBills(session, dailyTextMail(r), peer.account(mail::Security::StartTls));
    EXPECT_EQ(sent.outcome, Outcome::Done);
    EXPECT_EQ(sent.message.text, QStringLiteral("MTM Bills Emailed to Clients Successfully"));
    EXPECT_EQ(mailBills(session, expiryTextMail(r), peer.account(mail::Security::StartTls)).message.text,
              QStringLiteral("Future Expiry Bills Emailed to Clients Successfully"));
}

// Two workstations that mail the bills of the exchange and days together
// mail each client once; a later run mails none of them again, unasked. The text and the PDF mails are one kind (each
// would mail every client); the expiry bills are another.
TEST_F(BillMailTest, ALaterRunNeverMailsABillAgain) {
    const auto account = peer.account(mail::Security::StartTls);
    BillMailResult last;
    const test::BatchRunTwice runs = test::runBatchTwice(
        database, session, peer,
        [&](Session& s, const MailAgain& again) { last = mailBills(s, dailyTextMail(request()), account, again); });
    test::expectMailedOnceAndNeverAgain(runs, {{"c001@client.test", 1}},
                                        "Mail of Daily MTM Bills of NSE for 05-01-2024 to 06-01-2024 is in progress on "
                                        "another workstation!");
    EXPECT_EQ(last.sentBefore, QStringList{"C001"});

    std::vector<ui::Message> asked;
    const BillMailResult pdf = mailBills(session, dailyPdfMail(request()), account, [&](const ui::Message& m) {
        asked.push_back(m);
        return false;
    });
    EXPECT_TRUE(test::askedOnlyOfRefusedForGood(asked))
        << "the PDF bills are the text bills' kind, and what went is not asked about";
    EXPECT_EQ(pdf.sentBefore, QStringList{"C001"});
    EXPECT_TRUE(pdf.message.text.endsWith(QStringLiteral("\nNo. Of Files Sent Before: 1")))
        << pdf.message.text.toStdString();
    EXPECT_EQ(mailBills(session, expiryTextMail(request()), account).mailed, QStringList{"C001"});
    EXPECT_EQ(test::mailsPerAddress(peer), (std::map<QString, int>{{"c001@client.test", 2}}));
}

}  // namespace
