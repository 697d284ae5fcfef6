#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Compliance Ledger": calculates an exchange's days into the compliance
// table and shows them per client and day, per client or per day, each
// row with its shortfall.
class Compliance_ledger : public QDialog {
    Q_OBJECT
public:
    explicit Compliance_ledger(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;                                                // "Exchange"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;             // "Date From", "To Date", "Client Code"
    QPushButton* Command6 = nullptr;                                            // "Client Help"
    QCheckBox *Check1 = nullptr, *Check4 = nullptr, *Check2 = nullptr;          // capital, ClientWise, DateWise
    QPushButton *Command3 = nullptr, *Command1 = nullptr, *Command2 = nullptr;  // Calculate, Show, Exit
    grid::Grid* Grid1 = nullptr;

    void Command3_Click();
    void Command1_Click();
    void Command6_Click();

private:
    void layOut();
    void Form_Load();
    bool Text3_Validate();

    Session& session_;
};

}  // namespace velto::reports
