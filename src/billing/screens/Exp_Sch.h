#pragma once

#include "billing/expenses/ExpenseSchedule.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Expense Schedule": each client's expense types over date ranges, edited
// on the grid, and a new range opened from the client's latest.
class Exp_Sch : public QDialog {
    Q_OBJECT
public:
    explicit Exp_Sch(Session& session, QWidget* parent = nullptr);

    // Grid columns after the row headings, which hold the deletion mark.
    enum Column {
        ClientColumn = 1,
        TypeColumn,
        NumberColumn,
        FromColumn,
        ToColumn,
        AmountColumn,
        FlagColumn,
        RowColumn
    };

    QList<expenses::ScheduleRow> gridRows() const;

    void showdata();
    void showdata_1();  // the ranges of the client in Text3
    void Text1_LostFocus();
    void leaveCell(int row, int col);
    void Command2_Click();  // Save/Update
    void Command8_Click();  // Delete: marks the current row
    void Command7_Click();  // New Slab
    void Command3_Click();  // opens the new range

    QLineEdit* Text1 = nullptr;  // "Client Code"
    QLineEdit* Text2 = nullptr;  // the client's name
    grid::Grid* Grid1 = nullptr;
    QLineEdit* Text3 = nullptr;       // the client whose ranges are listed
    QComboBox* Combo5 = nullptr;      // "Date Range"
    QLineEdit* Text9 = nullptr;       // first day of the new range
    QLineEdit* Text8 = nullptr;       // its last day
    QComboBox* Combo1 = nullptr;      // "Brok. Type"
    QPushButton* Command1 = nullptr;  // the client look-up
    QPushButton* Command2 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command5 = nullptr;  // Exit
    QPushButton* Command6 = nullptr;  // Show All
    QPushButton* Command7 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;  // Exit

private:
    void typeLists();
    void inform(const QString& title, const QString& text);

    Session& session_;
    // The type each row held when it was last filled: the master's defaults
    // go into a row only when its type is changed, never into a stored row
    // the cursor merely passes.
    QHash<int, QString> shownType_;
};

}  // namespace velto::billing
