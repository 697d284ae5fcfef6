#pragma once

#include "BranchWindow.h"

class QLineEdit;
class QPushButton;

namespace velto::masters {

// "Update Data": moves clients to another branch, RM or both from a
// reassignment file ("Client Code | Branch Code | RM Code").
class FrmUpdateBranch : public BranchWindow {
    Q_OBJECT
public:
    explicit FrmUpdateBranch(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Import"
    void Command2_Click();  // "<>": the file-open dialog

    QLineEdit* Text1 = nullptr;  // "File Name"
    QLineEdit* Text2 = nullptr;  // "Total Record"
    QLineEdit* Text3 = nullptr;  // the layout hint
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;  // "Exit", Esc

private:
    QString chosen_;  // the name the file dialog gave last
};

}  // namespace velto::masters
