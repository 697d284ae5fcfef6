#pragma once

#include "common/Session.h"
#include "common/screens/ScreenRegistry.h"

#include <QDialog>

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Interest Cycle Help": every interest cycle, the highest number first; a
// click picks one. Made once per use: the answer's "from", "to"
// ("dd-mm-yyyy") and "cycleNo" stay empty unless a row was clicked.
class FrmBillingHelp : public QDialog, public AnsweringScreen {
    Q_OBJECT
public:
    explicit FrmBillingHelp(Session& session, QWidget* parent = nullptr);

    QString V_Cyclefrom, V_CycleTo, V_CycleNo;
    grid::Grid* grid;

    void grid_Click(int row);
    ScreenAnswer answer() const override;
};

}  // namespace velto::accounts
