/*
 * Exercises the mail settings, mail and bounce windows against a test database, and for the
 * bounces against a local POP3 peer. Settings travel through the database: one window or call
 * saves them, and another must read them back. The fixture points the site key at a temporary
 * folder and removes the environment variables afterwards, as they would otherwise reach later
 * tests.
 */
#include "Pop3Peer.h"
#include "TestDatabase.h"
#include "mail/MailSettings.h"
#include "mail/screens/FrmBouncmail.h"
#include "mail/screens/FrmMailSetting.h"
#include "mail/screens/frmsendmail.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace velto::mail {
namespace {

class MailWindowsTest : public test::DatabaseTest {
protected:
    MailWindowsTest() { qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit()); }
    ~MailWindowsTest() override {
        qunsetenv("VELTO_SITE_KEY");
        // Only the mailbox test sets this one. Removing a variable that is not set does no harm,
        // so it is cleared here for every test.
        qunsetenv("VELTO_POP3_CA_FILE");
    }
    QTemporaryDir keys;
};

TEST_F(MailWindowsTest, TheSettingsWindowSavesWhatIsTypedAndShowsItAgain) {
    {
        FrmMailSetting window(session);
        // With no settings stored, nothing is chosen in the list, and saving the blank form is
        // refused with a message.
        EXPECT_EQ(window.Combo5->currentIndex(), -1);
        window.Command1_Click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.last().text, QStringLiteral("All Field Are Manditory For SMTP Setting"));
        // Each box is paired with its text, so a value that comes back in the wrong field can be
        // told from its neighbours.
        for (auto [box, text] : std::vector<std::pair<QLineEdit*, const char*>>{{window.Text1, "mail.broker.test"},
                                                                                {window.Text2, "u@broker.test"},
                                                                                {window.Text3, "smtp pw"},
                                                                                {window.Text4, "587"},
                                                                                {window.Text5, "pop.broker.test"},
                                                                                {window.Text6, "b@broker.test"},
                                                                                {window.Text7, "pop pw"},
                                                                                {window.Text8, "995"},
                                                                                {window.Text9, "5"},
                                                                                {window.Text10, "0"},
                                                                                {window.Text11, "10"}})
            box->setText(QString::fromLatin1(text));
        window.TXTUPLOADPATH->setText(keys.path());
        // The apostrophe is there on purpose: the subject is stored without it and is read back as
        // "Days notes".
        window.TXTMAILSUB->setText(QStringLiteral("Day's notes"));
        window.Check3->setChecked(true);
        EXPECT_TRUE(window.Text10->isEnabled());
        window.Check1->setChecked(true);
        window.Combo5->setCurrentText(QStringLiteral("SMTP"));
        window.Command1_Click();
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Mail Server Setting Successfully Saved"));
    }
    // A second window on the same session has to fill itself from the database, since the first is
    // gone by now.
    FrmMailSetting again(session);
    EXPECT_EQ(again.Text3->text(), QStringLiteral("smtp pw"));
    EXPECT_EQ(again.Text3->echoMode(), QLineEdit::Password);
    EXPECT_EQ(again.TXTMAILSUB->text(), QStringLiteral("Days notes"));
    EXPECT_EQ(again.Text10->text(), QString()) << "a queue of 0 is kept as nothing";
    // A queue of 10 comes back as typed, in contrast to the 0 above, even though its box is
    // disabled.
    EXPECT_EQ(again.Text11->text(), QStringLiteral("10"));
    // Check3 was ticked before Check1, and only Check1 is still ticked on reopening.
    EXPECT_FALSE(again.Check3->isChecked());
    EXPECT_FALSE(again.Text11->isEnabled());
    EXPECT_TRUE(again.Check1->isChecked());
    EXPECT_FALSE(again.Check2->isChecked());
    EXPECT_EQ(again.Combo1->currentText(), QStringLiteral("DATE_FOLDER/FILE")) << "a NULL folder shows the first";
    EXPECT_EQ(again.Combo5->currentText(), QStringLiteral("SMTP"));
    // This list was never touched, so it must show no choice and not fall back to its first entry.
    EXPECT_EQ(again.Combo6->currentIndex(), -1);
}

// An upload path saved while the mail window is open takes effect there at
// once, as the mail page reads.
TEST_F(MailWindowsTest, TheMailWindowTakesAnUploadPathSavedWhileItIsOpen) {
    // The window is built before the path is saved, so a path remembered from construction would
    // fail this test.
    frmsendmail window(session, nullptr);
    // There may be no settings row yet; the defaults then stand in, and only the upload path is
    // changed.
    MailSettings settings = readMailSettings(session).value_or(MailSettings{});
    QTemporaryDir upload;
    settings.uploadPath = upload.path();
    saveMailSettings(session, settings);
    window.Combo3->setCurrentText(QStringLiteral("CONTRACT_NOTE"));
    // The handler is called directly after the choice is set. It must read the new path and create
    // the folder for the chosen kind of file below it.
    window.Combo3_Click();
    EXPECT_TRUE(QFileInfo(upload.filePath(QStringLiteral("CONTRACT_NOTE"))).isDir());
}

TEST_F(MailWindowsTest, TheBounceWindowWithoutSettingsSaysSoTwice) {
    // Both messages come from building the window alone, in this order, and the window must still
    // be usable with empty fields afterwards.
    FrmBouncmail window(session);
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("POP3 Setting Not Completed"),
                                            QStringLiteral("POP3 Setting Not Configured")}));
    EXPECT_TRUE(window.Text1->text().isEmpty());
}

TEST_F(MailWindowsTest, TheBounceWindowListsTheBouncesOfTheMailbox) {
    // The mailbox holds two messages, one bounce and one plain mail, and only the bounce may reach
    // the grid.
    test::Pop3Peer peer({test::dataFolder(QStringLiteral("mail/bounces/1-hard.eml")),
                         test::dataFolder(QStringLiteral("mail/bounces/7-plain.eml"))});
    const mail::Pop3Account a = peer.account(mail::Security::StartTls);
    insert(
        tables::MSGSETUP,
        {{"POP3HOST", a.host}, {"POP3USER", a.user}, {"POP3PWD", a.password}, {"POP3PORT", a.port}, {"POP3SSL", "N"}});
    // The peer's certificate comes with its own CA file, which has to be named before the window
    // connects.
    qputenv("VELTO_POP3_CA_FILE", a.caFile.toLocal8Bit());
    FrmBouncmail window(session);
    // With settings present, opening the window raises no message. The password box must hide what
    // it holds.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window.Text6->text(), QString());
    EXPECT_EQ(window.Text3->echoMode(), QLineEdit::Password);
    window.Check_Bounce();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join('|').toStdString();
    // One bounce, the heading and the empty last row make three rows. Row 2 is that empty one,
    // which is why its first column is checked as blank below.
    ASSERT_EQ(window.Grid1->rows(), 3);
    EXPECT_EQ(window.Grid1->text(1, 2), QStringLiteral("a@client.test"));
    // The expected wording comes from the window's own function, so the test follows a change of
    // the text.
    EXPECT_EQ(window.Grid1->text(1, 5), FrmBouncmail::BOUNCE_TYPE(1));
    EXPECT_EQ(window.Grid1->text(2, 1), QString());
}

}  // namespace
}  // namespace velto::mail
