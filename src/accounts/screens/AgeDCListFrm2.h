#pragma once

#include "accounts/DebtorsLists.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class QAction;

namespace velto::accounts {

// "Agewise Debtor/Creditor List": the clients' balances as on a date with
// the net movement of eight age bands counted back from it.
class AgeDCListFrm2 : public QWidget {
    Q_OBJECT
public:
    explicit AgeDCListFrm2(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;                  // exchange or "All"
    QLineEdit* Text1;                   // "As On Date"
    QRadioButton *Option1, *Option2;    // "Debtors", "Creditors"
    std::array<QLineEdit*, 15> bounds;  // Text2 .. Text16
    QPushButton *Command1, *Command2, *Command3, *Command4;

    void Text1_LostFocus();
    AgeWiseRequest request() const;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // The file Export writes, asked for (the report and its date in the
    // user's export folder); empty when the user cancels.
    QString exportFile();

    QAction* m_full;  // "Full Screen"

private:
    Session& session_;
};

}  // namespace velto::accounts
