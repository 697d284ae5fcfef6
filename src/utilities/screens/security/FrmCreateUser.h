#pragma once

#include "utilities/security/UserAccounts.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::utilities {

// "Create New User": creates, changes and deletes the application's users,
// sets their log-in rules and data-lock unlock days, and changes the
// company-wide data-lock date of an exchange. Opened modal from the menu
// security screen.
class FrmCreateUser : public QDialog {
    Q_OBJECT
public:
    explicit FrmCreateUser(Session& session, QWidget* parent = nullptr);

    void cboExchange_Click();
    void TxtLogonName_LostFocus();
    void txtUnlockDays_LostFocus();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdExit_Click();
    void cmdChange_Click();
    void cmdVoucherGroups_Click();
    void cmdOpBalGroups_Click();

    QLineEdit* TxtLogonName = nullptr;  // "Login Name"; the group-rights windows read it
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QComboBox* cboMultiLogin = nullptr;
    QLineEdit* txtMachineIp = nullptr;  // "IP Address": the machine mark of an open session
    QLineEdit* txtDefaultIp = nullptr;  // "Default Login IP Address"
    QComboBox* cboExchange = nullptr;
    QLineEdit* txtDataLockDate = nullptr;
    QPushButton* cmdChange = nullptr;
    QLineEdit* txtUnlockDays = nullptr;  // for the exchange's data lock
    QLineEdit* txtUserLockDate = nullptr;
    QLineEdit* txtVoucherUnlockDays = nullptr;
    QLineEdit* txtGroup = nullptr;      // hidden: older account-group restriction
    QCheckBox* chkAllGroups = nullptr;  // hidden: "Unlock For All Groups"
    QPushButton* cmdVoucherGroups = nullptr;
    QPushButton* cmdOpBalGroups = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuExit = nullptr;

protected:
    // No key is bound to "Exit(Esc)": Esc never throws away what was typed.
    void keyPressEvent(QKeyEvent* event) override;

private:
    UserDetails shownUser() const;
    void showUser(const UserDetails& user);
    void showUserLockDate();
    void clearUser();

    Session& session_;
};

}  // namespace velto::utilities
