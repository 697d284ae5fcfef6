#pragma once

#include "accounts/FinancialLedger.h"

#include <QDialog>

class QLabel;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// The financial ledger in a grid: a heading row per account, its lines with
// the running balance, the account's totals, and the grand totals.
class FinledGrid : public QDialog {
    Q_OBJECT
public:
    explicit FinledGrid(const Session& session, QWidget* parent = nullptr);

    QLabel* title;
    grid::Grid* Grid1;

    // Fills the grid with the rows of the request.
    void Command5_Click(const FinLedgerRequest& request);

private:
    const Session& session_;
};

}  // namespace velto::accounts
