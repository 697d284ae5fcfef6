#pragma once

#include "common/Session.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Series Master": the series of a voucher type with their monthly flag.
// VoucherSeries does the work.
class Series_Mst : public QWidget {
    Q_OBJECT
public:
    explicit Series_Mst(Session& session, QWidget* parent = nullptr);

    void Combo1_Click();    // loads the chosen type's series
    void Command1_Click();  // "Save(F9)"
    void Command2_Click();  // "Delete": the current row, until the next save
    void Command3_Click();  // "Exit(Esc)"

    QComboBox* Combo1 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

private:
    void leaveCell(int row, int col);
    void emptyGrid();

    Session& session_;
};

}  // namespace velto::accounts
