#pragma once

#include "common/Session.h"

#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::trades {

// "Cutrnmast vs Cutrnmast_Summ": the trade keys the summary lacks, for a
// user who reads net positions from the summary to see whether it must be
// generated again.
class CUTRNMAST_SUMM_RECO : public QDialog {
    Q_OBJECT
public:
    explicit CUTRNMAST_SUMM_RECO(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Show(F8)"

    grid::Grid* Grid1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
