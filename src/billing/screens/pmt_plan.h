#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

struct BrokeragePlan;

// "Brokerage Planner": the brokerage plans the client master offers.
class pmt_plan : public QDialog {
    Q_OBJECT
public:
    explicit pmt_plan(Session& session, QWidget* parent = nullptr);

    BrokeragePlan boxes() const;
    void plan();             // the grid from the table
    void ref();              // the boxes emptied
    void Text1_LostFocus();  // the plan of the code into the boxes
    void Command1_Click();   // save
    void Command2_Click();   // delete

    QLineEdit* Text1 = nullptr;   // "Plan"
    QLineEdit* Text2 = nullptr;   // "Description"
    QCheckBox* Check1 = nullptr;  // "Equity / Derivatives"
    QCheckBox* Check2 = nullptr;  // "Currency"
    QCheckBox* Check3 = nullptr;  // "Commodity"
    QLineEdit* Text3 = nullptr;   // "Amount"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    grid::Grid* fp1 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::billing
