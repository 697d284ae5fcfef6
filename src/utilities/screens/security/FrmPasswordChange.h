#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QPushButton;

namespace velto::utilities {

// "Password Change ": the logged-in user sets a new password for his own
// user id, after giving the current one.
class FrmPasswordChange : public QDialog {
    Q_OBJECT
public:
    explicit FrmPasswordChange(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Save(F9)"
    void Command3_Click();  // "Exit(Esc)"

    QLineEdit* OldPass = nullptr;  // "Current Password"
    QLineEdit* NewPass = nullptr;
    QLineEdit* ConfPass = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;

private:
    void save();

    Session& session_;
};

}  // namespace velto::utilities
