/*
 * Asks for the brokerage password and opens the brokslab window when it matches. The registry
 * pointer is not used here but handed on to that window. This dialog stays open beneath the
 * master, and the password has to be typed again for the next opening.
 */
#include "Brok_Pwd.h"

#include "brokslab.h"
#include "brokerage/BrokeragePassword.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::brokerage {

Brok_Pwd::Brok_Pwd(Session& session, ScreenRegistry* windows, QWidget* parent)
    : QDialog(parent), session_(session), windows_(windows) {
    setObjectName(QStringLiteral("Brok_Pwd"));
    setWindowTitle(QStringLiteral("Brokerage Pwd Master"));
    txtPassword = newPasswordBox(this);
    cmdOk = ui::button(QStringLiteral("Ok"), this);
    cmdExit = ui::button(QStringLiteral("Exit"), this);
    connect(cmdOk, &QPushButton::clicked, this, &Brok_Pwd::cmdOk_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Brok_Pwd::close);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Password"), txtPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

void Brok_Pwd::cmdOk_Click() {
    // Starts false so that an error during the check counts as no match and the master stays
    // closed.
    bool matches = false;
    // A failure is reported without the typed text.
    ui::guard([&] { matches = brokeragePasswordMatches(session_, txtPassword->text()); });
    if (!matches) {
        ui::messageBox(ui::applicationTitle(), QStringLiteral("Invalid Password"), ui::Icon::None, ui::Buttons::Ok,
                       this);
        return;
    }
    // Emptied before the modal run, or the typed text would stay in the box for as long as the
    // master is open.
    txtPassword->clear();
    brokslab master(session_, windows_, this);
    ui::runModal(master);
}

}  // namespace velto::brokerage
