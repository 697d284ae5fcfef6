/*
 * Follows a bounce from the mail's text to the database: a mail is parsed, classified by kind and
 * address, read over POP3 from a local peer and recorded against the client who holds the address.
 * The parser and classifier tests need no database; the fixture seeds clients, notes and an
 * earlier check's row for the others. The classifier and the mailbox tests read the same mail
 * files, so a change to one of them can move the results of both.
 */
#include "DataCase.h"
#include "Pop3Peer.h"
#include "TestDatabase.h"
#include "mail/BounceCheck.h"
#include "mail/BounceClassifier.h"

using namespace velto;

namespace {

QString bounceFile(const char* name) { return test::dataFolder(QStringLiteral("mail/bounces/")) + QLatin1String(name); }

// The order counts: the mailbox test indexes its bounces by it. The plain mail stands last and
// gives no bounce, so seven files give six bounces and the out-of-office mail is bounces[4].
QStringList allBounceFiles() {
    QStringList files;
    for (const char* name : {"1-hard.eml", "2-hard-later.eml", "3-soft.eml", "4-undelivered.eml", "5-out-of-office.eml",
                             "6-virus.eml", "7-plain.eml"})
        files << bounceFile(name);
    return files;
}

TEST(BounceTypes, EachKindHasItsTextAndAnythingElseIsUnknown) {
    // The lengths the bounce log's readers have always seen.
    const int lengths[] = {102, 143, 105, 100, 64, 35, 67, 22, 24, 30, 60, 116, 42};
    // Types run from 1, the array from 0: type 4 is held against lengths[3], 100 characters,
    // counted with the leading space and the number.
    for (int type = 1; type <= 13; ++type) {
        const QString text = mail::bounceTypeText(type);
        EXPECT_EQ(text.size(), lengths[type - 1]) << type;
        EXPECT_TRUE(text.startsWith(QStringLiteral(" %1. ").arg(type))) << text.toStdString();
    }
    EXPECT_EQ(mail::bounceTypeText(4), QStringLiteral(" 4. General Bounced Mail, cannot determine if it is hard or "
                                                      "soft, but an email address is available."));
    // The values just past both ends, and a negative one. 0 is also the type the classifier gives
    // a mail that is no bounce.
    for (const int other : {0, 14, -1})
        EXPECT_EQ(mail::bounceTypeText(other), QStringLiteral("Unknown Error"));
}

TEST(BounceClassifier, RealFormMailsAreToldApart) {
    const struct {
        const char* file;
        int type;
        const char* address;
    } cases[] = {
        {"1-hard.eml", 1, "a@client.test"},                // RFC 3464, failed 5.1.1
        {"2-hard-later.eml", 1, "A@Client.Test"},          // the same client later, in capitals
        {"3-soft.eml", 2, "bala@exporter.test"},           // RFC 3464, delayed 4.4.7
        {"4-undelivered.eml", 1, "chitra@isp.test"},       // no DSN part: the notice's text
        {"5-out-of-office.eml", 6, "dinesh@client.test"},  // Auto-Submitted, encoded subject
        {"6-virus.eml", 10, ""},
        {"7-plain.eml", 0, ""},
    };
    for (const auto& c : cases) {
        QFile f(bounceFile(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.file;
        const mail::ReceivedMail received = mail::parseMail(f.readAll());
        const mail::Bounce bounce = mail::classifyBounce(received);
        EXPECT_EQ(bounce.type, c.type) << c.file;
        EXPECT_EQ(bounce.address, QString::fromLatin1(c.address)) << c.file;
        EXPECT_TRUE(received.date.isValid()) << c.file;
    }
}

TEST(BounceClassifier, HeadersAreUnfoldedAndDecoded) {
    const mail::ReceivedMail m = mail::parseMail(
        "Date: Tue, 05 Mar 2024 18:30:00 +0530\r\nFrom: \"Dinesh K\" <dinesh@client.test>\r\n"
        "Subject: =?UTF-8?B?U3RhdGVtZW50?=\r\n =?UTF-8?Q?_f=C3=BCr_you?=\r\n\r\nbody\r\n");
    // The subject is two encoded words on a folded line. White space between two encoded words is
    // dropped, so the space after "Statement" comes from the "_" that opens the second word.
    EXPECT_EQ(m.subject, QStringLiteral("Statement f\u00fcr you"));
    EXPECT_EQ(m.from, QStringLiteral("dinesh@client.test"));
    EXPECT_EQ(m.text, QStringLiteral("body\r\n"));
    // 18:30 at +0530 is 13:00 UTC. QDateTime compares moments, so the check holds whichever zone
    // the parsed date keeps.
    EXPECT_EQ(m.date, QDateTime(QDate(2024, 3, 5), QTime(13, 0), Qt::UTC));
}

// The clients are chosen for the recording's rules. B002 and Z009 hold one address in different
// case and both have a note that day, yet only B002 is recorded. C003's address bounces too, but
// he has no note that day, so his old row must go.
class BounceCheckTest : public test::DatabaseTest {
protected:
    BounceCheckTest() {
        const QDate day(2024, 3, 5);
        for (const auto& [code, email] :
             std::vector<std::pair<const char*, const char*>>{{"A001", "a@client.test"},
                                                              {"B002", "Bala@Exporter.test"},
                                                              {"Z009", "bala@exporter.test"},
                                                              {"C003", "chitra@isp.test"}})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}, {"EMAILNO", email}});
        for (const char* code : {"A001", "B002", "Z009"})
            insert(tables::CUPARTYCONT, {{"PARTY_CD", code}, {"PDATE", day}, {"EXCHANGE", "NSE"}});
        // Recorded by an earlier check: the client had no note that day after all.
        insert(tables::BOUNCE_MAIL, {{"CODE", "C003"}, {"SENDDATE", day}, {"EMAILNO", "chitra@isp.test"}});
    }
    QStringList recorded() {
        return rows(QStringLiteral("SELECT CODE, SENDDATE, EMAILNO, BOUNCE_MAIL, BOUNCE_SUBJECT, BOUNCE_TYPE FROM %1 "
                                   "ORDER BY CODE")
                        .arg(table(tables::BOUNCE_MAIL)));
    }
};

// The second round reads the same mailbox over the other encryption and must end with the same two
// rows, so recording again replaces a day's rows and does not add to them. Of the six bounces two
// are A001's, one is B002's, one is C003's without a note, one comes from an address no client
// holds and one has no address.
TEST_F(BounceCheckTest, BouncesAreListedAndTheLastOfAClientsDayIsRecordedOnce) {
    test::Pop3Peer peer(allBounceFiles());
    for (const mail::Security security : {mail::Security::Tls, mail::Security::StartTls}) {
        std::vector<std::pair<int, int>> progress;
        const mail::BounceCheckResult result = mail::readBounces(peer.account(security), [&](int done, int count) {
            progress.push_back({done, count});
        });
        ASSERT_TRUE(result.read) << result.read.error.toStdString();
        EXPECT_EQ(result.read.messages, 7);
        // Progress is reported for each message read, bounce or not: seven calls, though only six
        // bounces come back.
        EXPECT_EQ(progress.size(), 7u);
        ASSERT_EQ(result.bounces.size(), 6u);
        EXPECT_EQ(result.bounces[0].when(), QStringLiteral("05-03-2024 06:10:02 PM"));
        EXPECT_EQ(result.bounces[0].sender, QStringLiteral("MAILER-DAEMON@mx.client.test"));
        EXPECT_EQ(result.bounces[4].type, QStringLiteral(" 6. Auto-Reply/Out-of-Office email."));
        EXPECT_EQ(mail::recordBounces(session, result.bounces), 2);
        const QStringList rows = recorded();
        ASSERT_EQ(rows.size(), 2) << rows.join('\n').toStdString();
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("A001|2024-03-05")));
        // Both of A001's bounces fall on one day, and the later one stays: the address in capitals
        // is that of the second file.
        EXPECT_TRUE(
            rows[0].contains(QStringLiteral("|A@Client.Test|MAILER-DAEMON@mx.client.test|Undelivered Mail "
                                            "Returned to Sender (mailbox full)| 1. Hard Bounce.")))
            << rows[0].toStdString();
        EXPECT_TRUE(rows[1].startsWith(QStringLiteral("B002|2024-03-05")));
        EXPECT_TRUE(rows[1].contains(QStringLiteral(" 2. Soft Bounce.")));
    }
    EXPECT_EQ(peer.stored(), 7) << "nothing is deleted on the server";
}

TEST_F(BounceCheckTest, AServerWithoutEncryptionIsRefusedByName) {
    test::Pop3Peer peer({bounceFile("1-hard.eml")}, test::Pop3Peer::Encryption::None);
    const mail::BounceCheckResult result = mail::readBounces(peer.account(mail::Security::StartTls));
    EXPECT_FALSE(result.read);
    EXPECT_TRUE(result.read.error.contains(QStringLiteral("127.0.0.1"))) << result.read.error.toStdString();
    EXPECT_TRUE(result.bounces.empty());
    // An account set to no encryption is refused as well, although this peer offers nothing else:
    // no mailbox is read in clear.
    mail::Pop3Account clear = peer.account(mail::Security::None);
    EXPECT_FALSE(mail::readMailbox(clear, [](int, int, const QByteArray&) {}));
}

TEST_F(BounceCheckTest, TheSettingsGiveTheBoxesAndTheBoxesTheAccount) {
    // Without a settings row there is nothing to fill the boxes with, so the result is empty and
    // must be tested before it is used.
    EXPECT_FALSE(mail::pop3Settings(session));
    insert(tables::MSGSETUP, {{"POP3HOST", "pop.broker.test"},
                              {"POP3USER", "b@broker.test"},
                              {"POP3PWD", "clear"},
                              {"POP3PORT", 995},
                              {"POP3SSL", "Y"}});
    const auto boxes = mail::pop3Settings(session);
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->password, QStringLiteral("clear"));
    EXPECT_EQ(boxes->port, QStringLiteral("995"));
    EXPECT_EQ(boxes->ssl, QStringLiteral("1"));
    EXPECT_EQ(mail::pop3Account(*boxes).security, mail::Security::Tls);
    // The SSL box chooses between two kinds of encryption: "1" gives Tls from the start, empty
    // gives StartTls. The stored "Y" and "N" reach the box as "1" and an empty string.
    EXPECT_EQ(mail::pop3Account({QStringLiteral("h"), {}, {}, QStringLiteral("110"), {}}).security,
              mail::Security::StartTls)
        << "an empty SSL box still encrypts";
    db().execute(QStringLiteral("UPDATE %1 SET POP3SSL = 'N'").arg(table(tables::MSGSETUP)));
    EXPECT_EQ(mail::pop3Settings(session)->ssl, QString());
}

}  // namespace
