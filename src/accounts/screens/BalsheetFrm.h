#pragma once

#include "accounts/FinalAccounts.h"
#include "common/screens/ScreenRegistry.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Balance Sheet": the fixed two-sided sheet of every exchange as on a date
// or over a range; a double-click on a group opens its sub-groups (TrialSumm2).
class BalsheetFrm : public QWidget {
    Q_OBJECT
public:
    BalsheetFrm(Session& session, ScreenRegistry& windows, QWidget* parent = nullptr);

    QRadioButton* Option1;  // "As On"
    QRadioButton* Option2;  // "Date Range"
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
    QPushButton* Command2;  // "Show(F8)"
    QPushButton* Command1;  // "Exit(Esc)"
    grid::Grid* Grid1;

    void ShowTrial();
    void ShowTotal();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Grid1_DblClick(int row, int col);

private:
    void clearAmounts();
    std::optional<Period> period() const;
    Session& session_;
    ScreenRegistry& windows_;
    BalanceSheetGrid sheet_;
};

}  // namespace velto::accounts
