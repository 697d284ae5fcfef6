#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "FIFO Detail": the lots of one client and contract still open in the
// session's FIFO work, with their totals, saved as "FIFO.xls".
class JD_DETAIL : public QDialog {
    Q_OBJECT
public:
    explicit JD_DETAIL(Session& session, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;  // "Client"
    QLineEdit* Text2 = nullptr;  // "Symbol": the contract name
    QLineEdit* Text3 = nullptr;  // "Option Type"
    QLineEdit* Text4 = nullptr;  // "Strikeprice"
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command8 = nullptr;  // "E&xport "
    QPushButton* Command4 = nullptr;  // "Exit(Esc)"

    static constexpr int kFirstLotRow = 3;

    void Form_Load();
    // Fills the grid from the four boxes; the caller sets them first.
    void Command5_Click();
    void Command8_Click();

private:
    Session& session_;
};

}  // namespace velto::reports
