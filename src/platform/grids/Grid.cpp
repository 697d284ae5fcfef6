/*
 * Wraps a QTableWidget so that the heading row and the row-heading column are addressed as row 0
 * and column 0, which makes a data cell's view index one less than its grid index. Cell text and
 * check states live in the view's items, while column settings live in columns_, which setCols
 * keeps as long as cols(). Reads go through item, which tolerates cells that are not there, and
 * writes through cellItem, which makes them. Methods that fill cells hold a Quiet so that the
 * view's change signal is not taken for the user's. Methods that change a column's width or
 * visibility afterwards call makeRoomForAmounts, so that amount columns stay in view.
 */
#include "Grid.h"

#include "GridDelegate.h"
#include "platform/format/Format.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace velto::grid {

Grid::Grid(QWidget* parent) : QWidget(parent), view_(new QTableWidget(this)), delegate_(new GridDelegate(*this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setItemDelegate(delegate_);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, the viewport would get mouse moves only while a button is held.
    view_->viewport()->setMouseTracking(true);
    // Mouse events arrive at the viewport and key events at the view itself, so the filter is
    // installed on both.
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
    // A new view has no columns, so cols() is 1 and the one entry is that of the row headings.
    columns_.resize(1);
    connect(view_, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int oldRow, int oldCol) { onCurrentChanged(row, col, oldRow, oldCol); });
    // The view raises this for the program's changes as well as the user's, which is why the
    // filling methods hold a Quiet.
    connect(view_, &QTableWidget::itemChanged, this, &Grid::onItemChanged);
    // The view counts from 0 without its headings: its cell (0, 0) is the grid's (1, 1).
    connect(view_, &QTableWidget::cellClicked, this, [this](int r, int c) { Q_EMIT cellClicked(r + 1, c + 1); });
    connect(view_, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int c) { Q_EMIT cellDoubleClicked(r + 1, c + 1); });
    // The width the grid asks for follows its columns and its row headings, so
    // that the window around it learns what a fill widened.
    // A width set by the user or the program is the column's own again.
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c) {
        // Widths changed by makeRoomForAmounts itself must not clear the record of what a column
        // gave up. The size test is needed because setCols grows the view before columns_.
        if (!makingRoom_ && c + 1 < int(columns_.size()))
            columns_[c + 1].yielded = 0;
        updateGeometry();
    });
    // The row headings may widen with the number of rows, which changes sizeHint.
    connect(view_->verticalHeader(), &QHeaderView::sectionCountChanged, this, [this] { updateGeometry(); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        Q_EMIT cellClicked(0, c + 1);
        if (userSort_)
            sortByHeading(c + 1);
    });
}

// The view goes first, while the grid its signals reach is still whole.
Grid::~Grid() {
    // Left to the QWidget destructor, the child view would be destroyed after columns_ and the
    // other members that the signal handlers read.
    view_->disconnect(this);
    view_->horizontalHeader()->disconnect(this);
    // Deleting a child also takes it off its parent's list, so QWidget does not delete it again.
    delete view_;
}

QTableWidget* Grid::view() const { return view_; }

// ---- Size ------------------------------------------------------------------

int Grid::rows() const { return view_->rowCount() + 1; }

// Growing styles the added rows only: from 3 rows to 5, the view goes from 2 to 4 and rows 3 and 4
// are styled. Shrinking skips the loop, and anything below 1 leaves just the heading row.
void Grid::setRows(int rows) {
    const Quiet quiet(*this);
    const int before = this->rows();
    view_->setRowCount(qMax(rows, 1) - 1);
    for (int r = before; r < this->rows(); ++r)
        styleFixedRow(r);
}

int Grid::cols() const { return view_->columnCount() + 1; }

// Settings of columns cut off are lost, and those of added ones start at their defaults. Set the
// column count before formats, kinds or alignments, since these ignore a column beyond cols().
// Resizing may move the entries, so no reference from column() may be kept across this call.
void Grid::setCols(int cols) {
    view_->setColumnCount(qMax(cols, 1) - 1);
    columns_.resize(this->cols());
    followView();
}

// The count includes row 0, hence at least 1: with 3, rows 1 and 2 are headings too.
void Grid::setFixedRows(int rows) {
    const Quiet quiet(*this);
    fixedRows_ = qMax(rows, 1);
    for (int r = 1; r < this->rows(); ++r)
        styleFixedRow(r);
}

// A new or heading row: check boxes where the column has them, and the
// heading look with no editing in the fixed rows.
void Grid::styleFixedRow(int row) {
    // Making and changing items raises the view's change signal, so the caller must already hold a
    // Quiet.
    for (int c = 1; c < cols(); ++c) {
        if (column(c).kind == CellKind::CheckBox && !item(row, c))
            cellItem(row, c)->setCheckState(Qt::Unchecked);
        if (row < fixedRows_) {
            QTableWidgetItem* cell = cellItem(row, c);
            cell->setBackground(view_->palette().button());
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        }
    }
}

// The old row count is the index of the new row. Texts beyond the last column are dropped, and
// columns without a text stay unwritten.
void Grid::addItem(const QString& tabSeparated, bool redraw) {
    const int row = rows();
    setRows(row + 1);
    const QStringList texts = tabSeparated.split(QLatin1Char('\t'));
    for (int i = 0; i < texts.size() && i + 1 < cols(); ++i)
        setText(row, i + 1, texts[i]);
    if (redraw)
        view_->viewport()->update();
}

void Grid::appendRows(const QList<QStringList>& rows) {
    if (rows.isEmpty())
        return;
    const Quiet quiet(*this);
    // The former state is put back at the end, so a caller that had already switched updates off
    // keeps them off.
    const bool updates = view_->updatesEnabled();
    view_->setUpdatesEnabled(false);
    const int first = this->rows();
    setRows(first + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < rows[i].size() && c + 1 < cols(); ++c)
            setText(first + i, c + 1, rows[i][c]);
    view_->setUpdatesEnabled(updates);
}

void Grid::insertRow(int row) {
    const Quiet quiet(*this);
    // The bound lets a row equal to rows() append: with 3 data rows, rows() is 4 and inserting at
    // 4 goes to view index 3.
    view_->insertRow(qBound(1, row, rows()) - 1);
    styleFixedRow(row);
}

// The same index is removed each time because the rows below move up: removing 2 from row 3 takes
// rows 3 and 4. The count is read anew on each pass, so a count too large stops at the last row,
// and the heading row is never removed.
void Grid::removeRows(int row, int count) {
    for (int i = 0; i < count && row >= 1 && row < rows(); ++i)
        view_->removeRow(row - 1);
}

// ---- Cells -----------------------------------------------------------------

QTableWidgetItem* Grid::item(int row, int col) const {
    // The corner (0, 0) has no item in the view. Headings are kept apart from the cells, so each
    // of the three areas is asked in its own way.
    if (row < 0 || col < 0 || row >= rows() || col >= cols() || (row == 0 && col == 0))
        return nullptr;
    if (row == 0)
        return view_->horizontalHeaderItem(col - 1);
    if (col == 0)
        return view_->verticalHeaderItem(row - 1);
    return view_->item(row - 1, col - 1);
}

QTableWidgetItem* Grid::cellItem(int row, int col) {
    // A write outside the grid is an error that the caller hears of, where a read through item
    // just finds nothing.
    if (row < 0 || col < 0 || row >= rows() || col >= cols() || (row == 0 && col == 0))
        throw std::out_of_range(QStringLiteral("The grid has no cell at row %1, column %2 (%3 rows, %4 columns).")
                                    .arg(row)
                                    .arg(col)
                                    .arg(rows())
                                    .arg(cols())
                                    .toStdString());
    if (QTableWidgetItem* existing = item(row, col))
        return existing;
    // The view owns the item once it is set, so nothing here deletes it.
    auto* made = new QTableWidgetItem;
    if (row == 0)
        view_->setHorizontalHeaderItem(col - 1, made);
    else if (col == 0)
        view_->setVerticalHeaderItem(row - 1, made);
    else
        view_->setItem(row - 1, col - 1, made);
    return made;
}

// In a check box column the answer comes from the check state, not the item's text, so a cell
// never written reads "0" and number() gives 1 for a ticked one. Outside the grid the text is
// empty.
QString Grid::text(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    if (row > 0 && col > 0 && column(col).kind == CellKind::CheckBox)
        return cell && cell->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return cell ? cell->text() : QString();
}

// Throws through cellItem when the cell is outside the grid. In a check box column anything but
// "1", blanks aside, unticks. A new heading text may widen its column.
void Grid::setText(int row, int col, const QString& text) {
    const Quiet quiet(*this);
    QTableWidgetItem* cell = cellItem(row, col);
    if (row > 0 && col > 0 && column(col).kind == CellKind::CheckBox)
        cell->setCheckState(text.trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
    else
        cell->setText(text);
    if (row == 0 && col > 0)
        fitHeading(col);
}

// The format changes only what is shown, never the stored text: under "0.00", "1234.5" shows as
// "1234.50", while "12abc" stays as it is although number() reads 12 from it. Fixed rows and row
// headings are not formatted.
QString Grid::displayText(int row, int col) const {
    return row >= fixedRows_ && col > 0 ? format::formatValue(text(row, col), colFormat(col)) : text(row, col);
}

double Grid::number(int row, int col) const { return format::leadingNumber(text(row, col)); }

// Fixed rows below row 0 are included when `first` is 1, and a heading text that begins with a
// digit would count. Starting at fixedRows() leaves them out. Hidden rows count, and rows past the
// end add 0.
double Grid::total(int col, int first, int last) const {
    if (last < 0)
        last = rows() - 1;
    double sum = 0;
    for (int r = qMax(first, 1); r <= last; ++r)
        sum += number(r, col);
    return sum;
}

// ---- Current cell ----------------------------------------------------------

int Grid::row() const { return view_->currentRow() + 1; }

// Without a current cell the view answers -1, so row() and col() give 0.
int Grid::col() const { return view_->currentColumn() + 1; }

void Grid::setCurrent(int row, int col) { view_->setCurrentCell(row - 1, col - 1); }

// ---- Columns and rows ------------------------------------------------------

const Grid::Column& Grid::column(int col) const {
    // A column outside the grid gets default settings, so callers can read without checking
    // bounds.
    static const Column plain;
    return col >= 0 && col < int(columns_.size()) ? columns_[col] : plain;
}

// A hidden column reports 0, and colHidden rests on that.
int Grid::colWidth(int col) const {
    if (col == 0)
        return view_->verticalHeader()->isHidden() ? 0 : view_->verticalHeader()->width();
    return view_->isColumnHidden(col - 1) ? 0 : view_->columnWidth(col - 1);
}

void Grid::setColWidth(int col, int pixels) {
    if (col == 0) {
        view_->verticalHeader()->setVisible(pixels > 0);
        if (pixels > 0)
            view_->verticalHeader()->setFixedWidth(pixels);
        return;
    }
    view_->setColumnHidden(col - 1, pixels <= 0);
    if (pixels > 0) {
        // The column is already shown here, as fitHeading passes over hidden ones. The heading has
        // the last word: 40 pixels asked under a heading that needs 62 gives 62.
        view_->setColumnWidth(col - 1, pixels);
        fitHeading(col);
    }
    followView();
    makeRoomForAmounts();
}

// Only ever widens. A hidden column is skipped since its width reads 0 and would look too narrow.
void Grid::fitHeading(int col) {
    if (col < 1 || col >= cols() || view_->isColumnHidden(col - 1))
        return;
    const int wanted = headingWidth(col);
    if (view_->columnWidth(col - 1) < wanted)
        view_->setColumnWidth(col - 1, wanted);
}

int Grid::headingWidth(int col) const {
    const QTableWidgetItem* heading = view_->horizontalHeaderItem(col - 1);
    if (!heading || heading->text().trimmed().isEmpty())
        return 0;
    const QHeaderView* header = view_->horizontalHeader();
    // An item without a font of its own would answer a default font, not the header's, and the
    // text would be measured wrongly.
    const QFontMetrics metrics(heading->data(Qt::FontRole).isValid() ? heading->font() : header->font());
    int widest = 0;
    for (const QString& line : heading->text().split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line.trimmed()));
    // The header's own margins on both sides, and a sort mark's room.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                       header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    // With a margin of 4 and a sort mark of 12, a widest line of 60 pixels needs 80.
    return widest + margin;
}

int Grid::rowHeadingWidth() const {
    const QHeaderView* header = view_->verticalHeader();
    // Room for the row numbers of a day's rows (up to 99,999) from the
    // start: a grid that opens empty or short would otherwise widen its
    // row numbers as it fills and push its last column out of view.
    QStyleOptionHeader numbers;
    numbers.initFrom(header);
    numbers.text = QStringLiteral("99999");
    const int day = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &numbers, QSize(), header).width();
    // A width the window fixed stays.
    if (header->minimumWidth() > 0 && header->minimumWidth() == header->maximumWidth())
        return header->minimumWidth();
    // The header's own hint wins once its headings need more than five digits' room.
    return std::max(header->sizeHint().width(), day);
}

QSize Grid::sizeHint() const {
    const int frame = 2 * view_->frameWidth();
    const int scrollBar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    // Room for the scroll bar is counted whether it shows or not, so its appearing does not change
    // the hint.
    int width = frame + scrollBar;
    if (!view_->verticalHeader()->isHidden())
        width += rowHeadingWidth();
    // Widths a column gave up for an amount's room count as its own: the
    // window's layout does not follow the grid's own give and take.
    for (int c = 0; c < view_->columnCount(); ++c)
        if (!view_->isColumnHidden(c))
            width += view_->columnWidth(c) + column(c + 1).yielded;
    // The height does not follow the number of rows, so filling the grid does not make its window
    // ask for more.
    constexpr int kRowsInView = 10;
    int height = frame + scrollBar + kRowsInView * view_->verticalHeader()->defaultSectionSize();
    if (!view_->horizontalHeader()->isHidden())
        height += view_->horizontalHeader()->sizeHint().height();
    return {width, height};
}

void Grid::setColHidden(int col, bool hidden) {
    if (col == 0)
        view_->verticalHeader()->setHidden(hidden);
    else
        view_->setColumnHidden(col - 1, hidden);
    followView();
    makeRoomForAmounts();
}

bool Grid::colHidden(int col) const { return colWidth(col) == 0; }

// Anything below 1 fits every shown data column; hidden ones are left alone.
void Grid::autoFit(int col) {
    if (col > 0)
        view_->resizeColumnToContents(col - 1);
    else
        for (int c = 1; c < cols(); ++c)
            if (!view_->isColumnHidden(c - 1))
                view_->resizeColumnToContents(c - 1);
    makeRoomForAmounts();
}

void Grid::widenFor(int col, const QString& text) {
    if (col < 1 || col >= cols())
        return;
    QFont bold = view_->font();
    bold.setBold(true);
    // The item views' text margin on either side of a cell.
    const int margin = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1);
    // A text 70 pixels wide with a focus frame margin of 2 needs 70 + 2 * (2 + 1) = 76.
    const int wanted = QFontMetrics(bold).horizontalAdvance(text) + margin;
    if (view_->columnWidth(col - 1) < wanted)
        view_->setColumnWidth(col - 1, wanted);
    makeRoomForAmounts();
}

void Grid::setColFormat(int col, const QString& format) {
    if (col >= 0 && col < cols())
        columns_[col].format = format;
    // The format is kept outside the view's model, so the view does not know that it must repaint.
    view_->viewport()->update();
}

QString Grid::colFormat(int col) const { return column(col).format; }

void Grid::setColKind(int col, CellKind kind, const QStringList& list, bool listOpen) {
    if (col < 1 || col >= cols())
        return;
    const Quiet quiet(*this);
    Column& c = columns_[col];
    c.kind = kind;
    c.list = list;
    c.listOpen = listOpen;
    // The kind decides which columns are amounts, so room is shared out anew.
    makeRoomForAmounts();
    for (int r = 1; r < rows(); ++r) {
        // A text of "1" becomes a tick and the text is cleared, since text() reads the check state
        // from now on. Every row gets an item here, so that each one has a box.
        if (kind == CellKind::CheckBox) {
            QTableWidgetItem* cell = cellItem(r, col);
            const bool ticked = cell->text().trimmed() == QLatin1String("1");
            cell->setText(QString());
            cell->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        } else if (QTableWidgetItem* cell = item(r, col)) {
            // An invalid value takes the check box away, where Qt::Unchecked would still draw an
            // empty one. The cell's text is left as it stands.
            cell->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

CellKind Grid::colKind(int col) const { return column(col).kind; }

void Grid::setCellList(int row, int col, const QStringList& list, bool listOpen) {
    const Quiet quiet(*this);
    QTableWidgetItem* cell = cellItem(row, col);
    // Kept in the item itself, the list moves with its cell when rows above are inserted or
    // removed.
    cell->setData(kCellListRole, list);
    cell->setData(kCellListOpenRole, listOpen);
}

QStringList Grid::cellList(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    // Validity is tested rather than emptiness, so an empty list set for the cell still replaces
    // the column's.
    if (cell && cell->data(kCellListRole).isValid())
        return cell->data(kCellListRole).toStringList();
    return column(col).list;
}

void Grid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col >= 0 && col < cols())
        columns_[col].alignment = alignment;
    view_->viewport()->update();
}

Qt::Alignment Grid::colAlignment(int col) const { return column(col).alignment; }

// Nothing drawn depends on the limit, so there is no repaint, and setText does not apply it.
void Grid::setColMaxLength(int col, int characters) {
    if (col >= 0 && col < cols())
        columns_[col].maxLength = characters;
}

void Grid::setRowHeight(int row, int pixels) {
    if (row == 0) {
        view_->horizontalHeader()->setVisible(pixels > 0);
        if (pixels > 0)
            view_->horizontalHeader()->setFixedHeight(pixels);
        // The heading row's height or absence shifts the cells, and the frozen columns' view has
        // to line up with them.
        followView();
        return;
    }
    view_->setRowHidden(row - 1, pixels <= 0);
    if (pixels > 0)
        view_->setRowHeight(row - 1, pixels);
    followView();
}

bool Grid::rowHidden(int row) const {
    if (row == 0)
        return view_->horizontalHeader()->isHidden();
    // A row outside the grid counts as not hidden.
    return row > 0 && row < rows() && view_->isRowHidden(row - 1);
}

}  // namespace velto::grid
