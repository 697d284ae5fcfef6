#include "LineGrid.h"

#include "platform/grids/Grid.h"

#include <QTableWidget>

namespace velto::accounts {

void layOutLineGrid(grid::Grid& grid, const QList<int>& widths, int headerRows) {
    grid.setCols(int(widths.size()));
    grid.setRowHeight(0, 0);
    grid.setColWidth(0, 0);
    for (int c = 1; c < widths.size(); ++c)
        grid.setColWidth(c, widths[c]);
    grid.setFixedRows(gridRowOfLine(headerRows));
    grid.setReadOnly(grid::Range::all(), true);
}

void writeLineGrid(grid::Grid& grid, const QList<GridLine>& lines) {
    grid.setRedraw(false);
    grid.view()->clearSpans();
    grid.setRows(1);
    QList<QStringList> texts;
    texts.reserve(lines.size());
    for (const GridLine& line : lines)
        texts << line.cells.mid(1);
    grid.appendRows(texts);
    const int last = grid.cols() - 1;
    for (int i = 0; i < lines.size(); ++i) {
        const GridLine& line = lines[i];
        const int row = gridRowOfLine(i);
        const grid::Range across{row, 1, row, last};
        if (line.merged)
            grid.merge(across);
        if (line.bold)
            grid.setBold(across, true);
        if (line.centred)
            grid.setAlignment(across, Qt::AlignCenter);
        for (auto f = line.formulas.cbegin(); f != line.formulas.cend(); ++f)
            grid.setFormula(row, f.key(), f.value());
    }
    grid.setReadOnly(grid::Range::all(), true);
    grid.setRedraw(true);
}

}  // namespace velto::accounts
