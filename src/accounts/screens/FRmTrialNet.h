#pragma once

#include "accounts/TrialRows.h"

#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Trail Report": the trial balance in a grid, each sub-group and main group
// closed by its totals, then the grand totals and the trial difference. The
// trial balance screen sets what is drawn, fills it and shows it.
class FRmTrialNet : public QDialog {
    Q_OBJECT
public:
    explicit FRmTrialNet(const Session& session, QWidget* parent = nullptr);

    // What the caller chose: the trial balance drawn afresh by every fill,
    // and its order (`withoutCode` as trialRows takes it).
    TrialRequest request;
    bool withoutCode = false;

    grid::Grid* Grid1;
    QPushButton* Command5;  // "Show(F8)"
    QPushButton* Command8;  // "E&xport "
    QPushButton* Command4;  // "Exit(Esc)"

    // True when the grid was filled; a failure is reported.
    bool Command5_Click();
    // "TrialDetail.xls" in the application folder, header rows included.
    void Command8_Click();
    void Command4_Click();

private:
    const Session& session_;
};

}  // namespace velto::accounts
