#include "ReportBoxes.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>

namespace velto::reports {

QLineEdit* dateBox(QWidget* parent) {
    QLineEdit* box = ui::textBox(parent, 10);
    onGotFocus(box, [box] { SelectAllText(box); });
    onLostFocus(box, [box] { CheckDateBox(box); });
    return box;
}

grid::Grid* listGrid(QWidget* parent, const QStringList& headings) {
    auto* grid = new grid::Grid(parent);
    grid->setCols(int(headings.size()) + 1);
    grid->setRows(1);
    for (int col = 0; col < headings.size(); ++col)
        grid->setText(0, col + 1, headings[col]);
    return grid;
}

void fillList(grid::Grid* grid, const QList<QStringList>& rows, int empty) {
    grid->setRows(1);
    grid->setBackColor(grid::Range::all(), Qt::white);
    grid->setRows(1 + qMax<qsizetype>(empty, rows.size() + 1));
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size(); ++col)
            grid->setText(row + 1, col + 1, rows[row][col]);
}

}  // namespace velto::reports
