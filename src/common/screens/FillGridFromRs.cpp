/*
 * Copies a query result into a grid in two steps: FillGridFromRs reads the records into a
 * ResultRows, then showResultRows sets up the columns by field kind and fills the cells. Row 0
 * holds the headings and column 0 gets no field, so field i of record r lands in row r + 1, column
 * i + 1.
 */
#include "FillGridFromRs.h"

namespace velto {

void showResultRows(const ResultRows& result, grid::Grid& grid) {
    grid.setRows(1);
    const int fields = int(result.columns.size());
    grid.setCols(fields + 1);
    for (int i = 0; i < fields; ++i) {
        const int col = i + 1;
        grid.setText(0, col, result.columns.at(i));
        switch (result.kinds.at(i)) {
        case db::FieldKind::Date:
            grid.setColFormat(col, QStringLiteral("dd-MM-yyyy"));
            break;
        case db::FieldKind::Number:
            grid.setColKind(col, grid::CellKind::Number);
            grid.setColFormat(col, QStringLiteral("0.00"));
            grid.setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
            break;
        case db::FieldKind::Text:
            grid.setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
            break;
        }
    }
    grid.autoFit();
    // Each value goes into its own cell: a tab inside a value cannot push the
    // values after it into the wrong columns.
    grid.setRedraw(false);
    // The extra row is the heading: three records make four rows, and an empty result leaves the
    // heading alone.
    grid.setRows(int(result.rows.size()) + 1);
    for (int r = 0; r < result.rows.size(); ++r)
        for (int i = 0; i < fields; ++i)
            grid.setText(r + 1, i + 1, result.rows.at(r).at(i));
    grid.setRedraw(true);
    grid.autoFit();
}

bool FillGridFromRs(db::Query& rs, grid::Grid& grid, int maxRows) {
    // The records are read before the grid is changed, so a read that throws leaves the grid as it
    // was.
    const ResultRows result = readResultRows(rs, {maxRows});
    showResultRows(result, grid);
    return result.more;
}

}  // namespace velto
