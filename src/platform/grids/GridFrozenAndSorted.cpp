// Columns that stay in view when the grid scrolls sideways, and rows the
// user sorts by a heading.
#include "Grid.h"

#include "GridDelegate.h"
#include "platform/format/Format.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace velto::grid {

// The frozen columns are a second view of the same cells laid over the
// left edge of the grid: it shares the cells, the current cell and the
// painting, and follows the grid's row heights and vertical scrolling.
void Grid::setFrozenCols(int cols) {
    // A negative count is taken as 0, which removes the second view; frozen_ goes back to null
    // because followView() and the slots below test it.
    frozenCols_ = qMax(0, cols);
    if (frozenCols_ == 0) {
        delete frozen_;
        frozen_ = nullptr;
        return;
    }
    if (!frozen_) {
        frozen_ = new QTableView(view_);
        frozen_->setModel(view_->model());
        // This must come after setModel(), which gives the view a new selection model of its own.
        // Sharing the grid's keeps current cell and selection the same in both views.
        frozen_->setSelectionModel(view_->selectionModel());
        frozen_->setItemDelegate(delegate_);
        // The keyboard stays with the main view, even after a click on a frozen cell.
        frozen_->setFocusPolicy(Qt::NoFocus);
        frozen_->verticalHeader()->hide();
        frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setFrameShape(QFrame::NoFrame);
        view_->viewport()->stackUnder(frozen_);
        connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { followView(); });
        // This connection belongs to the grid and not to the frozen view, so it can still fire
        // after setFrozenCols(0); hence the test for null.
        connect(view_->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
            if (frozen_)
                frozen_->setRowHeight(row, height);
        });
        // The two scroll bars drive each other. This does not go round for ever, since a slider
        // emits valueChanged only when its value really changes.
        connect(view_->verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, view_->verticalScrollBar(),
                &QAbstractSlider::setValue);
        // The frozen heading covers the grid's own, so its clicks are reported from here, as row
        // 0, before any sorting.
        connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
            Q_EMIT cellClicked(0, c + 1);
            if (userSort_)
                sortByHeading(c + 1);
        });
        // A child made after its parent is on screen stays hidden until it is shown.
        frozen_->show();
    }
    followView();
}

QTableView* Grid::frozenView() const { return frozen_; }

// Copies the whole layout anew, so it can be called after any change. The frozen view has all the
// model's columns and must hide those past frozenCols_. With three frozen columns of 80, 50
// (hidden) and 60 pixels it becomes 140 wide.
void Grid::followView() {
    if (!frozen_)
        return;
    int width = 0;
    for (int c = 0; c < view_->columnCount(); ++c) {
        const bool shown = c < frozenCols_ && !view_->isColumnHidden(c);
        frozen_->setColumnHidden(c, !shown);
        if (shown) {
            frozen_->setColumnWidth(c, view_->columnWidth(c));
            width += view_->columnWidth(c);
        }
    }
    for (int r = 0; r < view_->rowCount(); ++r) {
        frozen_->setRowHidden(r, view_->isRowHidden(r));
        frozen_->setRowHeight(r, view_->rowHeight(r));
    }
    QHeaderView* heading = view_->horizontalHeader();
    frozen_->horizontalHeader()->setVisible(!heading->isHidden());
    frozen_->horizontalHeader()->setFixedHeight(heading->height());
    const int frame = view_->frameWidth();
    // The overlay starts inside the frame and right of the row headings, and is tall enough to
    // cover the column headings as well as the cells.
    const int left = frame + (view_->verticalHeader()->isHidden() ? 0 : view_->verticalHeader()->width());
    frozen_->setGeometry(left, frame, width,
                         view_->viewport()->height() + (heading->isHidden() ? 0 : heading->height()));
    frozen_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
}

// ---- Sorting ---------------------------------------------------------------

namespace {

// Numbers by value, below texts; texts without regard to case.
bool before(const QString& a, const QString& b) {
    // As numbers, "9" comes before "10", which a comparison of texts would turn round. An empty
    // text is no number, so blanks follow the numbers when ascending.
    bool aNumber = false, bNumber = false;
    const double x = a.trimmed().toDouble(&aNumber), y = b.trimmed().toDouble(&bNumber);
    if (aNumber && bNumber)
        return x < y;
    if (aNumber != bNumber)
        return aNumber;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

void Grid::sortByHeading(int col) {
    // A second click on the same heading turns the order round; another heading starts ascending
    // again.
    sortDescending_ = col == sortCol_ ? !sortDescending_ : false;
    sortCol_ = col;
    sortRows(col, sortDescending_);
}

// Leaves sortCol_ and sortDescending_ alone, so a direct call does not affect what the next
// heading click does. A column outside 1 to cols() - 1 is ignored.
void Grid::sortRows(int col, bool descending) {
    if (col < 1 || col >= cols())
        return;
    const Quiet quiet(*this);
    // Grid row 0 is the view's heading, so grid row r is view row r - 1. With fixedRows_ at 2,
    // sorting starts at view row 1 and the fixed row above it stays put.
    const int first = fixedRows_ - 1;  // the view's first data row
    const int count = view_->rowCount() - first;
    if (count < 2)
        return;
    struct Line {
        QString key;
        std::vector<std::unique_ptr<QTableWidgetItem>> cells;
    };
    std::vector<Line> lines(count);
    for (int i = 0; i < count; ++i) {
        // The key has to be read before takeItem() empties the row. From then on the line owns its
        // items, with a null for a cell that has none.
        lines[i].key = text(first + i + 1, col);
        for (int c = 0; c < view_->columnCount(); ++c)
            lines[i].cells.emplace_back(view_->takeItem(first + i, c));
    }
    // Descending swaps the operands instead of negating the result, so rows with equal keys keep
    // their order either way.
    std::stable_sort(lines.begin(), lines.end(), [descending](const Line& a, const Line& b) {
        return descending ? before(b.key, a.key) : before(a.key, b.key);
    });
    // release() hands each item back to the table. Null ones are skipped, as takeItem() left their
    // places empty.
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < view_->columnCount(); ++c)
            if (lines[i].cells[c])
                view_->setItem(first + i, c, lines[i].cells[c].release());
}

}  // namespace velto::grid
