#pragma once

#include "accounts/TrialRows.h"

#include <QDialog>

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// The grouped trial balance: the rows handed over, each sub-group and main
// group closed by its total, then the grand total and the trial difference.
class FRmTrialNet : public QDialog {
    Q_OBJECT
public:
    explicit FRmTrialNet(const QList<TrialRow>& rows, QWidget* parent = nullptr);

    grid::Grid* Grid1;
};

}  // namespace velto::accounts
