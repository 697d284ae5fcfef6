#pragma once

#include "utilities/security/ClientFieldSecurity.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::utilities {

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

    // Columns of the grid, after its row headings; row 0 holds the headings,
    // rows 1 to 10 the fields in the order of kClientFields.
    enum Column { TickColumn = 1, CodeColumn, ColumnCount };

    QComboBox* cboUserId = nullptr;
    grid::Grid* Grid1 = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;
    QComboBox* cboFromUser = nullptr;
    QComboBox* cboToUser = nullptr;  // the users, then "ALL"
    QPushButton* cmdProceed = nullptr;

private:
    Session& session_;
};

}  // namespace velto::utilities
