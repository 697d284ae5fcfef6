#pragma once

#include <QColor>
#include <QDate>
#include <QStringList>
#include <QWidget>
#include <vector>

class QTableView;
class QTableWidget;
class QTableWidgetItem;

// The grid of the entry, lookup and report screens. Cells are addressed as
// (row, column), both counted as the screens count them: row 0 is the
// heading row, column 0 the row-heading column, data from (1, 1). Sizes
// count those two as well: a grid of rows() == 1 holds only its headings.
namespace velto::grid {

// A block of cells. -1 as a row or a column means every data row (1..) or
// every data column (1..).
struct Range {
    int row1, col1, row2, col2;
    static Range cell(int row, int col) { return {row, col, row, col}; }
    static Range row(int row) { return {row, -1, row, -1}; }
    static Range column(int col) { return {-1, col, -1, col}; }
    static Range all() { return {-1, -1, -1, -1}; }
};

struct Cell {
    int row = -1;
    int col = -1;
    bool valid() const { return row >= 0 && col >= 0; }
};

// Every workbook the grids write is an xlsx workbook, and is named so:
// spreadsheet programs warn about, or refuse, a workbook whose name says
// ".xls" or ".csv". `path` named as report::exportFileNamed names a workbook.
inline constexpr const char* kWorkbookExtension = ".xlsx";
QString workbookFile(const QString& path);

enum class CellKind {
    Text,
    Number,    // right-aligned; shown by the column's format ("0.00")
    CheckBox,  // text "1" ticked, "0" not
    Button,    // text with a button at its right edge (cellButtonClicked)
    List,      // a drop-down list of the column's entries
};

class GridDelegate;

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // ---- Size
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    // Rows 1 to rows - 1 below the heading row that are headings as well:
    // read-only and drawn as headings.
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    // Appends a row; the tab-separated texts fill columns 1, 2, ... in turn.
    void addItem(const QString& tabSeparated, bool redraw = true);
    // Appends every row at once, each row's texts filling columns 1, 2, ...
    // The view grows once and repaints once: a ledger of 100,000 lines fills
    // in one pass where growing it row by row would relayout it each time.
    void appendRows(const QList<QStringList>& rows);
    void insertRow(int row);
    void removeRows(int row, int count = 1);

    // ---- Cells
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // The text as the grid shows it, by its column's format.
    QString displayText(int row, int col) const;
    // The leading number of the cell's text; text that does not begin with a
    // number counts 0.
    double number(int row, int col) const;
    // The sum of number() over the data rows first..last (-1: the last row).
    double total(int col, int first = 1, int last = -1) const;
    // A formula the exported workbook computes in the cell ("=SUM(E6:E9)"),
    // while the grid keeps showing the cell's text, its value; empty: none.
    void setFormula(int row, int col, const QString& formula);
    QString formula(int row, int col) const;

    // ---- Current cell
    int row() const;
    int col() const;
    void setCurrent(int row, int col);

    // ---- Columns and rows
    int colWidth(int col) const;
    void setColWidth(int col, int pixels);  // 0 hides the column
    void setColHidden(int col, bool hidden);
    bool colHidden(int col) const;
    // Widens or narrows data columns to their content (-1: every data column).
    void autoFit(int col = -1);
    // Widens a column, never narrows it, to show `text` whole in a cell, bold
    // as totals are: a window sizes its columns for the widest amount they
    // will hold, so that it opens as wide as its filled grid.
    void widenFor(int col, const QString& text);
    void setColFormat(int col, const QString& format);  // "0.00", "dd-MM-yyyy"
    QString colFormat(int col) const;
    // The kind of a column's cells; `list` gives a List column its entries,
    // `listOpen` lets the user type other text too.
    void setColKind(int col, CellKind kind, const QStringList& list = {}, bool listOpen = false);
    CellKind colKind(int col) const;
    // A list of one cell's own in place of its column's (rows of one column
    // offering each their own entries): the cell becomes a drop-down of
    // `list`; `listOpen` lets the user type other text too.
    void setCellList(int row, int col, const QStringList& list, bool listOpen = false);
    // The entries the cell offers: its own, else its column's.
    QStringList cellList(int row, int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;
    void setColMaxLength(int col, int characters);
    void setRowHeight(int row, int pixels);  // row 0: the heading row; 0 hides it
    bool rowHidden(int row) const;
    // Columns 1 to `cols` stay in view when the grid scrolls sideways (0: none).
    void setFrozenCols(int cols);
    int frozenCols() const { return frozenCols_; }
    // The view that shows the frozen columns; null without them.
    QTableView* frozenView() const;
    // Clicking a heading sorts the rows below the fixed rows by that column,
    // a second click the other way round.
    void setUserSort(bool on) { userSort_ = on; }
    // Numbers by value and before texts, texts without regard to case; rows
    // of equal keys keep their order.
    void sortRows(int col, bool descending = false);
    // Enter moves to the next cell as Tab does, with every rule of leaveCell,
    // in place of the grid's own action for it.
    void setEnterMovesOn(bool on) { enterMovesOn_ = on; }

    // ---- Looks and locks of a range
    void setBold(const Range& range, bool bold);
    void setUnderline(const Range& range, bool underline);
    void setFontSize(const Range& range, double points);
    void setForeColor(const Range& range, const QColor& color);
    void setBackColor(const Range& range, const QColor& color);
    void setAlignment(const Range& range, Qt::Alignment alignment);
    void setReadOnly(const Range& range, bool readOnly);
    void merge(const Range& range);
    QFont cellFont(int row, int col) const;
    QColor cellBackColor(int row, int col) const;
    bool cellReadOnly(int row, int col) const;

    // ---- Pointer, tip, hit test, painting
    void setPointer(Qt::CursorShape shape);
    void setTip(const QString& text);
    // The cell under `point` (in the grid's coordinates); invalid outside the cells.
    Cell cellAt(const QPoint& point) const;
    // The point at the middle of a cell, in the grid's coordinates.
    QPoint cellCenter(int row, int col) const;
    void setRedraw(bool redraw);

    // ---- Exports of the whole grid; each writes the file complete or not at all.
    // The workbook goes to workbookFile(path); answers that file.
    QString exportXlsx(const QString& path, const QString& sheet = QStringLiteral("Sheet1"), bool headings = true,
                       bool rowHeadings = false) const;
    // The grid's Export: the workbook's file asked through the report layer
    // (report::chooseExportFile, proposing "<title> <dd-mm-yyyy>.xlsx"), so that
    // one export never silently replaces another. The file written, empty
    // when the user cancelled.
    QString exportWorkbook(const QString& title, const QDate& day, QWidget* parent,
                           const QString& sheet = QStringLiteral("Sheet1"), bool headings = true,
                           bool rowHeadings = false) const;
    void exportCsv(const QString& path, bool headings = true, bool rowHeadings = false) const;

    // The Qt view underneath, for what no operation above offers.
    QTableWidget* view() const;

    // Room for every shown column at its width and for some ten rows, so
    // that a window laid out around the grid opens showing all its headings.
    QSize sizeHint() const override;

Q_SIGNALS:
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    void cellButtonClicked(int row, int col);
    // A cell the user changed (typing, ticking, picking from its list).
    void cellChanged(int row, int col);
    // Before the current cell moves; set `cancel` to keep it where it is.
    void leaveCell(int row, int col, int newRow, int newCol, bool& cancel);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint& position);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // A typed character, while browsing or editing: change it, or make it
    // null to swallow it.
    void keyPress(QChar& character);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridDelegate;
    // Changes made by the program raise no cellChanged.
    class Quiet {
    public:
        explicit Quiet(Grid& grid) : flag_(grid.filling_), previous_(grid.filling_) { flag_ = true; }
        ~Quiet() { flag_ = previous_; }

    private:
        bool& flag_;
        bool previous_;
    };
    struct Column {
        CellKind kind = CellKind::Text;
        QString format;
        QStringList list;
        bool listOpen = false;
        Qt::Alignment alignment;
        int maxLength = 0;
        bool readOnly = false;
        int yielded = 0;  // pixels given up so that an amount column stays in view
    };

    QTableWidgetItem* item(int row, int col) const;  // null when the cell was never written
    QTableWidgetItem* cellItem(int row, int col);    // made when missing
    template <typename Fn>
    void forEach(const Range& range, Fn fn);
    const Column& column(int col) const;
    void styleFixedRow(int row);
    void onCurrentChanged(int row, int col, int oldRow, int oldCol);
    void onItemChanged(QTableWidgetItem* changed);
    // The frozen columns' view laid over the grid's left edge, as wide as they are.
    void followView();
    // A shown column is at least as wide as its heading reads: a heading
    // never shows cut ("PAN Marg" of "SPAN Margin").
    void fitHeading(int col);
    // The width a column's heading needs to read whole; 0 without a heading.
    int headingWidth(int col) const;
    // An amount column is never cut by the grid's right edge while the text
    // columns before it can give way: the vertical scroll bar appearing
    // would otherwise take its width from the last column and cut its digits
    // with no sign of it ("-812.8" of -812.88). Text columns narrow, widest
    // first, down to their headings' width, and get back what they gave as
    // room returns; where they cannot give enough, or the column lies wholly
    // past the edge, the grid scrolls as before.
    void makeRoomForAmounts();
    // The width the row numbers take once the grid is filled.
    int rowHeadingWidth() const;
    void sortByHeading(int col);

    QTableWidget* view_;
    GridDelegate* delegate_;
    std::vector<Column> columns_;  // by column, 0 the row headings
    int fixedRows_ = 1;
    bool reverting_ = false;  // moving the current cell back after a cancelled leaveCell
    bool filling_ = false;    // the program, not the user, changes cells
    bool replacing_ = false;  // a typed character is being replaced
    bool enterMovesOn_ = false;
    bool makingRoom_ = false;  // makeRoomForAmounts is changing widths
    QTableView* frozen_ = nullptr;
    int frozenCols_ = 0;
    bool userSort_ = false;
    int sortCol_ = -1;
    bool sortDescending_ = false;
};

}  // namespace velto::grid
