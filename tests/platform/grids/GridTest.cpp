/*
 * Drives a Grid through its calls, its signals and simulated mouse and keyboard input, then checks
 * its cells, the Qt views inside it and the files it exports. Grid addresses count heading row 0
 * and row-heading column 0, while the table view counts data cells only, so grid cell (r, c) is
 * view item (r - 1, c - 1) and the tests cross between the two. The TEST_F cases start from
 * LedgerGrid, which gives each test its own shown grid with three bills; the others build what
 * they need. Editors, scroll ranges and layout settle through queued events, so the tests process
 * events before checking what depends on them.
 */
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace velto;
using grid::Grid;
using grid::Range;

namespace {

// A ledger grid as the ledger screens set one up: headings in row 0, a
// hidden key column, a number column shown with two decimals.
struct LedgerGrid : public ::testing::Test {
    // Column 0 holds the row headings, so the ledger's own columns are 1 to 4. The grid is shown
    // and the events processed here because the tests click into cells, open editors and read
    // positions, which need a laid-out view.
    LedgerGrid() {
        g.resize(600, 300);
        g.setCols(5);
        for (const auto& [col, heading] : {std::pair{1, "Bill No"}, {2, "Narration"}, {3, "Amount"}, {4, "Key"}})
            g.setText(0, col, QLatin1String(heading));
        g.setColKind(3, grid::CellKind::Number);
        g.setColFormat(3, QStringLiteral("0.00"));
        g.setColWidth(4, 0);
        // Tabs part the cells from column 1 on, so "B1" goes to column 1 and "K1" to the hidden
        // column 4. The three amounts are a plain number, a number with letters after it and a
        // word; the total, display and export tests rely on that mix.
        g.addItem(QStringLiteral("B1\tOpening\t1000\tK1"));
        g.addItem(QStringLiteral("B2\tReceipt\t250.5abc\tK2"));
        g.addItem(QStringLiteral("B3\tNote\tnil\tK3"));
        g.show();
        QApplication::processEvents();
    }

    // The script finds the argument as sys.argv[1], and what comes back is decoded as UTF-8.
    static QString python(const QString& script, const QString& argument) {
        return QString::fromUtf8(test::python(script, {argument}));
    }

    Grid g;
};

}  // namespace

// Three bills and the heading row make 4 rows; the four ledger columns and the row-heading column
// make 5.
TEST_F(LedgerGrid, CountsAndAddressesIncludeTheHeadingRowAndRowHeadings) {
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 5);
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Narration"));
    // Row 0 lives in the view's horizontal header and column 0 in its vertical header, so neither
    // has an item among the view's cells.
    EXPECT_EQ(g.view()->horizontalHeaderItem(1)->text(), QStringLiteral("Narration"));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("B2"));
    EXPECT_EQ(g.view()->item(1, 0)->text(), QStringLiteral("B2"));
    g.setText(2, 0, QStringLiteral("2"));
    EXPECT_EQ(g.view()->verticalHeaderItem(1)->text(), QStringLiteral("2"));
    // With 4 rows the last address is row 3. Writing to row 4 throws and does not add a row.
    EXPECT_THROW(g.setText(4, 1, QStringLiteral("x")), std::out_of_range);

    // One row goes, counted from row 1, and the rows below move up, so B2 is now in row 1.
    g.removeRows(1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("B2"));
    // The count includes the heading row, so 1 leaves no bills at all.
    g.setRows(1);
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.text(0, 1), QStringLiteral("Bill No"));  // the headings stay
}

// A cell counts with the number its text begins with: "250.5abc" gives 250.5 and "nil" gives 0, so
// the column comes to 1000 + 250.5 + 0 = 1250.5.
TEST_F(LedgerGrid, TotalsCountTextThatDoesNotBeginWithANumberAsZero) {
    EXPECT_DOUBLE_EQ(g.number(2, 3), 250.5);
    EXPECT_DOUBLE_EQ(g.number(3, 3), 0);
    EXPECT_DOUBLE_EQ(g.total(3), 1250.5);
    // The first and last row are both included, so 2, 2 totals row 2 alone.
    EXPECT_DOUBLE_EQ(g.total(3, 2, 2), 250.5);
    // The column's "0.00" format changes what is shown for a number, while a text such as "nil" is
    // shown as it stands.
    EXPECT_EQ(g.displayText(1, 3), QStringLiteral("1000.00"));
    EXPECT_EQ(g.displayText(3, 3), QStringLiteral("nil"));
}

// A heading never shows cut, whether the width or the heading comes first;
// a hidden column stays hidden; the grid asks for room for all its columns.
TEST(GridSize, HeadingsReadWholeAndTheGridAsksForItsColumnsWidth) {
    Grid g;
    g.setCols(4);
    // The header's own font is measured, as the headings are drawn in it.
    const QFontMetrics metrics(g.view()->horizontalHeader()->font());
    // Column 1 gets its heading before its width and column 2 the other way round. The 20 pixels
    // asked for are too few for either heading, so both orders have to end wider than asked.
    g.setText(0, 1, QStringLiteral("Exposure Margin"));
    g.setColWidth(1, 20);
    g.setColWidth(2, 20);
    g.setText(0, 2, QStringLiteral("SPAN Margin"));
    g.setText(0, 3, QStringLiteral("Hidden heading"));
    // Zero means hidden and is no small width to be raised to the heading's, so it has to win over
    // the heading set just before.
    g.setColWidth(3, 0);
    EXPECT_GE(g.colWidth(1), metrics.horizontalAdvance(QStringLiteral("Exposure Margin")));
    EXPECT_GE(g.colWidth(2), metrics.horizontalAdvance(QStringLiteral("SPAN Margin")));
    EXPECT_EQ(g.colWidth(3), 0);
    EXPECT_GE(g.sizeHint().width(), g.colWidth(1) + g.colWidth(2));
    // The height asked for has room for ten rows even though this grid has no data row yet.
    EXPECT_GE(g.sizeHint().height(), 10 * g.view()->verticalHeader()->defaultSectionSize());
}

// Width zero is how a column is hidden, and a later width brings it back. Fonts and colours are
// set over a Range, which may be one cell or a whole row, and must not spill over to the cells
// around it.
TEST_F(LedgerGrid, ColumnsHideAtWidthZeroAndLooksApplyToRanges) {
    EXPECT_TRUE(g.colHidden(4));
    EXPECT_EQ(g.colWidth(4), 0);
    g.setColWidth(4, 80);
    EXPECT_EQ(g.colWidth(4), 80);
    // Column 0 is the view's vertical header, so a zero width hides that header as a whole.
    g.setColWidth(0, 0);
    EXPECT_TRUE(g.view()->verticalHeader()->isHidden());

    g.setBold(Range::cell(2, 1), true);
    g.setUnderline(Range::cell(2, 1), true);
    g.setBackColor(Range::row(3), Qt::yellow);
    EXPECT_TRUE(g.cellFont(2, 1).bold());
    EXPECT_TRUE(g.cellFont(2, 1).underline());
    EXPECT_FALSE(g.cellFont(1, 1).bold());
    for (int col = 1; col < g.cols(); ++col)
        EXPECT_EQ(g.cellBackColor(3, col), QColor(Qt::yellow));
    // An invalid colour tells that the cell was given no background of its own.
    EXPECT_FALSE(g.cellBackColor(2, 1).isValid());
}

// Positions passed to and from the grid are in the grid's own coordinates, headings included,
// while the cells' mouse events go to the view's viewport. The test maps between the two wherever
// it sends an event.
TEST_F(LedgerGrid, HitTestFindsTheCellUnderAPointAndEventsCarryIt) {
    const QPoint point = g.cellCenter(2, 2);
    EXPECT_EQ(g.cellAt(point).row, 2);
    EXPECT_EQ(g.cellAt(point).col, 2);
    // A point outside the grid gives a cell that is not valid, so callers have to ask valid()
    // before using its row and column.
    EXPECT_FALSE(g.cellAt(QPoint(-5, -5)).valid());
    // View column 1 is grid column 2; the 5 pixels bring the point inside that heading, off its
    // edge.
    const QPoint heading = g.view()->horizontalHeader()->mapTo(&g, QPoint(g.view()->columnViewportPosition(1) + 5, 5));
    EXPECT_EQ(g.cellAt(heading).row, 0);
    EXPECT_EQ(g.cellAt(heading).col, 2);

    grid::Cell doubleClicked;
    QObject::connect(&g, &Grid::cellDoubleClicked, [&](int r, int c) { doubleClicked = {r, c}; });
    const QPoint at = g.view()->viewport()->mapFrom(&g, point);
    // The single click comes first because an item view takes a double click as one only on the
    // cell that was pressed before it.
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g.view()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(doubleClicked.row, 2);
    EXPECT_EQ(doubleClicked.col, 2);

    QPoint moved;
    Qt::MouseButtons buttons;
    // The position arrives in grid coordinates, so a handler can pass it to cellAt without mapping
    // it.
    QObject::connect(&g, &Grid::mouseMoved, [&](Qt::MouseButtons b, Qt::KeyboardModifiers, const QPoint& p) {
        buttons = b;
        moved = p;
    });
    const QPoint inViewport = g.view()->viewport()->mapFrom(&g, point);
    // No button is held, so plain moving has to be reported and not just dragging. sendEvent
    // delivers the event before it returns, so the check below needs no event processing.
    QMouseEvent move(QEvent::MouseMove, inViewport, g.view()->viewport()->mapToGlobal(inViewport), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g.view()->viewport(), &move);
    EXPECT_EQ(moved, point);
    EXPECT_EQ(g.cellAt(moved).row, 2);

    // Both go to the viewport, the widget that lies under the mouse over the cells.
    g.setTip(QStringLiteral("Double-click a bill to open it"));
    g.setPointer(Qt::ArrowCursor);
    EXPECT_EQ(g.view()->viewport()->toolTip(), QStringLiteral("Double-click a bill to open it"));
    EXPECT_EQ(g.view()->viewport()->cursor().shape(), Qt::ArrowCursor);
}

// leaveCell passes its last argument by reference; a handler that sets it to true keeps the
// current cell where it is.
TEST_F(LedgerGrid, LeavingACellCanBeRefused) {
    g.setCurrent(1, 2);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 2);
    bool refuse = true;
    std::vector<std::array<int, 4>> seen;
    // The handler is connected after the first setCurrent, so that move is not among those seen.
    // It captures refuse by reference and follows the change made further down.
    QObject::connect(&g, &Grid::leaveCell, [&](int r, int c, int nr, int nc, bool& cancel) {
        seen.push_back({r, c, nr, nc});
        cancel = refuse;
    });
    g.setCurrent(2, 3);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 2);
    refuse = false;
    g.setCurrent(2, 3);
    EXPECT_EQ(g.row(), 2);
    // The refused move and the accepted one are each announced once, with the cell left first and
    // the cell wanted after it.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::array<int, 4>{1, 2, 2, 3}));
}

// keyPress hands over the typed character by reference: a changed character is entered in its
// place, and a null one is dropped. cellChanged tells of the user's edits only, so programs can
// fill cells without hearing from themselves.
TEST_F(LedgerGrid, TypedCharactersCanBeChangedOrSwallowedAndUserEditsAreReported) {
    QObject::connect(&g, &Grid::keyPress, [](QChar& c) {
        if (c == QLatin1Char('x'))
            c = QChar();
        else
            c = c.toUpper();
    });
    std::vector<std::pair<int, int>> changed;
    QObject::connect(&g, &Grid::cellChanged, [&](int r, int c) { changed.emplace_back(r, c); });
    g.setText(1, 2, QStringLiteral("by the program"));
    EXPECT_TRUE(changed.empty());

    g.setCurrent(1, 2);
    g.view()->setFocus();
    QTest::keyClicks(g.view(), QStringLiteral("x"));
    EXPECT_EQ(g.view()->findChild<QLineEdit*>(), nullptr);  // swallowed: no editing starts
    // The key that opens the editor passes through the handler too, so the "a" arrives as "A".
    QTest::keyClicks(g.view(), QStringLiteral("a"));
    auto* editor = g.view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Keys typed into the open editor take the same path: "b" becomes "B", "x" is dropped and "c"
    // becomes "C", which makes "ABC" with the first letter.
    QTest::keyClicks(editor, QStringLiteral("bxc"));
    EXPECT_EQ(editor->text(), QStringLiteral("ABC"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view commits the editor's text queued
    EXPECT_EQ(g.text(1, 2), QStringLiteral("ABC"));
    // One edit gives one report, at the commit and not for each key, and in grid addresses.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], std::make_pair(1, 2));
}

// A check box cell reads as "1" or "0" and never as empty, also in rows that were there before the
// column got its kind.
TEST_F(LedgerGrid, CheckBoxCellsHoldOneOrZeroAndReadOnlyColumnsOpenNoEditor) {
    g.setCols(6);
    g.setColKind(5, grid::CellKind::CheckBox);
    EXPECT_EQ(g.text(1, 5), QStringLiteral("0"));
    g.setText(2, 5, QStringLiteral("1"));
    EXPECT_EQ(g.text(2, 5), QStringLiteral("1"));
    EXPECT_EQ(g.view()->item(1, 4)->checkState(), Qt::Checked);
    // The fifth tabbed field falls in column 5, so its "1" ticks the new row's box.
    g.addItem(QStringLiteral("B4\tLate\t5\tK4\t1"));
    EXPECT_EQ(g.text(4, 5), QStringLiteral("1"));

    // Making a whole column read-only has to hold for rows added later; row 5 does not exist yet
    // when this is called.
    g.setReadOnly(Range::column(2), true);
    g.addItem(QStringLiteral("B5"));
    EXPECT_TRUE(g.cellReadOnly(5, 2));
    EXPECT_FALSE(g.cellReadOnly(5, 1));
    g.setCurrent(5, 2);
    g.view()->setFocus();
    // In an editable cell this key would open an editor, as the typing test shows. Here nothing
    // opens and the cell, which "B5" left without a text, stays empty.
    QTest::keyClicks(g.view(), QStringLiteral("z"));
    EXPECT_EQ(g.view()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(g.text(5, 2), QString());
}

TEST_F(LedgerGrid, AppendedRowsTakeTheColumnsRulesAndRaiseNoUserChange) {
    g.setCols(6);
    g.setColKind(5, grid::CellKind::CheckBox);
    g.setReadOnly(Range::column(2), true);
    int changes = 0;
    QObject::connect(&g, &Grid::cellChanged, [&] { ++changes; });

    // A year of a busy client's ledger arrives in one append.
    QList<QStringList> lines;
    // Each line has six texts for the five columns 1 to 5, so the last one has no column and must
    // be dropped without failing the append.
    for (int i = 0; i < 100000; ++i)
        lines.append({QStringLiteral("B%1").arg(i), QStringLiteral("Bill"), QString::number(i % 7), QString(),
                      QString::number(i % 2), QStringLiteral("beyond the last column")});
    // The new rows start at row 4, so line i lands in row 4 + i and the last, i = 99999, in row
    // 100003.
    g.appendRows(lines);

    EXPECT_EQ(g.rows(), 4 + 100000);
    EXPECT_EQ(g.text(3, 1), QStringLiteral("B3"));  // rows already there stay
    EXPECT_EQ(g.text(4, 1), QStringLiteral("B0"));
    EXPECT_EQ(g.text(100003, 1), QStringLiteral("B99999"));
    // View row 100002 is grid row 100003; its i, 99999, is odd, so the box is ticked.
    EXPECT_EQ(g.view()->item(100002, 4)->checkState(), Qt::Checked);
    EXPECT_TRUE(g.cellReadOnly(100003, 2));
    // The amounts run 0 to 6 over and over: 14285 full rounds of 21 make 299985, and the last five
    // lines add 0 + 1 + 2 + 3 + 4 = 10.
    EXPECT_DOUBLE_EQ(g.total(3, 4), 299995.0);
    EXPECT_EQ(changes, 0);
    // Whatever the append does to the view's painting, the view must be left able to repaint.
    EXPECT_TRUE(g.view()->updatesEnabled());
}

TEST_F(LedgerGrid, ButtonCellsReportTheirButton) {
    g.setColKind(2, grid::CellKind::Button);
    grid::Cell clicked;
    QObject::connect(&g, &Grid::cellButtonClicked, [&](int r, int c) { clicked = {r, c}; });
    // Model index (1, 1) is grid cell (2, 2), the address the signal is expected to carry.
    const QRect cell = g.view()->visualRect(g.view()->model()->index(1, 1));
    // The click falls 3 pixels in from the right edge, where the cell has its button.
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.center().y()));
    EXPECT_EQ(clicked.row, 2);
    EXPECT_EQ(clicked.col, 2);
}

// Both exports leave out hidden rows and columns. The workbook keeps an amount as a number with
// the column's format beside it, while the CSV holds the text as displayed.
TEST_F(LedgerGrid, ExportsHoldWhatTheUserSeesAndOpenInASpreadsheetReader) {
    QTemporaryDir dir;
    g.setBold(Range::row(0), true);
    // A workbook asked for as ".xls" is named ".xlsx", as its content is.
    const QString xlsx = g.exportXlsx(dir.filePath(QStringLiteral("ledger.xls")), QStringLiteral("Ledger"));
    EXPECT_EQ(xlsx, dir.filePath(QStringLiteral("ledger.xlsx")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("ledger.xls"))));
    // The workbook is read back with openpyxl, so the check does not lean on the code that wrote
    // it. C2 is the first bill's amount and A1 the first heading.
    const QString json = python(QStringLiteral(R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book["Ledger"]
rows = [[c.value for c in row] for row in sheet.iter_rows()]
print(json.dumps({"sheets": book.sheetnames, "rows": rows, "bold": sheet["A1"].font.b,
                  "format": sheet["C2"].number_format}))
)"),
                                xlsx);
    const QJsonObject book = QJsonDocument::fromJson(json.toUtf8()).object();
    EXPECT_EQ(book[QStringLiteral("sheets")].toArray(), QJsonArray{QStringLiteral("Ledger")});
    const QJsonArray rows = book[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 4);
    // Three headings come out: the hidden key column is missing, and so is the row-heading column,
    // which makes "Bill No" the first.
    EXPECT_EQ(rows[0].toArray(),
              (QJsonArray{QStringLiteral("Bill No"), QStringLiteral("Narration"), QStringLiteral("Amount")}));
    EXPECT_EQ(rows[1].toArray()[2].toDouble(), 1000.0);  // a number, not text
    // This cell does not hold a number as a whole, so it is written as the full text and not cut
    // to the 250.5 that the totals use.
    EXPECT_EQ(rows[2].toArray()[2].toString(), QStringLiteral("250.5abc"));
    EXPECT_TRUE(book[QStringLiteral("bold")].toBool());
    EXPECT_EQ(book[QStringLiteral("format")].toString(), QStringLiteral("0.00"));

    const QString csv = dir.filePath(QStringLiteral("ledger.csv"));
    // A comma and quotes in one text: the CSV has to put the field in quotes and double those
    // inside it.
    g.setText(3, 2, QStringLiteral("Note, \"urgent\""));
    g.exportCsv(csv);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("Bill No,Narration,Amount\r\nB1,Opening,1000.00\r\nB2,Receipt,250.5abc\r\n"
                             "B3,\"Note, \"\"urgent\"\"\",nil\r\n"));
    // The next export writes to the same path, and a QFile that is still open cannot be opened
    // again.
    file.close();
    // Hidden rows, the heading row among them, are left out of both files.
    g.setRowHeight(0, 0);
    // Row 2 is B2, so B1 and B3 are the two rows left to export.
    g.setRowHeight(2, 0);
    EXPECT_TRUE(g.rowHidden(0) && g.rowHidden(2) && !g.rowHidden(1));
    g.exportCsv(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("B1,Opening,1000.00\r\nB3,\"Note, \"\"urgent\"\"\",nil\r\n"));
    file.close();
    // The workbook from the first export is still there, and this one has to replace it.
    g.exportXlsx(xlsx, QStringLiteral("Ledger"));
    const QJsonArray shown = velto::test::spreadsheetRows(xlsx);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].toArray()[0].toString(), QStringLiteral("B3"));

    // A file that cannot be written is told by an exception, so a caller never takes a failed
    // export for a finished one.
    EXPECT_THROW(g.exportXlsx(QStringLiteral("/nonexistent-velto-folder/l.xls")), std::runtime_error);
    EXPECT_THROW(g.exportCsv(QStringLiteral("/nonexistent-velto-folder/l.csv")), std::runtime_error);
}

// Works on the name alone and touches no file. ".xls" and ".csv" give way to ".xlsx", a ".XLSX" is
// kept as typed, and a name without an ending gets one. The ".2025" of a date is part of the name,
// and a dot in the folder, as in "/e.xls/", does not count.
TEST(WorkbookFile, EveryWorkbookIsNamedXlsx) {
    const struct {
        const char* asked;
        const char* written;
    } cases[] = {
        {"/e/FinLedger.xls", "/e/FinLedger.xlsx"},
        {"/e/NETPOSSUMM.XLS", "/e/NETPOSSUMM.xlsx"},
        {"/e/TurnOver.xlsx", "/e/TurnOver.xlsx"},
        {"/e/PCR.XLSX", "/e/PCR.XLSX"},
        {"/e/RIR_NETPOS", "/e/RIR_NETPOS.xlsx"},
        {"/e/Trade.csv", "/e/Trade.xlsx"},
        {"/e/Ledger 05.04.2025", "/e/Ledger 05.04.2025.xlsx"},
        {"/e.xls/Log 01-04-2025", "/e.xls/Log 01-04-2025.xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid::workbookFile(QString::fromLatin1(c.asked)), QString::fromLatin1(c.written)) << c.asked;
}

// The grid's Export asks for its workbook through the report layer, with a
// dated ".xlsx" name proposed, and writes nothing when cancelled.
TEST_F(LedgerGrid, TheExportAsksForItsWorkbookUnderADatedXlsxName) {
    QTemporaryDir dir;
    velto::test::ScriptedDialogs dialogs;
    velto::report::setSite({dir.path(), dir.filePath(QStringLiteral("print")), QString(), dir.path()});
    const QString proposed = dir.filePath(QStringLiteral("FinLedger 31-03-2025.xlsx"));
    // The answers to the two file choosers, in order: a name typed without an ending, then an
    // empty one, which stands for cancelling.
    dialogs.files = {dir.filePath(QStringLiteral("typed")), QString()};
    EXPECT_EQ(g.exportWorkbook(QStringLiteral("FinLedger"), QDate(2025, 3, 31), nullptr),
              dir.filePath(QStringLiteral("typed.xlsx")));
    // Cancelling gives an empty name and no exception, so callers tell it from a failure.
    EXPECT_EQ(g.exportWorkbook(QStringLiteral("FinLedger"), QDate(2025, 3, 31), nullptr), QString());
    // Both runs propose the same name, the date written as day-month-year after the title; what
    // was typed the first time does not alter the second proposal.
    EXPECT_EQ(dialogs.chooserStarts, (QStringList{proposed, proposed}));
    // The typed name is the only file in the folder, so neither the cancelled run nor the proposal
    // left one behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("typed.xlsx")});
    EXPECT_EQ(velto::test::spreadsheetRows(dir.filePath(QStringLiteral("typed.xlsx"))).size(), 4);
    // The site outlives the test while its temporary folder does not, so it is cleared for the
    // tests that follow. The checks above are EXPECTs, which let a failing test still reach this
    // line.
    velto::report::setSite({});
}

// The first columns stay in view while the grid scrolls sideways and follow
// it up and down; a heading clicked sorts the rows below the fixed ones,
// numbers by value, and a second click the other way round.
TEST_F(LedgerGrid, FrozenColumnsStayInViewAndHeadingsSortTheRows) {
    // With rows 4 to 60 added the grid has 61 rows, far more than its 300 pixels can show, and the
    // 900 pixel column below is wider than its 600. Without both there would be nothing to scroll.
    for (int i = 4; i <= 60; ++i)
        g.addItem(QStringLiteral("B%1\tLine\t%1\tK").arg(i));
    g.setColWidth(2, 900);
    g.setFrozenCols(1);
    QTableView* frozen = g.frozenView();
    ASSERT_NE(frozen, nullptr);
    EXPECT_FALSE(frozen->isColumnHidden(0));
    // The frozen view lies over the main one and knows the same columns, but hides those that are
    // not frozen.
    EXPECT_TRUE(frozen->isColumnHidden(1));
    EXPECT_EQ(frozen->width(), g.colWidth(1));
    QApplication::processEvents();  // the scroll ranges follow the new rows and widths
    g.view()->horizontalScrollBar()->setValue(g.view()->horizontalScrollBar()->maximum());
    g.view()->verticalScrollBar()->setValue(20);
    QApplication::processEvents();
    EXPECT_GT(g.view()->horizontalScrollBar()->value(), 0);
    // The main view has moved sideways, yet the frozen column still begins at the left edge.
    EXPECT_EQ(frozen->columnViewportPosition(0), 0);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 20);
    g.setColWidth(1, 0);  // a frozen column hidden leaves nothing to lay over
    EXPECT_EQ(frozen->width(), 0);
    g.setColWidth(1, 80);

    // Takes away the 57 rows added above and leaves the heading and the three bills.
    g.removeRows(4, g.rows() - 4);
    g.view()->horizontalScrollBar()->setValue(0);
    // The new row 1 becomes a fixed one together with the heading, so sorting may move rows 2 to 4
    // only.
    g.insertRow(1);
    g.setFixedRows(2);
    g.setText(1, 1, QStringLiteral("Opening balances"));
    // The amounts are chosen to tell the two orders apart: as texts they run 1000, 250.5, 99, by
    // value 99, 250.5, 1000.
    g.setText(2, 3, QStringLiteral("1000"));
    g.setText(3, 3, QStringLiteral("250.5"));
    g.setText(4, 3, QStringLiteral("99"));
    // Lists each row as bill/key. The hidden key shows that a sort moves whole rows and not just
    // the column clicked; the opening row has no key, so its slash stands bare.
    const auto order = [&] {
        QStringList bills;
        for (int r = 1; r < g.rows(); ++r)
            bills << g.text(r, 1) + u'/' + g.text(r, 4);
        return bills.join(u' ');
    };
    // Emits the header's own signal in place of a mouse click; its sections count from 0, hence
    // the col - 1.
    const auto click = [&](int col) { Q_EMIT g.view()->horizontalHeader()->sectionClicked(col - 1); };
    click(2);  // before the user may sort: nothing moves
    EXPECT_EQ(order(), QStringLiteral("Opening balances/ B1/K1 B2/K2 B3/K3"));
    g.setUserSort(true);
    // By narration the rows run Note, Opening, Receipt, which is B3, B1, B2.
    click(2);
    EXPECT_EQ(order(), QStringLiteral("Opening balances/ B3/K3 B1/K1 B2/K2"));
    click(2);
    EXPECT_EQ(order(), QStringLiteral("Opening balances/ B2/K2 B1/K1 B3/K3"));
    // A column not sorted before starts with the smallest value, although the last click on the
    // other column had sorted downwards.
    click(3);
    EXPECT_EQ(order(), QStringLiteral("Opening balances/ B3/K3 B2/K2 B1/K1"));
    // The program's own sort names its direction: true puts the largest amount first, just below
    // the fixed rows.
    g.sortRows(3, true);
    EXPECT_EQ(g.text(2, 3), QStringLiteral("1000"));
}

// A fixed row acts as a heading: the user cannot edit it, and a total can start below it. A list
// column opens a combo box that accepts its entries only.
TEST_F(LedgerGrid, HeadingRowsStayHeadingsAndListCellsOfferTheirEntries) {
    g.insertRow(1);
    g.setFixedRows(2);
    g.setText(1, 1, QStringLiteral("Opening balances"));
    // Row 1 from column 1 to column 3 becomes one cell, which the view sees as a span of 3 at its
    // cell (0, 0).
    g.merge({1, 1, 1, 3});
    EXPECT_EQ(g.view()->columnSpan(0, 0), 3);
    EXPECT_TRUE(g.cellReadOnly(1, 2));
    EXPECT_FALSE(g.cellReadOnly(2, 2));
    // fixedRows() is 2 here, so the total starts at the first bill and passes over the opening
    // row.
    EXPECT_DOUBLE_EQ(g.total(3, g.fixedRows()), 1250.5);

    g.setColKind(2, grid::CellKind::List, {QStringLiteral("Debit"), QStringLiteral("Credit")});
    g.setCurrent(2, 2);
    // View item (1, 1) is grid cell (2, 2), the one just made current.
    g.view()->editItem(g.view()->item(1, 1));
    auto* list = g.view()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->count(), 2);
    list->setCurrentIndex(1);
    g.view()->setCurrentCell(2, 1);  // leaving the cell commits the choice
    QApplication::processEvents();
    EXPECT_EQ(g.text(2, 2), QStringLiteral("Credit"));
}

// Rows of one column offering each their own entries (a client's bank
// accounts on his line), over the column's list; a text the program gave a
// closed list's cell stays until the user picks an entry.
TEST_F(LedgerGrid, ACellsOwnListReplacesItsColumnsAndKeepsATextOutsideIt) {
    g.setColKind(2, grid::CellKind::List, {QStringLiteral("Debit"), QStringLiteral("Credit")});
    g.setCellList(2, 2, {QStringLiteral("A-1"), QStringLiteral("A-2"), QStringLiteral("A-3")});
    EXPECT_EQ(g.cellList(1, 2), (QStringList{QStringLiteral("Debit"), QStringLiteral("Credit")}));
    EXPECT_EQ(g.cellList(2, 2).size(), 3);
    // Opens the list in column 2 of the row, notes its entries, picks the one at index unless
    // index is negative, and leaves the cell so that the choice is stored. Gives back the entries
    // that were offered.
    const auto pick = [this](int row, int index) {
        g.setCurrent(row, 2);
        g.view()->editItem(g.view()->item(row - 1, 1));
        auto* list = g.view()->findChild<QComboBox*>();
        EXPECT_NE(list, nullptr);
        // ASSERT_NE returns without a value and cannot stand in a lambda that gives one back, so
        // the missing list is caught by hand.
        if (!list)
            return QStringList();
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        if (index >= 0)
            list->setCurrentIndex(index);
        // Goes to another view row than the one edited, since staying in the same cell would
        // commit nothing.
        g.view()->setCurrentCell(row == 1 ? 1 : 0, 0);  // leaving the cell commits
        QApplication::processEvents();
        // processEvents alone may leave the closed editor waiting for deletion, and the next
        // findChild could then return it in place of the new one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the editor goes
        return entries;
    };
    EXPECT_EQ(pick(2, -1), (QStringList{QStringLiteral("A-1"), QStringLiteral("A-2"), QStringLiteral("A-3")}));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("Receipt")) << "a text outside the list stays while nothing is picked";
    // Index 2 is the third entry of the cell's own list; the column's list has only two.
    pick(2, 2);
    EXPECT_EQ(g.text(2, 2), QStringLiteral("A-3"));
    EXPECT_EQ(pick(1, 1), (QStringList{QStringLiteral("Debit"), QStringLiteral("Credit")}));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("Credit"));
}

// Return goes to the next column both while browsing and out of an open editor, and in the second
// case the typed text has to be stored before the move.
TEST_F(LedgerGrid, EnterCanMoveOnAsTabDoes) {
    std::vector<std::pair<int, int>> left;
    QObject::connect(&g, &Grid::leaveCell, [&](int r, int c, int, int, bool&) { left.emplace_back(r, c); });
    g.setEnterMovesOn(true);
    g.setCurrent(1, 1);
    g.view()->setFocus();
    QTest::keyClick(g.view(), Qt::Key_Return);
    EXPECT_EQ(g.col(), 2) << "browsing";
    QTest::keyClicks(g.view(), QStringLiteral("P"));
    auto* editor = g.view()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("aid"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g.text(1, 2), QStringLiteral("Paid")) << "the typed text kept";
    EXPECT_EQ(g.col(), 3) << "editing";
    // Each Return leaves one cell and reports it once. The setCurrent to (1, 1) adds no entry,
    // although the handler was connected before it.
    EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}}));
}

// A ledger grid as wide as its columns: once its lines outgrow the view, the
// vertical scroll bar takes its room from the narration, never from the
// balance, and the narration gets it back when the lines go.
TEST(GridRoom, TheAmountColumnKeepsEveryDigitWhenTheScrollBarAppears) {
    Grid g;
    g.setCols(9);
    int c = 1;
    // The eight headings fill columns 1 to 8; column 0 stays free for the row headings.
    for (const char* heading :
         {"Date", "Narration", "Billno", "Cheque No", "Value Date", "Debit", "Credit", "Net Bal."})
        g.setText(0, c++, QLatin1String(heading));
    for (int amount = 6; amount <= 8; ++amount) {
        g.setColKind(amount, grid::CellKind::Number);
        g.setColFormat(amount, QStringLiteral("0.00"));
    }
    // This is the width the narration has to give from and come back to at the end.
    g.setColWidth(2, 260);
    const QString balance = QStringLiteral("-31509.88");
    // Makes the balance column wide enough for this amount, which is longer than its heading.
    g.widenFor(8, balance);
    // Without row headings the columns alone fill the view, so their widths can be compared with
    // the viewport's.
    g.setColWidth(0, 0);
    // The scroll bars follow the rows once the view has laid itself out.
    const auto settle = [] {
        // Three steps, as the first may post layout requests and delivering those may raise
        // further events.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    };
    const auto columnsWidth = [&] {
        int width = 0;
        for (int col = 1; col < g.cols(); ++col)
            width += g.colWidth(col);
        return width;
    };
    // Exactly as wide as the columns while no scroll bar shows.
    g.resize(2 * g.view()->frameWidth() + columnsWidth(), 400);
    g.show();
    settle();
    // These two are ASSERTs because the rest means nothing unless the columns fill the view
    // exactly with no scroll bar there.
    ASSERT_FALSE(g.view()->verticalScrollBar()->isVisible());
    ASSERT_EQ(columnsWidth(), g.view()->viewport()->width());

    // Each line has eight fields, two of them empty, so the balance falls in column 8.
    for (int line = 0; line < 40; ++line)
        g.addItem(QStringLiteral("01-04-2026\tBill\t1\t\t\t0\t812.88\t") + balance);
    settle();
    ASSERT_TRUE(g.view()->verticalScrollBar()->isVisible());
    EXPECT_LE(columnsWidth(), g.view()->viewport()->width());
    // Model index (39, 7) is the balance of the last line. Only its left-to-right place and width
    // are checked, so it does not matter whether the line is scrolled into view.
    const QRect shown = g.view()->visualRect(g.view()->model()->index(39, 7));
    EXPECT_LE(shown.right(), g.view()->viewport()->rect().right());
    EXPECT_GE(shown.width(), QFontMetrics(g.view()->font()).horizontalAdvance(balance));
    EXPECT_LT(g.colWidth(2), 260);

    // Leaves the heading and two lines, few enough for the scroll bar to go.
    g.setRows(3);
    settle();
    EXPECT_FALSE(g.view()->verticalScrollBar()->isVisible());
    EXPECT_EQ(g.colWidth(2), 260);
}
