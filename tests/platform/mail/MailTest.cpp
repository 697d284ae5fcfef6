/*
 * Sends mail through MailViaOutlook and sendMail to an SmtpPeer, a test server started for the
 * purpose, and checks both what the caller is told and what arrived. Each test takes working
 * settings from the peer's account(), changes what the case needs, sends, and then reads
 * received(), which gives each mail as a JSON object. Comparing the two sides matters most for
 * failures: an error must go with an empty inbox, except where the connection broke after the
 * server had the whole mail. A table at the end of the parsing test covers parseServer without any
 * server.
 */
#include "SmtpPeer.h"
#include "platform/mail/Mail.h"
#include "platform/secrets/Secrets.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velto;
using velto::test::kPassword;
using velto::test::kUser;
using velto::test::SmtpPeer;

namespace {

// The QFile closes as it goes out of scope, so the bytes are written out by the time the caller
// has the path. The path is good only while dir lives, since a QTemporaryDir removes its contents
// when destroyed.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

}  // namespace

TEST(Mail, OneMailWithItsAttachmentReachesTheServerOverEachSecurity) {
    struct Case {
        SmtpPeer::Mode mode;
        mail::Security security;
    };
    for (const Case& c :
         {Case{SmtpPeer::Mode::StartTls, mail::Security::StartTls}, Case{SmtpPeer::Mode::Tls, mail::Security::Tls}}) {
        SmtpPeer server(c.mode);
        QTemporaryDir files;
        // The attachment holds each of the 256 byte values, including NUL, CR and LF, so a change
        // of line ends or character set on the way would show in the final comparison.
        QByteArray pdf("%PDF-1.4\n");
        for (int i = 0; i < 256; ++i)
            pdf.append(char(i));
        const QString path = writeFile(files, QStringLiteral("MGN_C1_05042019_FO.Pdf"), pdf);
        const auto sent = mail::MailViaOutlook(server.account(c.security), QStringLiteral("client@example.com"),
                                               QStringLiteral("Statement attached"), path,
                                               QStringLiteral("Margin statement for 05-04-2019"));
        ASSERT_TRUE(sent) << sent.error.toStdString();
        const auto inbox = server.received();
        ASSERT_EQ(inbox.size(), 1u);
        const QJsonObject m = inbox[0];
        // This is the envelope's recipient, which decides the delivery; the "to" checked below is
        // the header the client reads. The two are sent separately and can differ.
        EXPECT_EQ(m[QStringLiteral("rcpt_tos")].toArray().at(0).toString(), QStringLiteral("client@example.com"));
        EXPECT_EQ(m[QStringLiteral("mail_from")].toString(), kUser);
        EXPECT_EQ(m[QStringLiteral("to")].toString(), QStringLiteral("client@example.com"));
        EXPECT_EQ(m[QStringLiteral("subject")].toString(), QStringLiteral("Margin statement for 05-04-2019"));
        EXPECT_EQ(m[QStringLiteral("body")].toString().trimmed(), QStringLiteral("Statement attached"));
        const QJsonArray attachments = m[QStringLiteral("attachments")].toArray();
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0][QStringLiteral("name")].toString(), QStringLiteral("MGN_C1_05042019_FO.Pdf"));
        // The peer hands the attachment over in base64, because a JSON string cannot carry
        // arbitrary bytes.
        EXPECT_EQ(QByteArray::fromBase64(attachments[0][QStringLiteral("bytes")].toString().toLatin1()), pdf);
    }
}

TEST(Mail, SeveralRecipientsAndAnIndianSubjectArriveIntact) {
    SmtpPeer server(SmtpPeer::Mode::StartTls);
    QTemporaryDir files;
    const QString path = writeFile(files, QStringLiteral("report.txt"), "line 1\r\nline 2\r\n");
    const QString subject = QStringLiteral("Statement \u20B9 April");
    // The semicolon separates recipients, with or without the blank after it being part of an
    // address: one mail must arrive, with two envelope recipients, not two mails.
    const auto sent = mail::MailViaOutlook(server.account(mail::Security::StartTls),
                                           QStringLiteral("a@example.com; b@example.com"), QString(), path, subject);
    ASSERT_TRUE(sent) << sent.error.toStdString();
    const auto inbox = server.received();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0][QStringLiteral("rcpt_tos")].toArray().size(), 2);
    EXPECT_EQ(inbox[0][QStringLiteral("subject")].toString(), subject);
}

// As the standards write them: a Message-ID of its own on every mail, a
// long subject outside ASCII in encoded words of at most 75 characters on
// lines within 78, an attachment's name outside ASCII as RFC 2231 writes it;
// the mail server's reader gives back what was typed.
TEST(Mail, EachMailHasItsOwnIdAndItsSubjectAndAttachmentNamesEncodedAsTheStandardsSay) {
    SmtpPeer server(SmtpPeer::Mode::StartTls);
    QTemporaryDir files;
    const QString name = QStringLiteral("\u0916\u093E\u0924\u093E_\u20B9_April.pdf");
    const QString path = writeFile(files, name, "%PDF-1.4\n");
    QString subject;
    // Each round adds 16 characters, or 36 bytes in UTF-8. Six rounds make 216 bytes, 288
    // characters in base64, so the subject cannot fit one encoded word of 75 and has to be split.
    for (int i = 0; i < 6; ++i)
        subject += QStringLiteral("\u0916\u093E\u0924\u093E \u0935\u093F\u0935\u0930\u0923 \u20B9 %1, ").arg(i);
    // The same mail goes twice, so the Message-IDs compared at the end cannot differ merely
    // because the contents do.
    for (int mail = 0; mail < 2; ++mail) {
        const auto sent = mail::MailViaOutlook(server.account(mail::Security::StartTls),
                                               QStringLiteral("client@example.com"), QString(), path, subject);
        ASSERT_TRUE(sent) << sent.error.toStdString();
    }
    const auto inbox = server.received();
    ASSERT_EQ(inbox.size(), 2u);
    static const QRegularExpression id(QStringLiteral("^<[^<>@\\s]+@broker\\.test>$"));
    // Matches a whole encoded word with its charset, its B or Q encoding and its delimiters, as
    // the limit of 75 includes all of these.
    static const QRegularExpression word(QStringLiteral("=\\?[^?]+\\?[BQbq]\\?[^?]*\\?="));
    for (const QJsonObject& m : inbox) {
        EXPECT_TRUE(id.match(m[QStringLiteral("message_id")].toString()).hasMatch())
            << m[QStringLiteral("message_id")].toString().toStdString();
        EXPECT_EQ(m[QStringLiteral("subject")].toString(), subject);
        ASSERT_EQ(m[QStringLiteral("attachments")].toArray().size(), 1);
        EXPECT_EQ(m[QStringLiteral("attachments")].toArray()[0][QStringLiteral("name")].toString(), name);
        const QString raw = m[QStringLiteral("raw")].toString();
        // The name compared above shows that the reader understood it; this looks at the raw mail
        // to show that it was written in the extended form.
        EXPECT_TRUE(raw.contains(QStringLiteral("filename*=UTF-8''"))) << raw.toStdString();
        // Cuts at the first blank line, so the length checks see the mail's own headers and not
        // those of the attachment's part, which come later.
        const QString head = raw.section(QStringLiteral("\r\n\r\n"), 0, 0);
        for (auto it = word.globalMatch(head); it.hasNext();)
            EXPECT_LE(it.next().capturedLength(), 75);
        // The limit of 78 is asked only of lines that hold an encoded word; other header lines may
        // be longer.
        for (const QString& line : head.split(QStringLiteral("\r\n")))
            EXPECT_TRUE(!line.contains(QStringLiteral("=?")) || line.size() <= 78) << line.toStdString();
    }
    EXPECT_NE(inbox[0][QStringLiteral("message_id")], inbox[1][QStringLiteral("message_id")]);
}

TEST(Mail, NothingIsSentWhenTheMailCannotGoAsAsked) {
    SmtpPeer server(SmtpPeer::Mode::StartTls);
    QTemporaryDir files;
    const QString attachment = writeFile(files, QStringLiteral("bill.pdf"), "%PDF");
    struct Case {
        const char* what;
        QString recipient;
        QString attachment;
        QString password;
        QString expected;
    };
    // Each row has one thing wrong and a fragment of the error it must give. The row with a line
    // break in the recipient would add a Bcc header if the text went into the mail unchecked, so
    // it must fail as an address.
    const Case cases[] = {
        {"missing attachment", QStringLiteral("c@example.com"), files.filePath(QStringLiteral("none.pdf")), kPassword,
         QStringLiteral("does not exist: nothing was sent")},
        {"no address", QString(), attachment, kPassword, QStringLiteral("no mail address")},
        {"not an address", QStringLiteral("client at example"), attachment, kPassword,
         QStringLiteral("is not a mail address")},
        {"header smuggled in", QStringLiteral("c@example.com\r\nBcc: x@evil.test"), attachment, kPassword,
         QStringLiteral("is not a mail address")},
        {"refused log-in", QStringLiteral("c@example.com"), attachment, QStringLiteral("wrong"),
         QStringLiteral("refused the log-in of ") + kUser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mail::SmtpAccount account = server.account(mail::Security::StartTls);
        account.password = c.password;
        const auto sent = mail::MailViaOutlook(account, c.recipient, QString(), c.attachment, QStringLiteral("Bill"));
        EXPECT_FALSE(sent);
        EXPECT_TRUE(sent.error.contains(c.expected)) << sent.error.toStdString();
        // Uses the password of the case, so the row with the wrong password also shows that a
        // rejected one is not repeated in the error.
        EXPECT_FALSE(sent.error.contains(c.password)) << "the password shows in the error";
    }
    // One server serves all the cases, so a mail that slipped out in any of them would be found
    // here.
    EXPECT_TRUE(server.received().empty());
}

TEST(Mail, APasswordNeverGoesToAServerThatOffersNoEncryption) {
    SmtpPeer server(SmtpPeer::Mode::Plain, false);
    QTemporaryDir files;
    const QString attachment = writeFile(files, QStringLiteral("bill.pdf"), "%PDF");
    // The account asks for STARTTLS and the peer does not offer it. The send must fail rather than
    // go on in clear.
    const auto refused = mail::MailViaOutlook(server.account(mail::Security::StartTls), QStringLiteral("c@example.com"),
                                              QString(), attachment, QStringLiteral("Bill"));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(server.received().empty());

    // Nor when the account asks for no encryption at all, to a server that
    // would take the log-in in clear.
    SmtpPeer clearLogIn(SmtpPeer::Mode::Plain, true);
    const auto inClear = mail::MailViaOutlook(clearLogIn.account(mail::Security::None), QStringLiteral("c@example.com"),
                                              QString(), attachment, QStringLiteral("Bill"));
    EXPECT_FALSE(inClear);
    EXPECT_FALSE(inClear.error.contains(kPassword));
    EXPECT_TRUE(clearLogIn.received().empty()) << "the password was sent in clear";

    // A site that asks for an unencrypted relay without a log-in gets one.
    mail::SmtpAccount relay = server.account(mail::Security::None);
    // With the user and password gone there is nothing to protect, so the plain connection is
    // allowed. The sender is set separately because there is no user left to take an address from.
    relay.user.clear();
    relay.password.clear();
    relay.sender = kUser;
    const auto sent =
        mail::MailViaOutlook(relay, QStringLiteral("c@example.com"), QString(), attachment, QStringLiteral("Bill"));
    EXPECT_TRUE(sent) << sent.error.toStdString();
    EXPECT_EQ(server.received().size(), 1u);
}

TEST(Mail, TheServerTextGivesHostPortAndSecurity) {
    struct Case {
        QString text;
        QString host;
        int port;
        mail::Security security;
    };
    // Port 0 means that the text named none. STARTTLS is the choice with no scheme or with smtp,
    // while smtps selects TLS from the start. Blanks around the text and the case of the scheme
    // make no difference.
    const Case cases[] = {
        {QStringLiteral("mail.broker.in"), QStringLiteral("mail.broker.in"), 0, mail::Security::StartTls},
        {QStringLiteral(" mail.broker.in:2525 "), QStringLiteral("mail.broker.in"), 2525, mail::Security::StartTls},
        {QStringLiteral("smtp://mail.broker.in:587"), QStringLiteral("mail.broker.in"), 587, mail::Security::StartTls},
        {QStringLiteral("SMTPS://mail.broker.in"), QStringLiteral("mail.broker.in"), 0, mail::Security::Tls},
    };
    for (const Case& c : cases) {
        const mail::SmtpAccount a = mail::parseServer(c.text);
        EXPECT_EQ(a.host, c.host) << c.text.toStdString();
        EXPECT_EQ(a.port, c.port) << c.text.toStdString();
        EXPECT_EQ(a.security, c.security) << c.text.toStdString();
    }
}

TEST(Mail, ALineBreakInTheAccountOrAnAttachmentsNameSendsNothingAndNamesTheSetting) {
    SmtpPeer server(SmtpPeer::Mode::StartTls);
    QTemporaryDir files;
    const mail::Attachment attachment{QStringLiteral("bill.pdf"), "%PDF"};
    const mail::Attachment broken{QStringLiteral("bill\r\nX-Evil: 1.pdf"), "%PDF"};
    const struct {
        // Serves as the trace and as the name that must appear in the error, so it has to match
        // sendMail's wording exactly.
        const char* setting;
        std::function<void(mail::SmtpAccount&, mail::Message&)> spoil;
    } cases[] = {
        {"mail user", [](mail::SmtpAccount& a, mail::Message&) { a.user += QStringLiteral("\r\nRSET"); }},
        {"mail password", [](mail::SmtpAccount& a, mail::Message&) { a.password += QStringLiteral("\nRSET"); }},
        {"sender", [](mail::SmtpAccount& a, mail::Message&) { a.sender = QStringLiteral("a@b.c\r\nRCPT TO:<x@y.z>"); }},
        {"attachment's name", [&](mail::SmtpAccount&, mail::Message& m) { m.attachments = {broken}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        mail::SmtpAccount account = server.account(mail::Security::StartTls);
        mail::Message message;
        message.to = {QStringLiteral("c@example.com")};
        message.subject = QStringLiteral("Bill");
        message.attachments = {attachment};
        // Runs after the account and message are complete and valid, so the line break put in here
        // is the only cause of the refusal. The password case uses a bare LF: a break need not be
        // CR LF to count.
        c.spoil(account, message);
        const auto sent = mail::sendMail(account, message);
        EXPECT_FALSE(sent);
        EXPECT_EQ(sent.error, QStringLiteral("The %1 holds a line break, which the server would take for a command of "
                                             "its own: nothing was sent.")
                                  .arg(QString::fromLatin1(c.setting)));
        EXPECT_FALSE(sent.error.contains(kPassword)) << "the password shows in the error";
    }
    EXPECT_TRUE(server.received().empty());
}

// Each way a mail may end, told as the server showed it: "not sent" only
// where the server refused in words or never had the message's end; a
// failure of the server or the account marked as one, so that a run stops
// there; the server's own words kept, its temporary refusals told apart.
TEST(Mail, EachWayAMailEndsIsToldAsTheServerShowedIt) {
    using P = SmtpPeer;
    // A peer is started only to learn its port and is destroyed at the end of the block, so the
    // "nobody there" case can connect to a port where it no longer listens.
    int closedPort = 0;
    {
        const SmtpPeer gone(P::Mode::Plain, false);
        closedPort = gone.account(mail::Security::StartTls).port;
    }
    struct Case {
        const char* what;
        // A factory rather than a peer: each server starts when its case runs, so the others are
        // not kept running and no mail is shared between cases.
        std::function<std::unique_ptr<SmtpPeer>()> peer;
        std::function<void(mail::SmtpAccount&)> account;
        mail::Delivery delivery;
        // Separates trouble with the server or the account, which the next mail would meet too,
        // from the refusal of one recipient, which leaves it false.
        bool serverFailed;
        int refusal;        // the code of the server's refusal kept; 0: none
        const char* words;  // in the error
        // The mails the peer really holds. It can be 1 while the delivery is MayHaveReached, since
        // the sender cannot know what became of a mail whose final reply it never got.
        size_t received;
    };
    // The inner lambda captures by copy because it runs after this call has returned, when the
    // temporaries bound to refused and script are gone.
    const auto peer = [](P::Mode mode, bool auth, const QString& refused, const QStringList& script) {
        return [=] { return std::make_unique<SmtpPeer>(mode, auth, refused, QString(), script); };
    };
    const auto asIs = [](mail::SmtpAccount&) {};
    const auto patience = [](int seconds) { return [=](mail::SmtpAccount& a) { a.replySeconds = seconds; }; };
    // The waits decide two outcomes: an answer after 4 seconds against a patience of 2 leaves the
    // delivery open, while one after 1 second against 4 counts as sent. The refusal code is kept
    // for a refused recipient, 451 or 550; a 421 greeting or a failed log-in shows its code in the
    // error's words and leaves the field at 0.
    const Case cases[] = {
        {"dropped after the final dot", peer(P::Mode::StartTls, true, {}, {"--drop-after-dot"}), asIs,
         mail::Delivery::MayHaveReached, true, 0, "may have reached the client", 1},
        {"answered past the wait", peer(P::Mode::StartTls, true, {}, {"--answer-after", "4"}), patience(2),
         mail::Delivery::MayHaveReached, true, 0, "may have reached the client", 1},
        {"answered late within the wait", peer(P::Mode::StartTls, true, {}, {"--answer-after", "1"}), patience(4),
         mail::Delivery::Sent, false, 0, "", 1},
        {"never answers", peer(P::Mode::Plain, false, {}, {"--silent"}), patience(2), mail::Delivery::NotSent, true, 0,
         "", 0},
        {"421 greeting", peer(P::Mode::Plain, false, {}, {"--greeting", "421 4.3.2 Too busy, come back later"}), asIs,
         mail::Delivery::NotSent, true, 0, "421 4.3.2 Too busy, come back later", 0},
        {"log-in refused", peer(P::Mode::StartTls, true, {}, {}),
         [](mail::SmtpAccount& a) { a.password = QStringLiteral("wrong"); }, mail::Delivery::NotSent, true, 0,
         "refused the log-in of backoffice@broker.test: 535", 0},
        {"untrusted certificate", peer(P::Mode::StartTls, true, {}, {}), [](mail::SmtpAccount& a) { a.caFile.clear(); },
         mail::Delivery::NotSent, true, 0, "", 0},
        {"no STARTTLS", peer(P::Mode::Plain, false, {}, {}), asIs, mail::Delivery::NotSent, true, 0, "", 0},
        {"nobody there", peer(P::Mode::Plain, false, {}, {}), [&](mail::SmtpAccount& a) { a.port = closedPort; },
         mail::Delivery::NotSent, true, 0, "", 0},
        {"451 recipient", peer(P::Mode::StartTls, true, {}, {"--defer", "c@example.com"}), asIs,
         mail::Delivery::NotSent, false, 451, "451 4.7.1 Greylisted, try again later (refused for now)", 0},
        {"550 recipient", peer(P::Mode::StartTls, true, QStringLiteral("c@example.com"), {}), asIs,
         mail::Delivery::NotSent, false, 550, "the recipient <c@example.com>: 550 No such user here", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<SmtpPeer> server = c.peer();
        mail::SmtpAccount account = server->account(mail::Security::StartTls);
        // Applied last, so that a case can overwrite any of the working settings, such as the
        // port, the password or the certificate file.
        c.account(account);
        mail::Message message;
        message.to = {QStringLiteral("c@example.com")};
        message.subject = QStringLiteral("Bill");
        message.attachments = {{QStringLiteral("bill.pdf"), "%PDF"}};
        const mail::SendResult sent = mail::sendMail(account, message);
        EXPECT_EQ(sent.delivery, c.delivery) << sent.error.toStdString();
        EXPECT_EQ(sent.serverFailed, c.serverFailed) << sent.error.toStdString();
        EXPECT_EQ(sent.refusal.code, c.refusal) << sent.error.toStdString();
        EXPECT_TRUE(sent.error.contains(QString::fromUtf8(c.words))) << sent.error.toStdString();
        // Digests must be there exactly when the mail was sent or may have been, and be absent
        // when it surely was not.
        EXPECT_EQ(c.delivery == mail::Delivery::NotSent, sent.digests.isEmpty());
        EXPECT_FALSE(sent.error.contains(kPassword));
        EXPECT_EQ(server->received().size(), c.received);
    }
    // The cases above shorten the wait through patience; this pins the value an account has when
    // nobody sets it.
    EXPECT_EQ(mail::SmtpAccount().replySeconds, 600) << "SMTP's ten minutes for the reply to the end of the data";
}
