#pragma once

#include "UserLogIn.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::shell {

class Main;

// "User Login": the step between the company database and the main window.
// Accepted: the user is logged in and the main window carries the user's
// rights. Rejected ("EXIT", a refusal by the machine rules, or the window
// closed): the connection is closed and the program ends.
class login : public QDialog {
    Q_OBJECT
public:
    // Loading brings the user tables up to what the log-in needs.
    explicit login(Main& main);

    // Prefills the user id from the first line of "db.ini" (made empty when missing).
    void Form_Activate();
    void Command2_Click();  // "LOGIN"
    void Command1_Click();  // "EXIT"
    void reject() override;

    // The machine the log-in reports; tests put another in place.
    Machine machine = thisMachine();

    QLineEdit* Text1 = nullptr;  // user id
    QLineEdit* Text2 = nullptr;  // password
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void endProgram();

    Main& main_;
    bool activated_ = false;
};

}  // namespace velto::shell
