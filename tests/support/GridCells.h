#pragma once

#include "platform/grids/Grid.h"

#include <QStringList>
#include <QTableWidget>

namespace velto::test {

// The texts of one column of a grid, top to bottom: every row of a plain
// table, the data rows (1..) of the platform's grid.
inline QStringList gridColumn(const QTableWidget* grid, int column) {
    QStringList cells;
    for (int row = 0; row < grid->rowCount(); ++row)
        cells << grid->item(row, column)->text();
    return cells;
}

inline QStringList gridColumn(const grid::Grid* grid, int column) {
    QStringList cells;
    for (int row = 1; row < grid->rows(); ++row)
        cells << grid->text(row, column);
    return cells;
}

// Ticks or clears a check-box cell as the user's click does, so that the
// grid reports the change.
inline void userTicks(grid::Grid* grid, int row, int column, bool ticked) {
    grid->view()->item(row - 1, column - 1)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace velto::test
