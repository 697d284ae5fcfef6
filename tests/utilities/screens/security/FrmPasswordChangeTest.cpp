/*
 * Tests the password-change screen by filling its three boxes, clicking the save button and
 * checking both the dialog and the hash stored for ADMIN. Refused changes must leave the old
 * password valid, and the boxes are emptied whatever the result. The cases share one window and
 * one database row, so the successful change has to come last.
 */
#include "UserFixture.h"
#include "common/PasswordHash.h"
#include "utilities/screens/security/FrmPasswordChange.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::utilities;

namespace {

class FrmPasswordChangeTest : public test::UserFixture {
protected:
    QString stored() {
        return db()
            .scalar(QStringLiteral("SELECT PASSWRD1 FROM %1 WHERE USERID = 'ADMIN'").arg(table("USERFILE")))
            .toString();
    }
};

TEST_F(FrmPasswordChangeTest, OpensWithThreeHiddenBoxes) {
    FrmPasswordChange w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Password Change "));
    for (QLineEdit* box : {w.OldPass, w.NewPass, w.ConfPass})
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.Command1->text(), QStringLiteral("Save(F9)"));
    EXPECT_EQ(w.Command3->text(), QStringLiteral("Exit(Esc)"));
    EXPECT_EQ(w.mnuSave->shortcut(), QKeySequence(Qt::Key_F9));
}

TEST_F(FrmPasswordChangeTest, AskForTheCurrentPasswordAndKeepThePolicy) {
    const QString length = QStringLiteral("The password must be 5 to 8 characters long.");
    // The two new entries are compared with their case, so "Abcd12" and "ABCD12" differ, although
    // the stored password is checked without it: "secret1" is accepted for SECRET1, and "newPW1"
    // verifies after "Newpw1" was saved.
    const struct {
        const char* current;
        const char* fresh;
        const char* confirm;
        QString title, text;
        const char* nowValid;  // the password the log-in accepts afterwards
    } cases[] = {
        {"SECRET1", "Abcd12", "ABCD12", ui::applicationTitle(), QStringLiteral("Both Password Not Same."), "SECRET1"},
        {"WRONG1", "NEWPW1", "NEWPW1", QStringLiteral("Validate"), QStringLiteral("Current Password is not correct."),
         "SECRET1"},
        {"", "NEWPW1", "NEWPW1", QStringLiteral("Validate"), QStringLiteral("Current Password is not correct."),
         "SECRET1"},
        {"SECRET1", "", "", QStringLiteral("Validate"), length, "SECRET1"},
        {"SECRET1", "NEWPASSWORD1", "NEWPASSWORD1", QStringLiteral("Validate"), length, "SECRET1"},
        {"SECRET1", "newpw1", "newpw1", QStringLiteral("Validate"),
         QStringLiteral("The password needs at least one digit and one capital letter."), "SECRET1"},
        {"secret1", "Newpw1", "Newpw1", ui::applicationTitle(), QStringLiteral("Password Change Successfully."),
         "newPW1"},
    };
    FrmPasswordChange w(session);
    for (const auto& c : cases) {
        w.OldPass->setText(QString::fromLatin1(c.current));
        w.NewPass->setText(QString::fromLatin1(c.fresh));
        w.ConfPass->setText(QString::fromLatin1(c.confirm));
        w.Command1->click();
        EXPECT_EQ(dialogs.last().title, c.title) << c.fresh;
        EXPECT_EQ(dialogs.last().text, c.text) << c.fresh;
        // Read from the table after each click, so a refusal that had still written the new hash
        // would fail here.
        EXPECT_TRUE(verifyPassword(QString::fromLatin1(c.nowValid), stored())) << c.fresh;
        for (QLineEdit* box : {w.OldPass, w.NewPass, w.ConfPass})
            EXPECT_TRUE(box->text().isEmpty()) << c.fresh;
    }
    // One message for each click: a refusal must not be followed by a second dialog.
    EXPECT_EQ(dialogs.messages.size(), std::size(cases));
}

}  // namespace
