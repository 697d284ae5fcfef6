/*
 * Lists two kinds of posting gap in one dialog, each with its own grid and its own Show button. A
 * Show handler reads its date boxes through dayOf, asks MissingPostings for the results, turns
 * each into a row of strings and hands the rows to fill, which rebuilds the grid. The two halves
 * share the session and the helpers above the class, but no results. The constructor presets the
 * dates and leaves both grids empty until a Show is pressed.
 */
#include "Postingcheck.h"

#include "billing/MissingPostings.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// Counts the heading row, so 24 results fit before the grid has to grow.
constexpr int kShownRows = 25;

// Headings go to row 0 from column 1 on, which is why the grid gets one column more than there are
// headings. fill uses the same offset, so a row's cells must come in the order of the headings.
grid::Grid* listGrid(const QStringList& headings, int rows, QWidget* parent) {
    auto* g = new grid::Grid(parent);
    g->setCols(static_cast<int>(headings.size()) + 1);
    g->setRows(rows);
    for (int col = 1; col <= headings.size(); ++col)
        g->setText(0, col, headings[col - 1]);
    g->setReadOnly(grid::Range::all(), true);
    return g;
}

// Emptied to its headings and 25 rows, then one row per result from row 1,
// a row added whenever the next would not fit: past 24 results one empty
// row stays at the end.
void fill(grid::Grid& g, const QList<QStringList>& rows) {
    // The old rows go first; setting the row count alone would leave earlier results standing
    // below a shorter new list.
    g.removeRows(1, g.rows() - 1);
    g.setRows(kShownRows);
    int row = 1;
    for (const QStringList& cells : rows) {
        // Rows count from 0, so 25 rows end at row 24. The 25th result arrives with row at 25,
        // equal to rows(), and the grid grows to 26 before the cell is written.
        if (g.rows() == row)
            g.setRows(row + 1);
        for (int col = 0; col < cells.size(); ++col)
            g.setText(row, col + 1, cells[col]);
        ++row;
    }
    // Set again at the end, so that the range is applied with the rows just added in place.
    g.setReadOnly(grid::Range::all(), true);
}

// An invalid date gives an empty string, so it shows as a blank cell or box.
QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// The day a date box names; none for empty or unreadable text, which finds nothing.
QDate dayOf(const QLineEdit* box) { return readDateText(box->text()); }

}  // namespace

Postingcheck::Postingcheck(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Postingcheck"));
    setWindowTitle(QStringLiteral("Missing Posting"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("Show"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = listGrid({"Trade Date", "Code", "Exchange", "Bill Type"}, 20, this);
    for (int col = 1; col <= 4; ++col)
        Grid1->setColWidth(col, 11 * fontMetrics().averageCharWidth());
    Grid2 = listGrid({"Exch", "Code", "Sec.", "BF Qty", "Qty.", "Diff Qty."}, 20, this);

    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu(QStringLiteral("&Options"));
    mnuShow = options->addAction(QStringLiteral("Show"));
    mnuShow->setShortcut(Qt::Key_F8);
    // No shortcut is needed here: a QDialog already rejects itself on Esc.
    mnuExit = options->addAction(QStringLiteral("Exit"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    auto* first = new QGridLayout;
    first->addWidget(new QLabel(QStringLiteral("Missing Posting Check"), this), 0, 0, 1, 4);
    first->addWidget(new QLabel(QStringLiteral("Date From"), this), 1, 0);
    first->addWidget(Text1, 1, 1);
    first->addWidget(new QLabel(QStringLiteral("Date To"), this), 1, 2);
    first->addWidget(Text2, 1, 3);
    first->addWidget(Command1, 1, 4);
    layout->addLayout(first);
    layout->addWidget(Grid1);
    auto* second = new QGridLayout;
    second->addWidget(new QLabel(QStringLiteral("Position Vs BF Qty"), this), 0, 0, 1, 2);
    second->addWidget(new QLabel(QStringLiteral("As on Vs Same Day"), this), 1, 0);
    second->addWidget(Text3, 1, 1);
    second->addWidget(Command3, 1, 2);
    layout->addLayout(second);
    layout->addWidget(Grid2);
    layout->addWidget(Command2, 0, Qt::AlignRight);
    resize(ui::twips(9000), ui::twips(8400));

    // The lambdas take the pointer by value, because the loop variable is gone by the time a box
    // loses focus.
    for (QLineEdit* box : {Text1, Text2, Text3})
        onLostFocus(box, [box] { CheckDateBox(box); });
    for (QLineEdit* box : {Text1, Text2})
        onGotFocus(box, [box] { SelectAllText(box); });
    connect(Command1, &QPushButton::clicked, this, &Postingcheck::Command1_Click);
    connect(mnuShow, &QAction::triggered, this, &Postingcheck::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Postingcheck::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Postingcheck::Command2_Click);
    connect(mnuExit, &QAction::triggered, this, &Postingcheck::Command2_Click);

    // The range starts as the session's financial year; the single day below comes from this
    // machine's clock.
    Text1->setText(dmy(session.vars.finYrFrom));
    Text2->setText(dmy(session.vars.finYrTo));
    Text3->setText(dmy(QDate::currentDate()));
}

// The rows are collected in full before the grid is touched, so a query that throws leaves the
// previous list on screen.
void Postingcheck::Command1_Click() {
    ui::guard([this] {
        QList<QStringList> rows;
        for (const MissingPostings::Unposted& u : MissingPostings::unposted(session_, dayOf(Text1), dayOf(Text2)))
            rows << QStringList{dmy(u.tradeDate), u.client, u.exchange, u.kind};
        fill(*Grid1, rows);
    });
}

// Quantities are written without decimals, so 150.0 shows as 150. The cells follow Grid2's
// headings, with the contract under "Sec.".
void Postingcheck::Command3_Click() {
    ui::guard([this] {
        QList<QStringList> rows;
        for (const MissingPostings::BfMismatch& m : MissingPostings::bfMismatches(session_, dayOf(Text3)))
            rows << QStringList{m.exchange,
                                m.client,
                                m.contract,
                                QString::number(m.bfQty, 'f', 0),
                                QString::number(m.qty, 'f', 0),
                                QString::number(m.diffQty(), 'f', 0)};
        fill(*Grid2, rows);
    });
}

void Postingcheck::Command2_Click() { reject(); }

}  // namespace velto::billing
