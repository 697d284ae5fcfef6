#pragma once

#include <QStringList>
#include <QTableWidget>

namespace velto::test {

// The texts of one column of a grid, top to bottom.
inline QStringList gridColumn(const QTableWidget* grid, int column) {
    QStringList cells;
    for (int row = 0; row < grid->rowCount(); ++row)
        cells << grid->item(row, column)->text();
    return cells;
}

}  // namespace velto::test
