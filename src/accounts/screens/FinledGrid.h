#pragma once

#include "accounts/FinancialLedger.h"

#include <QDate>
#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// The financial ledger in a grid: a heading row per client, his lines with
// the running balance, his totals, and the grand totals; exported as a
// comma-separated file and as a workbook.
class FinledGrid : public QDialog {
    Q_OBJECT
public:
    explicit FinledGrid(const Session& session, QWidget* parent = nullptr);

    grid::Grid* Grid1;
    QPushButton* Command1;  // "CSV"
    QPushButton* Command9;  // the workbook's picture button
    QPushButton* Command4;  // "Exit(Esc)"

    // Fills the grid with the ledger of the request, each client's lines by
    // date and narration; true when it was filled (a failure is reported).
    bool Command5_Click(FinLedgerRequest request);
    // "FinLedger <dd-mm-yyyy>.csv" and ".xlsx" (the last day of the ledger
    // shown), each asked for, then told and opened once written.
    void Command1_Click();
    void Command9_Click();
    void Command4_Click();

private:
    // `write` answers the file it wrote, or none when the user cancelled.
    void exported(const std::function<QString()>& write);

    const Session& session_;
    QDate shownTo_ = QDate::currentDate();  // the last day of the ledger shown
};

}  // namespace velto::accounts
