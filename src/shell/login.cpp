/*
 * Runs the log-in dialog up to an opened session or the end of the program. The constructor
 * repairs the tables before LogIn can read them, and the first showing prefills the user id. LOGIN
 * passes both boxes, the machine and the main window's exchange to LogIn and acts on the result.
 * EXIT, closing the window and a refusal by the machine rules all end in endProgram, which drops
 * the connection before the dialog is rejected.
 */
#include "login.h"

#include "Main.h"
#include "Version.h"
#include "common/FrameRepairs.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

namespace velto::shell {

namespace {

// Every typed character goes in upper case.
QLineEdit* secretBox(int maxLength, QWidget* parent) {
    QLineEdit* box = newPasswordBox(parent);
    box->setMaxLength(maxLength);
    UpperCaseBox(box);
    return box;
}

}  // namespace

login::login(Main& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("login"));
    repairForLogIn(main_.session());
    setWindowTitle(QStringLiteral("CurrencY VeltO Ver ") + programVersion());

    auto* heading = new QLabel(QStringLiteral("User Login"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    Text1 = secretBox(10, this);
    Text2 = secretBox(20, this);
    Command2 = ui::button(QStringLiteral("LOGIN"), this);
    Command1 = ui::button(QStringLiteral("EXIT"), this);
    connect(Command2, &QPushButton::clicked, this, &login::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &login::Command1_Click);
    for (QWidget* w : QWidgetList{Text1, Text2, Command2, Command1})
        w->installEventFilter(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("User Id"), this), 1, 0);
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Password"), this), 2, 0);
    grid->addWidget(Text2, 2, 1);
    grid->addWidget(Command2, 3, 0);
    grid->addWidget(Command1, 3, 1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command2);
    setTabOrder(Command2, Command1);
}

void login::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event comes at every showing; the flag keeps a later one from overwriting an id the
    // user has typed.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void login::Form_Activate() {
    QFile file(QDir(main_.applicationFolder()).filePath(QStringLiteral("db.ini")));
    if (!file.exists()) {
        file.open(QIODevice::WriteOnly);
        return;
    }
    // A file that cannot be opened is passed over without a message; the id box stays empty and
    // can be typed in.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    const QString first = in.readLine();
    if (!first.isEmpty())
        Text1->setText(first);
}

void login::Command2_Click() {
    // Filled inside the guard. When the guard reports a failure the method returns before reading
    // it, and the dialog stays open with both boxes as typed.
    LogInOutcome outcome;
    // Nothing is kept of a failed attempt; the user may try again.
    if (!ui::guard([&] {
            outcome = LogIn(main_.session(), Text1->text(), Text2->text(), machine, main_.Combo1->currentText());
        }))
        return;
    switch (outcome.result) {
    case LogInResult::InvalidUser:
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid User Id or Password!"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
        // Getting the focus also makes eventFilter select the old id, so typing replaces it.
        Text1->setFocus();
        return;
    case LogInResult::MultipleLogin:
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("Multiple Login Not Allowed for this user!"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
        endProgram();
        return;
    case LogInResult::RestrictedMachine:
        ui::messageBox(QStringLiteral("Message"),
                       QStringLiteral("This User is Restricted on your Machine! Please contact to Admin "),
                       ui::Icon::Information, ui::Buttons::Ok, this);
        endProgram();
        return;
    case LogInResult::Accepted:
        // Comes before accept(), so the main window has the user's rights by the time the dialog's
        // run ends.
        main_.logInAccepted(outcome);
        accept();
        return;
    }
}

void login::Command1_Click() { endProgram(); }

// QDialog calls this for Escape and for the window's close button, so both end the program as EXIT
// does.
void login::reject() { endProgram(); }

void login::endProgram() {
    main_.session().con3.reset();
    // Called by its class name: a plain reject() would come back to the override above and recurse
    // without end.
    QDialog::reject();
}

bool login::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter after the password logs in, as a default button would: moving
        // on to "LOGIN" first made every log-in take a second Enter.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The casts hold because these two watched widgets are push buttons. The case left for
            // the last branch is the user id box, where Enter moves on to the password.
            if (watched == Command2 || watched == Command1)
                static_cast<QPushButton*>(watched)->click();
            else if (watched == Text2)
                Command2->click();
            else
                focusNextChild();
            // Stops the key here; passed on, it could reach QDialog, which clicks a default button
            // on Enter.
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

}  // namespace velto::shell
