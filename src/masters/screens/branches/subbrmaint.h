#pragma once

#include "BranchWindow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::masters {

struct SubBranch;

// "Sub Branch Detail": shows, saves and deletes the sub-branches of
// BRANCHMST_SUB, one at a time by branch code and sub-branch code.
class subbrmaint : public BranchWindow {
    Q_OBJECT
public:
    explicit subbrmaint(Session& session, QWidget* parent = nullptr);

    // Loads the sub-branch of the two codes on the screen; a pair without one changes nothing.
    void showbrdata();
    // Clears every field but the branch code.
    void ref();

    void Command1_Click();   // branch look-up
    void Command6_Click();   // sub-branch look-up
    void Command11_Click();  // RM look-up
    void Command2_Click();   // "Save/Update"
    void Command3_Click();   // "Delete"
    void Command4_Click();   // "Refresh"
    void maping_Click();     // "Mapping"

    QLineEdit* Text1 = nullptr;   // "Branch Code"
    QLineEdit* Text10 = nullptr;  // "Sub Branch Code"
    QLineEdit* Text2 = nullptr;   // "Sub Branch Name"
    QLineEdit* Text3 = nullptr;   // "Manager"
    QLineEdit* Text4 = nullptr;   // "Address", four lines
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;   // "Phone Nos."
    QLineEdit* Text9 = nullptr;   // "Email Id"
    QComboBox* Combo1 = nullptr;  // "Enable"
    QLineEdit* Text25 = nullptr;  // "RM Code"
    QCheckBox* Check1 = nullptr;  // "Direct Client"
    QPushButton* Command1 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;  // "Exit", Esc
    QAction* maping = nullptr;

private:
    SubBranch fields() const;
    void clearAll();
};

}  // namespace velto::masters
