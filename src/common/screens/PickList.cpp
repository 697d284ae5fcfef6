/*
 * Builds the grid of a look-up window and turns clicks, double clicks and Enter into the pick of
 * one row. The mode flags are read when an event arrives, so a derived window may set them after
 * this constructor has run. A pick goes through take() to accept(), a close without one through
 * reject().
 */
#include "PickList.h"

#include "platform/dialogs/Twips.h"
#include "platform/grids/Grid.h"

namespace velto {

PickList::PickList(const QStringList& headings, const QList<int>& widthsTwips, QWidget* parent) : QDialog(parent) {
    setModal(true);
    grid_ = new grid::Grid(this);
    grid_->setCols(static_cast<int>(headings.size()) + 1);
    grid_->setColWidth(0, 0);
    for (int i = 0; i < headings.size(); ++i) {
        grid_->setText(0, kPickColumn + i, headings[i]);
        if (widthsTwips.value(i) > 0)
            grid_->setColWidth(kPickColumn + i, ui::twips(widthsTwips[i]));
    }
    grid_->setReadOnly(grid::Range::all(), true);
    connect(grid_, &grid::Grid::cellClicked, this, [this](int row, int col) {
        if ((col == kPickColumn && !pickOnDoubleClick_) || pickOnAnyColumn_)
            pick(row);
    });
    connect(grid_, &grid::Grid::cellDoubleClicked, this, [this](int row, int col) {
        if (col == kPickColumn && pickOnDoubleClick_)
            pick(row);
    });
    connect(grid_, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (!pickOnEnter_ || (key != Qt::Key_Return && key != Qt::Key_Enter))
            return;
        if (!pickOnDoubleClick_ || grid_->col() == kPickColumn)
            pick(grid_->row());
    });
}

void PickList::list(int count, int spare) {
    listed_ = count;
    grid_->setRedraw(false);
    grid_->setRows(1);
    grid_->setRows(count + spare + 1);
    grid_->setReadOnly(grid::Range::all(), true);
    grid_->setRedraw(true);
}

void PickList::pick(int row) {
    // Row 0 holds the headings. With 3 listed and 2 spare rows, grid rows 1 to 3 pick index 0 to
    // 2, while 4 and 5 only close the window.
    if (row < 1 || row > listed_) {
        reject();
        return;
    }
    take(row - 1);
    picked_ = true;
    accept();
}

void PickList::reject() {
    clearResults();
    picked_ = false;
    QDialog::reject();
}

}  // namespace velto
