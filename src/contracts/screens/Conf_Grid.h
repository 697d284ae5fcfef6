#pragma once

#include "common/Session.h"
#include "contracts/BoundQuery.h"

#include <QDate>
#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::contracts {

// "Trade Confirmation Grid": the trade confirmation window's query shown in a
// grid with subtotals and totals, exported as CSV.
class Conf_Grid : public QDialog {
    Q_OBJECT
public:
    // `exchangeText` is the confirmation window's exchange box, for the heading.
    Conf_Grid(Session& session, const QString& exchangeText, QWidget* parent = nullptr);

    // The confirmation query the caller hands over; "Show(F8)" runs it again.
    BoundQuery str;
    // The last day of the confirmation, which its CSV file is named after.
    QDate day;

    void Command5_Click();  // "Show(F8)": runs `str` and fills the grid
    void Command8_Click();  // "E&xport ": the grid as CSV
    void GridHeader();

    // Row r of the confirmation (0 the first title row) is the grid's row r + 1.
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command4 = nullptr;  // "Exit(Esc)"

private:
    Session& session_;
    QString exchangeText_;
};

}  // namespace velto::contracts
