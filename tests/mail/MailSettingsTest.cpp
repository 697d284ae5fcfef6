/*
 * Checks the mail settings from the form's validation to the account used for sending. A filled-in
 * set is spoiled one field at a time for settingsRefusal, then saved and read back, with the raw
 * MSGSETUP columns inspected to see that passwords are not kept in clear. Rows inserted directly
 * stand for settings that did not come through saveMailSettings. The fixture points VELTO_SITE_KEY
 * into a temporary folder, which has to happen before a password is saved or read.
 */
#include "TestDatabase.h"
#include "mail/MailSettings.h"
#include "platform/secrets/Secrets.h"

using namespace velto;

namespace {

class MailSettingsTest : public test::DatabaseTest {
protected:
    // keys is a member and so exists before this body runs; the path is copied into the
    // environment, so the temporary QByteArray may go.
    MailSettingsTest() { qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit()); }
    // Runs before keys is destroyed, so the process is not left with a variable naming a file in a
    // deleted folder.
    ~MailSettingsTest() override { qunsetenv("VELTO_SITE_KEY"); }

    // Passes every save check as returned: both servers are complete, the ports are numbers and
    // the upload path is a folder that exists.
    mail::MailSettings filled() const {
        mail::MailSettings m;
        m.smtpHost = QStringLiteral("mail.broker.test");
        m.smtpUser = QStringLiteral("backoffice@broker.test");
        m.smtpPassword = QStringLiteral("smtp secret");
        m.smtpPort = QStringLiteral("587");
        m.pop3Host = QStringLiteral("pop.broker.test");
        m.pop3User = QStringLiteral("bounces@broker.test");
        m.pop3Password = QStringLiteral("pop secret");
        m.pop3Port = QStringLiteral("995");
        m.uploadPath = keys.path();
        // The leading zeros show that the timeout is kept as a number: it reads back as "7".
        m.timedOut = QStringLiteral("007");
        return m;
    }

    // Holds the site key and also serves as the existing upload folder.
    QTemporaryDir keys;
};

// The first case empties everything, so several checks would fail at once, and the SMTP message
// must win. The later cases break one field each.
TEST_F(MailSettingsTest, TheSaveChecksInTheirOrder) {
    using Edit = void (*)(mail::MailSettings&);
    const struct {
        Edit edit;
        const char* message;
    } cases[] = {
        {[](mail::MailSettings& m) { m = {}; }, "All Field Are Manditory For SMTP Setting"},
        {[](mail::MailSettings& m) { m.smtpPort.clear(); }, "All Field Are Manditory For SMTP Setting"},
        {[](mail::MailSettings& m) { m.pop3Host.clear(); }, "All Field Are Manditory For POP3 Setting"},
        {[](mail::MailSettings& m) { m.smtpPort = QStringLiteral("smtp"); }, "Please Specify Valid SMTP Port Number"},
        {[](mail::MailSettings& m) { m.pop3Port = QStringLiteral("x1"); }, "Please Specify Valid POP3 Port Number"},
        {[](mail::MailSettings& m) { m.timedOut.clear(); }, "Please Specify Valid Timeout Time"},
        {[](mail::MailSettings& m) { m.uploadPath.clear(); }, "File Folder/Directory Doesn't Exist"},
        {[](mail::MailSettings& m) { m.uploadPath += QStringLiteral("/none"); }, "File Folder/Directory Doesn't Exist"},
        // A box of blanks is not empty.
        {[](mail::MailSettings& m) { m.smtpHost = QStringLiteral("  "); }, nullptr},
    };
    for (const auto& c : cases) {
        mail::MailSettings m = filled();
        c.edit(m);
        const auto refusal = mail::settingsRefusal(m);
        // A null message marks a case that must be accepted.
        if (!c.message) {
            EXPECT_FALSE(refusal);
            continue;
        }
        ASSERT_TRUE(refusal) << c.message;
        EXPECT_EQ(refusal->text, QString::fromLatin1(c.message));
        EXPECT_EQ(refusal->title, QStringLiteral("Validate"));
        EXPECT_EQ(refusal->icon, ui::Icon::Warning);
    }
}

TEST_F(MailSettingsTest, PasswordsAreStoredProtectedAndReadBackInClear) {
    // Before the first save there is no row: reading gives nothing, and the upload folder falls
    // back to the application folder.
    EXPECT_FALSE(mail::readMailSettings(session));
    EXPECT_EQ(mail::uploadFolder(session), session.applicationFolder);
    mail::MailSettings m = filled();
    // The apostrophes are there to be dropped: the text is stored without them and reads back as
    // "Clients statement".
    m.subject = QStringLiteral("Client's statement");
    m.body = QStringLiteral("Dear client's");
    m.mailInQueue = QStringLiteral("0");
    m.nextQueueDelay = QStringLiteral("15");
    m.smtpSsl = true;
    mail::saveMailSettings(session, m);
    // Saving twice must replace the row, not add a second one, hence the count of 1.
    mail::saveMailSettings(session, m);
    EXPECT_EQ(count(tables::MSGSETUP), 1);
    // Reads the column itself, because readMailSettings hands the password back in clear and could
    // not show how it is stored.
    const QString stored = value(QStringLiteral("SELECT SMTPPWD FROM %1").arg(table(tables::MSGSETUP))).toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("ENC2:")));
    EXPECT_FALSE(stored.contains(QStringLiteral("smtp secret")));
    EXPECT_TRUE(value(QStringLiteral("SELECT POP3PWD FROM %1").arg(table(tables::MSGSETUP)))
                    .toString()
                    .startsWith(QStringLiteral("ENC2:")));

    const auto back = mail::readMailSettings(session);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->smtpPassword, QStringLiteral("smtp secret"));
    EXPECT_EQ(back->pop3Password, QStringLiteral("pop secret"));
    EXPECT_EQ(back->subject, QStringLiteral("Clients statement"));
    EXPECT_EQ(back->body, QStringLiteral("Dear clients"));
    EXPECT_EQ(back->timedOut, QStringLiteral("7"));
    EXPECT_EQ(back->mailInQueue, QString()) << "a queue of 0 is stored as NULL";
    EXPECT_EQ(back->nextQueueDelay, QStringLiteral("15"));
    EXPECT_TRUE(back->smtpSsl);
    EXPECT_FALSE(back->pop3Ssl);
    EXPECT_EQ(mail::uploadFolder(session), keys.path());

    // The account is built from the saved row: the port text "587" becomes a number, the SMTP user
    // doubles as the sender, and port 587 gives StartTls even with smtpSsl set.
    const mail::SmtpAccount smtp = mail::smtpAccount(session);
    EXPECT_EQ(smtp.host, QStringLiteral("mail.broker.test"));
    EXPECT_EQ(smtp.port, 587);
    EXPECT_EQ(smtp.password, QStringLiteral("smtp secret"));
    EXPECT_EQ(smtp.sender, QStringLiteral("backoffice@broker.test"));
    EXPECT_EQ(smtp.security, mail::Security::StartTls);
    EXPECT_TRUE(mail::complete(smtp));
}

TEST_F(MailSettingsTest, AnOlderClearPasswordIsReadAsItIsAndProtectedByTheNextSave) {
    // Inserted directly to get a password without the ENC2: prefix into the table, which
    // saveMailSettings would have protected.
    insert(tables::MSGSETUP, {{"SMTPHOST", "mail.broker.test"},
                              {"SMTPUSER", "u@broker.test"},
                              {"SMTPPWD", "plain old"},
                              {"SMTPPORT", 465},
                              {"POP3PWD", "pop old"},
                              {"POP3SSL", "N"}});
    const auto old = mail::readMailSettings(session);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->smtpPassword, QStringLiteral("plain old"));
    EXPECT_EQ(old->pop3Password, QStringLiteral("pop old"));
    EXPECT_EQ(mail::smtpAccount(session).security, mail::Security::Tls) << "port 465 is TLS from the first byte";

    mail::MailSettings m = filled();
    // Carries the clear password through an ordinary save, as a user would who opens the settings
    // and saves them unchanged in that field.
    m.smtpPassword = old->smtpPassword;
    mail::saveMailSettings(session, m);
    EXPECT_TRUE(
        secrets::isProtected(value(QStringLiteral("SELECT SMTPPWD FROM %1").arg(table(tables::MSGSETUP))).toString()));
}

// Covers no row at all, then a row with host, user and password, where the missing port alone
// keeps the account incomplete.
TEST_F(MailSettingsTest, AMissingPortOrRowLeavesTheAccountIncomplete) {
    EXPECT_FALSE(mail::complete(mail::smtpAccount(session)));
    insert(tables::MSGSETUP, {{"SMTPHOST", "mail.broker.test"}, {"SMTPUSER", "u@broker.test"}, {"SMTPPWD", "p"}});
    EXPECT_FALSE(mail::complete(mail::smtpAccount(session)));
}

}  // namespace
