#pragma once

#include "accounts/TrialRows.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::accounts {

// "Trial Balance": as on a day or for a period, per exchange, branch and
// group, viewed, printed, exported or shown grouped ("New Trial Balance").
// trialRows adds the books up; TRIALRP lays them out.
class TRIALFRM : public QWidget {
    Q_OBJECT
public:
    explicit TRIALFRM(Session& session, QWidget* parent = nullptr);

    QRadioButton* Option1;  // "As On Date"
    QRadioButton* Option2;  // "Date Range"
    QLineEdit* Text3;       // the as-on day
    QLineEdit* Text1;       // "From"
    QLineEdit* Text2;       // "To"
    QComboBox* Combo1;      // "Exchange"
    QComboBox* Combo2;      // "Branch"
    QComboBox* Combo3;      // "Group"
    QCheckBox* Check1;      // "Opening Only"
    QCheckBox* Check2;      // "Ignore Nil Balances"
    QCheckBox* Check3;      // "Include NSE"
    QCheckBox* Check4;      // "Show Margin"
    QPushButton* Command1;  // "View(F11)"
    QPushButton* Command2;  // "Dos Print(F12)"
    QPushButton* Command3;  // "Export(F7)"
    QPushButton* Command4;  // "Exit(Esc)"

    // The request the boxes describe.
    TrialRequest request() const;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void NewTrialBalance_Click();

private:
    void chooseKind();

    Session& session_;
};

}  // namespace velto::accounts
