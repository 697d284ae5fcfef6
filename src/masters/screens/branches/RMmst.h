#pragma once

#include "BranchWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::masters {

struct Rm;

// "RM Master": the relationship managers and team leaders of RMMASTER, one
// code space for both, with their list and its export to "RMMASTER.xlsx".
class RMmst : public BranchWindow {
    Q_OBJECT
public:
    explicit RMmst(Session& session, QWidget* parent = nullptr);

    // Lists every RM in the grid.
    void showdata();
    // Loads the RM of the code field, or clears the fields when there is none.
    void getdata();
    // Clears every entry field but the code and the branch.
    void ref();

    void cmdSave_Click();     // "Save (F9)"
    void cmdDelete_Click();   // "Delete "
    void cmdRefresh_Click();  // "Refresh (F2)"
    void cmdExport_Click();   // "Export"
    void cmdHelp_Click();     // RM/TL look-up

    QComboBox* cboBranch = nullptr;  // "Branch Code"
    QLineEdit* txtCode = nullptr;    // "RM/TL Code"
    QPushButton* cmdHelp = nullptr;
    QLineEdit* txtDesc = nullptr;    // "RM/TL Desc"
    QLineEdit* txtDesig = nullptr;   // "Designation"
    QLineEdit* txtDept = nullptr;    // "Department"
    QLineEdit* txtMobile = nullptr;  // "Mobile  No"
    QLineEdit* txtSalary = nullptr;  // "Salary"
    QLineEdit* txtJoin = nullptr;    // "Joining Date"
    QLineEdit* txtTarget = nullptr;  // "Per Month Target"
    QLineEdit* txtEmail = nullptr;   // "Email ID"
    QLineEdit* txtAdd1 = nullptr;    // "Address 1"
    QLineEdit* txtAdd2 = nullptr;    // "Address 2"
    QLineEdit* txtCity = nullptr;    // "City"
    QLineEdit* txtPin = nullptr;     // "Pin Code"
    QLineEdit* txtState = nullptr;   // "State"
    QLineEdit* txtClose = nullptr;   // "Closing Date"
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdExit = nullptr;  // "Exit(Esc)"
    grid::Grid* grdList = nullptr;

private:
    Rm fields() const;
    void clearAll();
};

}  // namespace velto::masters
