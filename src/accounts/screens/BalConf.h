#pragma once

#include "accounts/BalanceLetters.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::accounts {

// "Balance Confirmation Letter": a letter per client with his balance as on
// a day, viewed, exported or printed. BalanceLetters does the work.
class BalConf : public QWidget {
    Q_OBJECT
public:
    explicit BalConf(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo3;      // "Exchange "
    QLineEdit* Text1;       // "As On Date"
    QLineEdit* Text2;       // "Report Date"
    QLineEdit* Text5;       // "Client"
    QPushButton* Command1;  // the client look-up
    QComboBox* Combo1;      // "Group Sel."
    QComboBox* Combo2;      // "Branch"
    QLineEdit* Text3;       // "Group Code"
    QLineEdit* Text4;       // "Filter Value"
    QCheckBox* Check1;      // "Active Clients Only"
    QCheckBox* Check2;      // "Ignore Nill Balance"
    QRadioButton* Option1;  // "Both"
    QRadioButton* Option2;  // "Debtors"
    QRadioButton* Option3;  // "Creditors"
    QPushButton* Command2;  // "View(F11)"
    QPushButton* Command3;  // "Export(F7)"
    QPushButton* Command4;  // "Dos Print(F12)"
    QPushButton* Command5;  // "Exit(Esc)"

    BalanceLetterRequest request() const;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    Session& session_;
};

}  // namespace velto::accounts
