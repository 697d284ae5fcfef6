#pragma once

#include "clients/AccountFixes.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::clients {

// "Account Fixes": the firm's defaults of a new client's exchange settings.
// Everybody sees them; "&Save" opens only to a logged-in administrator who
// types his own password into "Admin Password".
class acfixes : public QDialog {
    Q_OBJECT
public:
    explicit acfixes(Session& session, QWidget* parent = nullptr);

    void Form_Load();  // the lists show the stored defaults
    void txtPassword_Change();
    void cmdSave_Click();  // "&Save"

    QLineEdit* txtPassword = nullptr;  // "Admin Password"
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    // The list of a default by its label ("Stamp Duty Applied").
    QComboBox* list(const QString& label) const;

private:
    QList<QComboBox*> lists_;  // in the order of the defaults
    Session& session_;
};

}  // namespace velto::clients
