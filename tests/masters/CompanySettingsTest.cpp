/*
 * Drives the mail server and agency code windows against a test database and checks what a save
 * leaves in the table behind each. The fixture starts with two CUPARA rows that differ, so a save
 * that reached one row alone would give a count of 1 where 2 is expected. Each test fills or
 * clears boxes, clicks the window's button, then reads the table, the recorded dialogs or a second
 * window. Environment variables belong to the whole process, so whatever is set here has to be
 * unset before the next test.
 */
#include "MastersFixture.h"
#include "SmtpPeer.h"
#include "common/Parameters.h"
#include "masters/CompanySettings.h"
#include "masters/screens/AttachScreens.h"
#include "masters/screens/FRMCODE.h"
#include "masters/screens/smtpserver.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::masters;

namespace {

class CompanySettingsTest : public test::MastersTest {
protected:
    CompanySettingsTest() {
        // The member keys is already built when this body runs, so its path is usable; only a file
        // name is formed here, no key is written.
        qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
        // Two exchanges holding different mail values, as hand-kept rows did.
        db().execute("DELETE FROM " + table(tables::CUPARA));
        insert(tables::CUPARA, {{"EXCHANGE", "BSE"}, {"SMTPSERVER", "first.host"}, {"SMTPUSERID", "one"}});
        insert(tables::CUPARA, {{"EXCHANGE", "NSE"}, {"SMTPSERVER", "other.host"}, {"SMTPUSERID", "two"}});
    }
    ~CompanySettingsTest() override { qunsetenv("VELTO_SITE_KEY"); }

    // Keeps the key's folder alive for the whole test, so one that points VELTO_SITE_KEY elsewhere
    // can come back to the same key.
    QTemporaryDir keys;
};

TEST_F(CompanySettingsTest, TheMailServerIsSavedInEveryRowItsPasswordProtectedAndItLogsIn) {
    const test::SmtpPeer peer(test::SmtpPeer::Mode::StartTls);
    const mail::SmtpAccount expected = peer.account(mail::Security::StartTls);
    qputenv("VELTO_SMTP_CA_FILE", expected.caFile.toLocal8Bit());
    {
        // The inner scope destroys this window before the next one opens, so the values read back
        // later come from the table.
        smtpserver w(session);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("SMTP Server Detail Edit/Entry"));
        EXPECT_EQ(w.Text1->text(), QStringLiteral("first.host")) << "the first row's values";
        EXPECT_EQ(w.Text3->echoMode(), QLineEdit::Password);
        w.Text1->setText(QStringLiteral("%1:%2").arg(expected.host).arg(expected.port));
        w.Text2->setText(test::kUser);
        w.Text3->setText(test::kPassword);
        w.Text4->setText(QStringLiteral("certs@broker.test"));
        w.Command1->click();
    }
    EXPECT_EQ(dialogs.last().text, QStringLiteral("SMTP Server Detail Successfully Updated"));
    // Both rows must carry the prefix, hence 2. LIKE is used because just the start of the
    // protected text is known.
    EXPECT_EQ(count(tables::CUPARA, "SMTPASSWORD LIKE 'ENC2:%' AND SMTPUSERID = ?", {test::kUser}), 2);
    EXPECT_EQ(count(tables::CUPARA, "SMTPASSWORD LIKE ?", {"%" + test::kPassword + "%"}), 0) << "never in clear";

    smtpserver again(session);
    EXPECT_EQ(again.Text3->text(), test::kPassword);
    EXPECT_EQ(again.Text4->text(), QStringLiteral("certs@broker.test"));
    // The account is built from the saved row alone, so a successful send shows that the stored
    // password can be opened again and that host and port were split correctly.
    const auto sent = mail::sendMail(mail::companyMailAccount(db(), owner()),
                                     {{QStringLiteral("client@client.test")}, {}, QStringLiteral("Test"), {}, {}});
    EXPECT_TRUE(sent) << sent.error.toStdString();
    qunsetenv("VELTO_SMTP_CA_FILE");
}

TEST_F(CompanySettingsTest, APasswordThisWorkstationCannotOpenIsKeptUnlessAnotherIsTyped) {
    saveMailServerSettings(session, {QStringLiteral("mail.host"), QStringLiteral("u"), {}, {}},
                           QStringLiteral("old secret"));
    const QString stored = db().scalar("SELECT SMTPASSWORD FROM " + table(tables::CUPARA)).toString();
    // The site's key was not copied to this workstation.
    QTemporaryDir elsewhere;
    qputenv("VELTO_SITE_KEY", elsewhere.filePath(QStringLiteral("site.key")).toLocal8Bit());
    {
        smtpserver w(session);
        EXPECT_EQ(w.Text3->text(), QString());
        EXPECT_EQ(w.Text1->text(), QStringLiteral("mail.host"));
        w.Command1->click();
    }
    // The comparison is with the exact stored text in both rows: saving with an empty password box
    // must neither blank the column nor protect an empty password.
    EXPECT_EQ(count(tables::CUPARA, "SMTPASSWORD = ?", {stored}), 2) << "the stored password stays";
    qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
    EXPECT_EQ(GetSmtpPassword(session), QStringLiteral("old secret"));
}

TEST_F(CompanySettingsTest, TheRegistrationAgencyCodesAreShownAndSavedInEveryRow) {
    FRMCODE w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Code"));
    EXPECT_EQ(w.txtintermedite->text(), QStringLiteral("1")) << "the upgrade's row";
    EXPECT_EQ(w.txtposcode->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtpappno->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtposcode->maxLength(), 37);
    // Added after the window has read its values, this row has no POSCODE; the save must fill it
    // from the box as well, which gives the count of 2 below.
    insert(tables::KRA_PARA, {{"INTERMEDIARY_ID", "9"}});
    w.txtintermedite->setText(QStringLiteral("INT01"));
    w.txtpappno->clear();
    w.cmdsave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Secuss Fully Update.."));
    EXPECT_EQ(count(tables::KRA_PARA, "INTERMEDIARY_ID = 'INT01' AND POSCODE = '2' AND APP_NO IS NULL"), 2);

    // Under locked parameters neither settings window opens.
    ScreenRegistry registry;
    masters::attachScreens(registry);
    registry.bind(session, nullptr, nullptr);
    insert(tables::CUMNUFILE, {{"USERID", "ADMIN"}, {"MNUNAME", "Parameters"}, {"SECTYPE", "11111"}});
    for (const char* name : {"smtpserver", "FRMCODE"})
        EXPECT_EQ(registry.show(QLatin1String(name), {}, Modality::Modeless), nullptr) << name;
    // The first recorded text is the message of the save above, so mid(1) leaves the two refusals,
    // in the order of the loop.
    EXPECT_EQ(dialogs.texts().mid(1), (QStringList{"You are not Authorised to use SMTP Server Detail Edit/Entry!",
                                                   "You are not Authorised to use Code!"}));
}

}  // namespace
