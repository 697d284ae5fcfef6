#pragma once

#include "common/Session.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}
namespace velto::report {
class Report;
}

namespace velto::reports {

// "Turnover Report(Over 1 Lakh)": the clients whose selling or buying
// turnover reaches one lakh, for income-tax reporting; shown in the grid,
// exported as a spreadsheet, viewed, printed and written as text.
class TurnOver_1LFrm : public QDialog {
    Q_OBJECT
public:
    explicit TurnOver_1LFrm(Session& session, QWidget* parent = nullptr);

    QComboBox *Combo2 = nullptr, *Combo1 = nullptr;  // "Exchange", "Branch"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QCheckBox *Check2 = nullptr, *Check1 = nullptr, *Check3 = nullptr;  // Exclude, Consolidated, Incl.Custodian
    QRadioButton *Option3 = nullptr, *Option2 = nullptr;                // Premium, Strikeprice+Premium
    QPushButton *Command5 = nullptr, *Command8 = nullptr, *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr,
                *Command4 = nullptr;
    grid::Grid* Grid1 = nullptr;

    void Command5_Click();
    void Command8_Click();
    void ShowSTTRep();

private:
    void layOut();

    Session& session_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
