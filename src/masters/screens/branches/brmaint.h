#pragma once

#include "BranchWindow.h"
#include "masters/branches/Branch.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::masters {

// "Branch Maintenance": shows, saves and deletes the branches of BRANCHMST,
// and opens the other windows of the branch organisation from its menu.
class brmaint : public BranchWindow {
    Q_OBJECT
public:
    explicit brmaint(Session& session, QWidget* parent = nullptr);

    // Shows the branch of `code` (blanks around it ignored); a code without
    // a branch leaves the fields empty for a new one.
    void showbrdata(const QString& code);
    // Clears every field but the code.
    void ref();

    void cmdHelp_Click();     // "F6", F6
    void cmdSave_Click();     // F9
    void cmdDelete_Click();   // Ctrl+D
    void cmdRefresh_Click();  // F2
    void cmdRegion_Click();
    void cmdState_Click();
    void cmdRm_Click();
    void mnuSubBranch_Click();
    void mnuRegion_Click();
    void mnuRm_Click();
    void mnuMapping_Click();
    void mnuBulkUpdate_Click();

    QLineEdit* Text1 = nullptr;  // "Branch Code"
    QLineEdit* Text2 = nullptr;  // "Name"
    QLineEdit* Text3 = nullptr;  // "Manager"
    QLineEdit* Text4 = nullptr;  // "Address", four lines
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;       // "Phone Nos."
    QLineEdit* Text15 = nullptr;      // "Fax Nos."
    QLineEdit* Text9 = nullptr;       // "Email Id"
    QLineEdit* Text10 = nullptr;      // "Intro Code"
    QLineEdit* Text11 = nullptr;      // "Introducer %"
    QLineEdit* Text14 = nullptr;      // "Group Code"
    QComboBox* Combo1 = nullptr;      // "A/c Open Charges(Y/N)"
    QLineEdit* Text12 = nullptr;      // "A/c Open Charges"
    QLineEdit* Text13 = nullptr;      // "Group Admin"
    QLineEdit* RegionCode = nullptr;  // "Region Code", from the region look-up
    QLineEdit* Text16 = nullptr;      // "State Code"
    QLineEdit* Text25 = nullptr;      // "RM Code", from the RM look-up
    QLineEdit* Text28 = nullptr;      // "Branch GSTIN No."
    QPushButton* cmdHelp = nullptr;   // "F6"
    QPushButton* cmdRegion = nullptr;
    QPushButton* cmdState = nullptr;
    QPushButton* cmdRm = nullptr;
    QPushButton* cmdSave = nullptr;     // "Save(F9)"
    QPushButton* cmdDelete = nullptr;   // "Delete(Ctrl+D)"
    QPushButton* cmdRefresh = nullptr;  // "Refresh(F2)"
    QPushButton* cmdExit = nullptr;     // "Exit(Esc)"
    QAction* mnuHelp = nullptr;         // Options > "Branch Help", F6
    QAction* mnuSave = nullptr;         // F9
    QAction* mnuDelete = nullptr;       // Ctrl+D
    QAction* mnuRefresh = nullptr;      // F2
    QAction* mnuSubBranch = nullptr;    // "Sub Branch Master"
    QAction* mnuRegion = nullptr;       // "Region Master"
    QAction* mnuRm = nullptr;           // "RM Master"
    QAction* mnuMapping = nullptr;      // "Mapping"
    QAction* mnuBulkUpdate = nullptr;   // "Bulk Update"

private:
    Branch fields() const;
    void clearAll();

    // The state code as the branch on the screen was shown: on a day with
    // bills it may not change.
    QString shownStateCode_;
};

}  // namespace velto::masters
