#pragma once

#include "common/Session.h"

#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::commodity {

// "Trade Delivery": delivery trades keyed per client and contract and
// stored all at once.
class delvtrade : public QDialog {
    Q_OBJECT
public:
    explicit delvtrade(Session& session, QWidget* parent = nullptr);

    enum Column {
        PartyColumn = 1,
        IsinColumn,
        ContractColumn,
        ExpiryColumn,
        MultiplierColumn,
        QtyColumn,
        SpareColumn,
        AmountColumn,
        ValidityColumn,
        TypeColumn,
    };

    void Command3_Click();  // "&Add"
    void Command1_Click();  // "&Save"
    void Command4_Click();  // "&Delete"
    // The look-ups of the "Party Code" and "Contract Name" cells (the cell
    // button or F3).
    void lookUp(int row, int col);
    // The checks of a cell the cursor leaves.
    void leftCell(int row, int col);

    grid::Grid* Grid1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;  // "&Exit"

private:
    void inform(const QString& text);

    Session& session_;
};

}  // namespace velto::commodity
