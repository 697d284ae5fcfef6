#include "ScreenParts.h"

#include "common/screens/FormHelpers.h"
#include "platform/grids/Grid.h"

#include <QLineEdit>

namespace velto::masters {

QLineEdit* entryBox(QWidget* parent, int maxLength) {
    QLineEdit* box = ui::textBox(parent, maxLength);
    UpperCaseBox(box);
    EnterMovesOn(box);
    return box;
}

grid::Grid* listGrid(const QStringList& headings, QWidget* parent) {
    auto* g = new grid::Grid(parent);
    g->setCols(static_cast<int>(headings.size()) + 1);
    g->setColWidth(0, 0);
    for (int col = 1; col <= headings.size(); ++col)
        g->setText(0, col, headings[col - 1]);
    g->setReadOnly(grid::Range::all(), true);
    return g;
}

void fillGrid(grid::Grid* grid, const QList<QStringList>& rows) {
    grid->setRedraw(false);
    grid->setRows(1);
    grid->setRows(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r)
        for (int col = 1; col <= rows[r - 1].size(); ++col)
            grid->setText(r, col, rows[r - 1][col - 1]);
    grid->setReadOnly(grid::Range::all(), true);
    grid->setRedraw(true);
}

}  // namespace velto::masters
