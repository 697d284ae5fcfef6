/*
 * Runs a list-and-edit window in which the grid holds the only copy of the movements: the query's
 * rows are written into cells as text, changed there, and read back from the same cells on save or
 * delete. A hidden id column ties a line to its stored movement, and lines without an id are
 * passed over. Save and delete hand their result to one closing step, which reruns the query on
 * success and then shows the message.
 */
#include "phydemstkstatus.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// Data lines the grid keeps even when nothing is listed; the heading row comes on top of these.
constexpr int kShownRows = 10;

}  // namespace

phydemstkstatus::phydemstkstatus(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("phydemstkstatus"));
    setWindowTitle(QStringLiteral("Stock Status for Demat/Physical"));
    txtFrom = ui::textBox(this, 10);
    txtTo = ui::textBox(this, 10);
    txtClient = ui::textBox(this, 10);
    txtScrip = ui::textBox(this, 6);
    for (QLineEdit* box : {txtTo, txtClient, txtScrip}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    for (QLineEdit* box : {txtFrom, txtTo})
        onLostFocus(box, [box] { CheckDateBox(box); });
    Grid1 = new grid::Grid(this);
    // Columns count from 0 while the enum starts at TickColumn = 1, so IdColumn = 15 needs 16
    // columns. Column 0 holds nothing and gets no width.
    Grid1->setCols(IdColumn + 1);
    Grid1->setColWidth(0, 0);
    // Hidden from the user only: Save_Click() and Delete_Click() still read the id from this
    // column.
    Grid1->setColHidden(IdColumn, true);
    Grid1->setColKind(TickColumn, grid::CellKind::CheckBox);
    for (int column : {DematDebitColumn, PhysicalDebitColumn, DematCreditColumn, PhysicalCreditColumn})
        Grid1->setColKind(column, grid::CellKind::Number);
    // One heading for each Column value in enum order, with a blank for the tick. A new or moved
    // column means changing this list, the enum and the cells in showdata() together.
    const char* headings[] = {"",
                              "Client Cd",
                              "Scrip Cd",
                              "Scrip Name",
                              "Trx. Date",
                              "Demat Debit (Qty)",
                              "Phys. Debit (Qty)",
                              "Demat Credit (Qty)",
                              "Phys. Credit (Qty)",
                              "Ref. No",
                              "Mkt Type",
                              "DP Code",
                              "DP A/c No.",
                              "Purpose",
                              "RowId"};
    // The list counts from 0 and the columns from 1, hence the minus one: RefNoColumn is 10 and
    // takes headings[9], "Ref. No".
    for (int column = TickColumn; column <= IdColumn; ++column)
        Grid1->setText(0, column, QLatin1String(headings[column - 1]));
    CmdShow = ui::button(QStringLiteral("SHOW(F8)"), this);
    CmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    CmdDelete = ui::button(QStringLiteral("Delete(Ctrl+D)"), this);
    CmdRefresh = ui::button(QStringLiteral("Refresh(F2)"), this);
    CmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    // showdata() has no guard of its own, so the button and the menu entry wrap it; the other
    // handlers guard themselves.
    connect(CmdShow, &QPushButton::clicked, this, [this] { ui::guard([this] { showdata(); }); });
    connect(CmdSave, &QPushButton::clicked, this, &phydemstkstatus::Save_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &phydemstkstatus::Delete_Click);
    connect(CmdRefresh, &QPushButton::clicked, this, &phydemstkstatus::Refresh_Click);
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date From"), txtFrom);
    fields->addRow(QStringLiteral("To"), txtTo);
    fields->addRow(QStringLiteral("Client Code"), txtClient);
    fields->addRow(QStringLiteral("Scrip Code"), txtScrip);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {CmdShow, CmdSave, CmdDelete, CmdRefresh, CmdExit})
        buttons->addWidget(button);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Show"), this, [this] { ui::guard([this] { showdata(); }); })
        ->setShortcut(Qt::Key_F8);
    options->addAction(QStringLiteral("Delete"), this, &phydemstkstatus::Delete_Click)
        ->setShortcut(Qt::CTRL | Qt::Key_D);
    options->addAction(QStringLiteral("Refresh"), this, &phydemstkstatus::Refresh_Click)->setShortcut(Qt::Key_F2);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Grid1, 1);
    resize(980, 520);
    // Comes last because it writes to the boxes and the grid created above.
    Refresh_Click();
}

void phydemstkstatus::clearGrid() {
    // Cutting back to the heading row first drops the old lines, before the grid grows again to 11
    // rows.
    Grid1->setRows(1);
    Grid1->setRows(kShownRows + 1);
}

void phydemstkstatus::Refresh_Click() {
    for (QLineEdit* box : {txtClient, txtScrip})
        box->clear();
    ui::guard([this] {
        // Today is the server's date, not this machine's. It is fetched before either box is
        // written, so a failure here leaves both dates as they were.
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        txtFrom->setText(today);
        txtTo->setText(today);
    });
    clearGrid();
}

void phydemstkstatus::showdata() {
    // Read before the grid is touched, so a failing query leaves the list shown.
    const QList<StockMovement> rows = stockMovements(session_, readDateText(txtFrom->text()),
                                                     readDateText(txtTo->text()), txtClient->text(), txtScrip->text());
    clearGrid();
    // Leaves room for the heading and at least one blank line after the data, and never less than
    // the empty grid's size: 3 movements give max(10, 4) + 1 = 11 rows, 25 give max(10, 26) + 1 =
    // 27.
    Grid1->setRows(std::max<int>(kShownRows, static_cast<int>(rows.size()) + 1) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const StockMovement& m = rows[i];
        // Must follow the enum from ClientColumn to IdColumn, as the loop below pairs them by
        // position: the client is cells[0] in column 2, the id cells[13] in column 15.
        const QString cells[] = {
            m.client,         m.scrip, m.scripName,  m.date, m.dematDebit, m.physicalDebit, m.dematCredit,
            m.physicalCredit, m.refNo, m.marketType, m.dpId, m.dpAccount,  m.purpose,       QString::number(m.id)};
        for (int column = ClientColumn; column <= IdColumn; ++column)
            Grid1->setText(i + 1, column, cells[column - ClientColumn]);
    }
}

void phydemstkstatus::Save_Click() {
    ui::guard([this] {
        QList<StockMovement> rows;
        for (int row = 1; row < Grid1->rows(); ++row) {
            bool stored = false;
            // Blank filler lines have no id, so the conversion fails and they are skipped. Text
            // typed into such a line is therefore not saved: this window changes movements but
            // adds none.
            const qint64 id = Grid1->text(row, IdColumn).toLongLong(&stored);
            if (!stored)
                continue;
            // Only the id, client, scrip, date and the four quantities are read back. The other
            // columns are not copied, so an edit to a purpose or DP code does not reach the save.
            StockMovement m;
            m.id = id;
            m.client = Grid1->text(row, ClientColumn);
            m.scrip = Grid1->text(row, ScripColumn);
            m.date = Grid1->text(row, DateColumn);
            m.dematDebit = Grid1->text(row, DematDebitColumn);
            m.physicalDebit = Grid1->text(row, PhysicalDebitColumn);
            m.dematCredit = Grid1->text(row, DematCreditColumn);
            m.physicalCredit = Grid1->text(row, PhysicalCreditColumn);
            if (m.client.trimmed().isEmpty())
                Grid1->setCurrent(row, RefNoColumn);
            rows.push_back(m);
        }
        done(saveStockMovements(session_, rows));
    });
}

void phydemstkstatus::Delete_Click() {
    ui::guard([this] {
        QList<qint64> ids;
        for (int row = 1; row < Grid1->rows(); ++row) {
            bool stored = false;
            const qint64 id = Grid1->text(row, IdColumn).toLongLong(&stored);
            // A tick reads as "1". Ticking a blank line has no effect, because it has no id to
            // delete.
            if (stored && Grid1->text(row, TickColumn) == QLatin1String("1"))
                ids << id;
        }
        done(deleteStockMovements(session_, ids));
    });
}

// The change is committed before the list reloads and the message says so.
void phydemstkstatus::done(const RunResult& result) {
    // Reloading overwrites the grid with what is now stored, using the filter boxes as they stand
    // at this moment. On any other outcome the grid is left alone, so the user's edits and ticks
    // remain for another try.
    if (result.outcome == Outcome::Done)
        showdata();
    ui::dialogs().message(result.message, this);
}

}  // namespace velto::margin
