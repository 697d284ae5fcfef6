#pragma once

#include "common/Session.h"
#include "reports/netposition/NetPositionSelection.h"

#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Net Position": the net position screen's selection as the dealers' grid,
// in the company's layout, saved as the workbook the user is asked for
// ("RIR_NETPOS <dd-mm-yyyy of Date From>.xlsx" proposed).
class Comb_Netpos : public QDialog {
    Q_OBJECT
public:
    // The selection is the screen's at the moment it asked for the grid.
    Comb_Netpos(Session& session, netposition::NetPositionSelection selection, QWidget* parent = nullptr);

    grid::Grid* Grid1 = nullptr;
    QPushButton* Command5 = nullptr;  // "Show(F8)"
    QPushButton* Command8 = nullptr;  // "E&xport "
    QPushButton* Command4 = nullptr;  // "Exit(Esc)"

    // Runs the selection again and lays the grid out anew.
    void Command5_Click();
    void Command8_Click();

private:
    Session& session_;
    const netposition::NetPositionSelection selection_;
};

}  // namespace velto::reports
