#pragma once

#include "accounts/AccountHeads.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace velto::accounts {

// "Account Head Detail": keeps the ledger accounts that are not clients,
// with their groups and their opening balance of one exchange at a time.
class acheadmst : public QWidget {
    Q_OBJECT
public:
    explicit acheadmst(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;      // "Exchange"
    QLineEdit* Text1;       // "A/c Code"
    QPushButton* Command2;  // "F3"
    QLineEdit* Text2;       // "A/c Des."
    QLineEdit* Text3;       // "Group Code"
    QPushButton* Command1;  // "F8"
    QLineEdit* Text4;       // "Group Des."
    QLineEdit* text5;       // "Opening Bal."
    QGroupBox* Frame1;
    QRadioButton* Option1;  // "Debit"
    QRadioButton* Option2;  // "Credit"
    QLineEdit* Text6;       // "Branch"
    QPushButton* Command7;  // "F6"
    QLineEdit* Text8;       // "Sub Branch"
    QPushButton* Command8;
    QLineEdit* Text7;  // "Remarks/ Other Details"
    QComboBox* CmbGroupLevel2;
    QComboBox* CmbGroupLevel3;
    QLineEdit* txtgstrefno;
    QCheckBox* Check2;  // "Common A/c For All Branch"
    QPushButton *Command3, *Command4, *Command5, *Command6;

    void showdata();
    void ref();
    void Text1_LostFocus();
    void Combo1_Click();
    void Command1_Click();  // group lookup
    void Command2_Click();  // head lookup
    void Command3_Click();  // save
    void Command4_Click();  // delete
    void Command7_Click();  // branch lookup
    void Command8_Click();  // sub-branch lookup

private:
    void showOpening();
    AccountHead head() const;
    Session& session_;
};

}  // namespace velto::accounts
