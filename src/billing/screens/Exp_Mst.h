#pragma once

#include "billing/expenses/ExpenseMaster.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Expense Master": the expense types, with the schedule and the monthly
// posting on its menu.
class Exp_Mst : public QDialog {
    Q_OBJECT
public:
    explicit Exp_Mst(Session& session, QWidget* parent = nullptr);

    expenses::ExpenseType type() const;

    void showdata();
    void showdata_1();      // the stored type of the box
    void Command2_Click();  // Save/Update
    void Command3_Click();  // Delete
    void Command4_Click();  // Refresh

    QComboBox* Combo1 = nullptr;  // "Expense Type"
    QComboBox* Combo2 = nullptr;  // "Charge Type"
    QLineEdit* Text1 = nullptr;   // "Expense Name"
    QLineEdit* Text2 = nullptr;   // "Control A/C"
    QLineEdit* Text3 = nullptr;   // "Financial Narr"
    QComboBox* Combo3 = nullptr;  // "Service Tax"
    QLineEdit* Text4 = nullptr;   // "Expense(Rs)"
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;  // the account look-up
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;  // Exit

private:
    void message(const QString& text, bool critical);

    Session& session_;
};

}  // namespace velto::billing
