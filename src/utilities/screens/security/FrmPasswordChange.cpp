/*
 * Changes the logged-in user's password after three checks in order: both new entries agree, the
 * policy accepts the new one, and the current one is right. The first failure shows its message
 * and ends the attempt, so setPassword runs only once all have passed. A successful save leaves
 * the dialog open with its boxes emptied.
 */
#include "FrmPasswordChange.h"

#include "SecurityWidgets.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "utilities/security/PasswordPolicy.h"
#include "utilities/security/UserAccounts.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::utilities {

FrmPasswordChange::FrmPasswordChange(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmPasswordChange"));
    setWindowTitle(QStringLiteral("Password Change "));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuSave = options->addAction(QStringLiteral("Save"), this, &FrmPasswordChange::Command1_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &FrmPasswordChange::Command3_Click);

    OldPass = newPasswordBox(this);
    NewPass = newPasswordBox(this);
    ConfPass = newPasswordBox(this);
    Command1 = ui::button(QStringLiteral("Save(F9)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &FrmPasswordChange::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmPasswordChange::Command3_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Current Password"), OldPass);
    fields->addRow(QStringLiteral("New Password"), NewPass);
    fields->addRow(QStringLiteral("Confirm Password"), ConfPass);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

// The clearing sits here and not in save, because save returns from several places and each of
// them must leave the boxes empty.
void FrmPasswordChange::Command1_Click() {
    save();
    // Typed passwords never stay on the screen, whatever became of them.
    OldPass->clear();
    NewPass->clear();
    ConfPass->clear();
}

void FrmPasswordChange::save() {
    // Compared exactly, so a difference in case or a trailing blank counts as a mismatch. Neither
    // this check nor the policy needs the current password.
    if (NewPass->text() != ConfPass->text()) {
        ui::messageBox(ui::applicationTitle(), QStringLiteral("Both Password Not Same."), ui::Icon::None,
                       ui::Buttons::Ok, this);
        return;
    }
    const QString refusal = passwordPolicyRefusal(NewPass->text());
    if (!refusal.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), refusal, this);
        return;
    }
    ui::guard([&] {
        // The id comes from the session, never from the screen, so this dialog has no way to
        // address another user's password.
        const QString userId = session_.vars.loginUserId;
        if (!passwordMatches(session_, userId, OldPass->text())) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Current Password is not correct."), this);
            return;
        }
        // Must stay behind the check above, whose return is what keeps a wrong current password
        // from changing anything.
        setPassword(session_, userId, NewPass->text());
        ui::messageBox(ui::applicationTitle(), QStringLiteral("Password Change Successfully."), ui::Icon::None,
                       ui::Buttons::Ok, this);
    });
}

// For a visible dialog QDialog turns close into a reject, so this button and Esc end the same way.
void FrmPasswordChange::Command3_Click() { close(); }

}  // namespace velto::utilities
