#pragma once

#include "ClientFieldSecurity.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace velto::shell {

// "Client Master Sec": per user, which sensitive fields of the client
// master he may change; also copies one user's settings to another user or
// to all. Opened modal from the menu security screen.
class Clntsec : public QDialog {
    Q_OBJECT
public:
    explicit Clntsec(Session& session, QWidget* parent = nullptr);

    // Shows the ticks of the user chosen in "User ID".
    void CLNTSEC_DETAIL();
    void chkSelectAll_Click();
    void cmdSave_Click();
    void cmdProceed_Click();
    void cmdExit_Click();

    // Columns of the grid; the row header stands before them.
    enum Column { TickColumn, CodeColumn };

    QComboBox* cboUserId = nullptr;
    QTableWidget* Grid1 = nullptr;  // a row per field, in the order of kClientFields
    QCheckBox* chkSelectAll = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QComboBox* cboFromUser = nullptr;
    QComboBox* cboToUser = nullptr;  // the users, then "ALL"
    QPushButton* cmdProceed = nullptr;

private:
    Session& session_;
};

}  // namespace velto::shell
