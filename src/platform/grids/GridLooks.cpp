// How cells look and lock, and where the pointer is.
#include "Grid.h"

#include <QHeaderView>
#include <QTableWidget>

namespace velto::grid {

// A negative edge leaves that side open: rows -1 to -1 in a grid of 5 rows means rows 1 to 4.
// Headings are therefore reached only when a range names row 0 or column 0, and the corner where
// they meet is passed over. Closed edges are used as given, without being cut to the grid's size.
template <typename Fn>
void Grid::forEach(const Range& range, Fn fn) {
    const Quiet quiet(*this);
    const int r1 = range.row1 < 0 ? 1 : range.row1, r2 = range.row2 < 0 ? rows() - 1 : range.row2;
    const int c1 = range.col1 < 0 ? 1 : range.col1, c2 = range.col2 < 0 ? cols() - 1 : range.col2;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (r != 0 || c != 0)
                fn(*cellItem(r, c));
}

// The font is read, changed in one respect and set back, so that size, underline and the rest of
// the cell's font survive; the next two methods do the same.
void Grid::setBold(const Range& range, bool bold) {
    forEach(range, [&](QTableWidgetItem& cell) {
        QFont font = cell.font();
        font.setBold(bold);
        cell.setFont(font);
    });
}

void Grid::setUnderline(const Range& range, bool underline) {
    forEach(range, [&](QTableWidgetItem& cell) {
        QFont font = cell.font();
        font.setUnderline(underline);
        cell.setFont(font);
    });
}

// The size must be above zero; Qt refuses any other and keeps the old one.
void Grid::setFontSize(const Range& range, double points) {
    forEach(range, [&](QTableWidgetItem& cell) {
        QFont font = cell.font();
        font.setPointSizeF(points);
        cell.setFont(font);
    });
}

void Grid::setForeColor(const Range& range, const QColor& color) {
    forEach(range, [&](QTableWidgetItem& cell) { cell.setForeground(color); });
}

void Grid::setBackColor(const Range& range, const QColor& color) {
    forEach(range, [&](QTableWidgetItem& cell) { cell.setBackground(color); });
}

// This lands in the cell itself, so the delegate lets it win over the column's alignment.
void Grid::setAlignment(const Range& range, Qt::Alignment alignment) {
    forEach(range, [&](QTableWidgetItem& cell) { cell.setTextAlignment(alignment); });
}

// Whole columns (and the whole grid) stay read-only for rows added later;
// single cells and rows are locked as they are.
void Grid::setReadOnly(const Range& range, bool readOnly) {
    // With both row edges open the lock goes into the column's settings, where the delegate looks
    // before making an editor. Unlocking a column this way does not free cells locked one by one,
    // whose lock is a flag of their item.
    if (range.row1 < 0 && range.row2 < 0) {
        const int c1 = range.col1 < 0 ? 1 : range.col1, c2 = range.col2 < 0 ? cols() - 1 : range.col2;
        for (int c = qMax(c1, 1); c <= c2 && c < cols(); ++c)
            columns_[c].readOnly = readOnly;
        return;
    }
    forEach(range, [&](QTableWidgetItem& cell) {
        // Only the editable bit changes, so a locked cell can still be selected.
        cell.setFlags(readOnly ? cell.flags() & ~Qt::ItemIsEditable : cell.flags() | Qt::ItemIsEditable);
    });
}

// Open edges and headings cannot be merged and such a range is ignored. Rows 1 to 2 with columns 1
// to 3 become a span of 2 by 3 at the view's cell 0, 0.
void Grid::merge(const Range& range) {
    if (range.row1 < 1 || range.col1 < 1 || range.row2 < range.row1 || range.col2 < range.col1)
        return;
    view_->setSpan(range.row1 - 1, range.col1 - 1, range.row2 - range.row1 + 1, range.col2 - range.col1 + 1);
}

QFont Grid::cellFont(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->font() : view_->font();
}

QColor Grid::cellBackColor(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    // A brush that was never set still reports black, so its style is tested first; an invalid
    // colour means the cell has none.
    return cell && cell->background().style() != Qt::NoBrush ? cell->background().color() : QColor();
}

// Headings are locked regardless of any setting; then the column's lock counts, then the cell's
// own. A cell without an item has no lock of its own.
bool Grid::cellReadOnly(int row, int col) const {
    if (row < fixedRows_ || col == 0 || column(col).readOnly)
        return true;
    const QTableWidgetItem* cell = item(row, col);
    return cell && !(cell->flags() & Qt::ItemIsEditable);
}

// ---- Pointer, tip, hit test ------------------------------------------------

void Grid::setPointer(Qt::CursorShape shape) { view_->viewport()->setCursor(shape); }

void Grid::setTip(const QString& text) { view_->viewport()->setToolTip(text); }

// Takes a point in the grid's coordinates and maps it into the headings and the cells in turn. A
// column heading gives row 0, a row heading gives column 0, and a point on neither a heading nor a
// cell gives a default Cell.
Cell Grid::cellAt(const QPoint& point) const {
    const QHeaderView* top = view_->horizontalHeader();
    const QHeaderView* left = view_->verticalHeader();
    const QPoint inTop = top->mapFrom(this, point);
    const QPoint inLeft = left->mapFrom(this, point);
    const QPoint inCells = view_->viewport()->mapFrom(this, point);
    if (top->isVisible() && top->rect().contains(inTop)) {
        const int c = top->logicalIndexAt(inTop.x());
        return c < 0 ? Cell{} : Cell{0, c + 1};
    }
    if (left->isVisible() && left->rect().contains(inLeft)) {
        const int r = left->logicalIndexAt(inLeft.y());
        return r < 0 ? Cell{} : Cell{r + 1, 0};
    }
    // rowAt() and columnAt() each look at one coordinate only, so without this test a point
    // outside the viewport could match a cell scrolled out of view.
    if (!view_->viewport()->rect().contains(inCells))
        return {};
    const int r = view_->rowAt(inCells.y()), c = view_->columnAt(inCells.x());
    return r < 0 || c < 0 ? Cell{} : Cell{r + 1, c + 1};
}

// Counts from 1: headings have no index in the model, so they have no centre here.
QPoint Grid::cellCenter(int row, int col) const {
    const QRect rect = view_->visualRect(view_->model()->index(row - 1, col - 1));
    return view_->viewport()->mapTo(this, rect.center());
}

// Whoever turns drawing off must turn it on again; Qt then repaints what changed in between.
void Grid::setRedraw(bool redraw) { view_->setUpdatesEnabled(redraw); }

}  // namespace velto::grid
