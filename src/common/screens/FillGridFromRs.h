#pragma once

#include "common/ResultRows.h"
#include "platform/grids/Grid.h"

namespace velto {

// Shows a result in a grid: the grid is reset to its heading row, one
// column per field headed by the field's name; date fields show
// "dd-MM-yyyy", number fields right-aligned with two decimals, text fields
// left-aligned; then one row per record, NULL as an empty cell.
void showResultRows(const ResultRows& result, grid::Grid& grid);

// Shows any result set so: `rs` is freshly opened and is read to its end, or
// to `maxRows` rows when that is not -1; returns whether rows were left
// unread.
bool FillGridFromRs(db::Query& rs, grid::Grid& grid, int maxRows = -1);

}  // namespace velto
