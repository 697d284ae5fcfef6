/*
 * Shows a fixed net position selection as a formatted grid and saves that grid as a workbook. The
 * constructor builds the controls but leaves the grid unfilled; Command5_Click computes the model
 * from the selection and paint() transfers it cell by cell. Command8_Click exports what the grid
 * holds at that moment and computes nothing again. The selection is const, so showing again picks
 * up changed data but never changed choices.
 */
#include "Comb_Netpos.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "reports/netposition/NetPositionGrid.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::reports {

using namespace netposition;

namespace {

// The grid's own heading row stays hidden: the title rows are the first
// rows of the body, so that they can be merged across the columns.
void paint(grid::Grid& g, const NetPositionGrid& model) {
    // Drawing is held back until the last line of the function, so the grid isn't redrawn for each
    // cell.
    g.setRedraw(false);
    g.view()->clearSpans();
    // Cutting the grid down to its heading row discards the old body. This matters because put()
    // skips empty cells, which would otherwise keep the text of the previous run.
    g.setRows(1);
    g.setCols(model.cols());
    g.setRows(model.rows() + 1);
    g.setRowHeight(0, 0);
    // The extra row is the hidden heading in grid row 0, which is also why model row r is written
    // to grid row r + 1.
    g.setFixedRows(NetPositionGrid::kTitleRows + 1);
    g.setReadOnly(grid::Range::all(), true);
    for (int c = 0; c < model.cols(); ++c) {
        if (model.widths[c] != NetPositionGrid::kDefaultWidth)
            g.setColWidth(c, model.widths[c]);
        const bool number = format::isNumberFormat(model.formats[c]);
        g.setColKind(c, number ? grid::CellKind::Number : grid::CellKind::Text);
        g.setColFormat(c, model.formats[c]);
        // A rightAlignedFrom of 0 means that no column is aligned this way.
        if (c >= model.rightAlignedFrom && model.rightAlignedFrom > 0)
            g.setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Columns are shown again before the merges are laid, because the merge loop asks which ones
    // are hidden.
    if (model.fitToContent)
        for (int c = 1; c < model.cols(); ++c)
            g.setColHidden(c, false);
    const auto put = [&](int r, int c, const GridCell& cell) {
        if (!cell.text.isEmpty())
            g.setText(r + 1, c, cell.text);
        if (cell.bold)
            g.setBold(grid::Range::cell(r + 1, c), true);
        if (cell.blue)
            g.setForeColor(grid::Range::cell(r + 1, c), QColor(0, 0, 255));
    };
    for (int r = 0; r < model.rows(); ++r)
        for (int c = 1; c < model.cols(); ++c)
            put(r, c, model.cells[r][c]);
    // A merged row that begins in a hidden column begins at its first shown
    // one, so that the screen and the saved sheet both show its text.
    for (const GridMerge& m : model.merges) {
        // With a merge over columns 1 to 5 and columns 1 and 2 hidden, first becomes 3: the text
        // moves from column 1 to column 3 and the merge covers 3 to 5. The search stops at col2,
        // so the range never becomes empty.
        int first = m.col1;
        while (first < m.col2 && g.colHidden(first))
            ++first;
        if (first != m.col1) {
            put(m.row, first, model.cells[m.row][m.col1]);
            g.setText(m.row + 1, m.col1, QString());
        }
        g.merge({m.row + 1, first, m.row + 1, m.col2});
        g.setAlignment(grid::Range::cell(m.row + 1, first), Qt::AlignCenter);
    }
    // Fitting has to wait until the texts and their bold type are in place, since the width
    // depends on them.
    if (model.fitToContent)
        for (int c = 1; c < model.cols(); ++c)
            g.autoFit(c);
    g.setRedraw(true);
}

}  // namespace

Comb_Netpos::Comb_Netpos(Session& session, NetPositionSelection selection, QWidget* parent)
    : QDialog(parent), session_(session), selection_(std::move(selection)) {
    setObjectName(QStringLiteral("Comb_Netpos"));
    setWindowTitle(QStringLiteral("Net Position"));
    Grid1 = new grid::Grid(this);
    Command5 = ui::button(QStringLiteral("Show(F8)"), this);
    Command8 = ui::button(QStringLiteral("E&xport "), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Grid1, 1);
    page->addLayout(ui::inRow({Command5, Command8, Command4}));
    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard([this] { Command5_Click(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { ui::guard([this] { Command8_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

void Comb_Netpos::Command5_Click() {
    ui::BusyPointer busy;
    paint(*Grid1, netPositionGrid(session_, selection_));
}

void Comb_Netpos::Command8_Click() {
    const QString path = Grid1->exportWorkbook(QStringLiteral("RIR_NETPOS"), selection_.dateFrom, this,
                                               QStringLiteral("Sheet1"), true, false);
    // An empty path ends the export without a message.
    if (path.isEmpty())
        return;
    ui::messageBox(QStringLiteral("Message"),
                   QStringLiteral("File Successfully Exported : ") + QDir::toNativeSeparators(path),
                   ui::Icon::Information, ui::Buttons::Ok, this);
}

}  // namespace velto::reports
