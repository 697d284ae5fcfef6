#pragma once

#include "accounts/GridLines.h"

#include <QList>

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// The report grids whose first rows are their own headers (company, address,
// heading, column headings). The grid's heading row is hidden and the
// report's row r is the grid's row r + 1, so that the exported workbook holds
// it on sheet row r + 1, where its formulas expect it; the margin column is
// left out of view and out of the exports.
void layOutLineGrid(grid::Grid& grid, const QList<int>& widths, int headerRows);

// Replaces the grid's rows below its heading row by `lines`, line i on grid
// row i + 1, with their looks and formulas.
void writeLineGrid(grid::Grid& grid, const QList<GridLine>& lines);

// The grid row that holds the report's row `line`.
inline int gridRowOfLine(int line) { return line + 1; }

}  // namespace velto::accounts
