/*
 * Edits the expense schedule of clients on a grid and, in the lower part, opens a new date range
 * for one client. Leaving the client code or pressing Show All fills the grid, leaveCell()
 * completes rows as the user types, and gridRows() turns the whole grid back into records for
 * saving. A hidden column carries each stored row's id, which is how a save tells stored rows from
 * new ones. Clicking a grid row picks the client for the lower part.
 */
#include "Exp_Sch.h"

#include "billing/expenses/ExpenseMaster.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace velto::billing {

using expenses::ScheduleRow;

namespace {

// One heading for each value of Column, in the same order. The last is blank because it stands
// over the hidden row id.
const QStringList kHeadings = {"Clientcd", "Expense Type", "Exp No", "Date From", "Date To", "Amount", "Exp S.Tax", ""};

}  // namespace

Exp_Sch::Exp_Sch(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Exp_Sch"));
    setWindowTitle(QStringLiteral("Expense Schedule"));
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Text2 = ui::textBox(this, 40);
    Text2->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("..."), this);
    Command2 = ui::button(QStringLiteral("Save/Update"), this);
    Command8 = ui::button(QStringLiteral("Delete"), this);
    Command5 = ui::button(QStringLiteral("Exit"), this);
    Command6 = ui::button(QStringLiteral("Show All"), this);
    Grid1 = new grid::Grid(this);
    // Eight headings and the leading column 0, which holds the deletion mark, give nine columns.
    Grid1->setCols(int(kHeadings.size()) + 1);
    for (int c = 0; c < kHeadings.size(); ++c)
        Grid1->setText(0, c + 1, kHeadings[c]);
    // The id must stay in the grid, since gridRows() reads it back from there, but it is not for
    // the user to edit.
    Grid1->setColHidden(RowColumn, true);
    Grid1->setRows(20);
    Text3 = ui::textBox(this, 10);
    Combo5 = new QComboBox(this);
    Text9 = ui::textBox(this, 10);
    Text8 = ui::textBox(this, 10);
    // Whether Text9 is enabled also carries meaning: Command3_Click() sends its date only when
    // Command7_Click() has enabled it.
    Text9->setEnabled(false);
    Text8->setEnabled(false);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    Command7 = ui::button(QStringLiteral("New Slab"), this);
    Command3 = ui::button(QStringLiteral("Save/Update"), this);
    Command4 = ui::button(QStringLiteral("Exit"), this);

    onLostFocus(Text1, [this] { ui::guard([this] { Text1_LostFocus(); }); });
    onLostFocus(Text9, [this] { CheckDateBox(Text9); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        ui::guard([this] {
            clienthelp help(session_, this);
            ui::runModal(help);
            // Setting the text does not run the lost-focus handler, so the name is filled in here
            // as well.
            Text1->setText(help.v_client);
            Text2->setText(GetPartyName(session_, help.v_client));
        });
    });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { Command2_Click(); }); });
    // Left without ui::guard, as the handler touches only the grid and calls no storage.
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { showdata(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { ui::guard([this] { Command7_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard([this] { Command3_Click(); }); });
    for (QPushButton* exit : {Command5, Command4})
        connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &grid::Grid::leaveCell, this,
            [this](int row, int col, int, int, bool&) { ui::guard([this, row, col] { leaveCell(row, col); }); });
    // A click in any column chooses the row's client for the lower part and lists that client's
    // ranges.
    connect(Grid1, &grid::Grid::cellClicked, this, [this](int row, int) {
        Text3->setText(Grid1->text(row, ClientColumn));
        ui::guard([this] { showdata_1(); });
    });

    auto* top = new QHBoxLayout;
    top->addWidget(Text1);
    top->addWidget(Command1);
    top->addWidget(Text2, 1);
    for (QPushButton* b : {Command2, Command8, Command5, Command6})
        top->addWidget(b);
    auto* range = new QFormLayout;
    range->addRow(QStringLiteral("Client Code"), Text3);
    range->addRow(QStringLiteral("Date Range"), Combo5);
    auto* slab = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Command7, Text9, Text8})
        slab->addWidget(w);
    range->addRow(QString(), slab);
    range->addRow(QStringLiteral("Brok. Type"), Combo1);
    auto* rangeButtons = new QHBoxLayout;
    rangeButtons->addWidget(Command3);
    rangeButtons->addWidget(Command4);
    range->addRow(QString(), rangeButtons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    layout->addLayout(range);
    // A starting entry in first-day-last-day form; showdata_1() replaces it with the client's own
    // ranges.
    Combo5->addItem(QStringLiteral("01-01-2000-31-12-2050"));
    ui::guard([this] { typeLists(); });
}

// The type column offers the expNo values of the master. They are read afresh on each call, so
// types added on the master screen turn up after the next showdata().
void Exp_Sch::typeLists() {
    QStringList types;
    for (const expenses::ExpenseType& t : expenses::expenseTypes(session_))
        types << t.expNo;
    Grid1->setColKind(TypeColumn, grid::CellKind::List, types, true);
}

void Exp_Sch::inform(const QString& title, const QString& text) {
    ui::dialogs().message({title, text, ui::Icon::Information}, this);
}

// Rebuilds the grid from storage, so unsaved edits and deletion marks are lost. shownType_ is
// rebuilt along with it, because its keys are grid rows and old entries would describe other
// records.
void Exp_Sch::showdata() {
    QList<QStringList> cells;
    shownType_.clear();
    const QList<ScheduleRow> stored = expenses::scheduleRows(session_, Text1->text());
    for (const ScheduleRow& r : stored) {
        // The key is the grid row the record will get: for the third record, cells holds 2
        // entries, so the key is 3, with the headings in row 0.
        shownType_.insert(int(cells.size()) + 1, r.expType);
        // A record without an id gets an empty cell, which gridRows() reads back as no id.
        cells << QStringList{r.client, r.expType, r.expNo,    r.dateFrom,
                             r.dateTo, r.charges, r.staxFlag, r.rowId ? QString::number(*r.rowId) : QString()};
    }
    Grid1->setRows(1);
    Grid1->appendRows(cells);
    // Leaves ten blank rows for new entries: 3 records and the headings make 4 rows, extended to
    // 14.
    Grid1->setRows(Grid1->rows() + 10);
    typeLists();
}

void Exp_Sch::showdata_1() {
    Combo5->clear();
    Combo5->addItems(expenses::scheduleRanges(session_, Text3->text()));
    // Selects the last range returned. With no ranges the index is -1, and the combo's text is
    // empty.
    Combo5->setCurrentIndex(Combo5->count() - 1);
}

// A blank code is let through so the user can move on. An unknown one brings the focus back and
// leaves the grid and the name as they were.
void Exp_Sch::Text1_LostFocus() {
    const QString code = Text1->text().trimmed();
    if (code.isEmpty())
        return;
    if (!PartyExists(session_, code)) {
        inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"));
        Text1->setFocus();
        return;
    }
    Text2->setText(GetPartyName(session_, code));
    showdata();
}

// Does two jobs as the cursor moves on: it adds a row when the entries near the end of the grid,
// and it fills in the master's defaults after a change of type.
void Exp_Sch::leaveCell(int row, int col) {
    // Keeps blank rows below the entries. With 14 rows, numbered 0 to 13, leaving a filled client
    // cell in row 12 adds a fifteenth.
    if (col == ClientColumn && row == Grid1->rows() - 2 && !Grid1->text(row, col).isEmpty())
        Grid1->setRows(Grid1->rows() + 1);
    if (col != TypeColumn)
        return;
    const QString type = Grid1->text(row, TypeColumn);
    // A row with no entry yields an empty string, so passing a blank type in a new row also stops
    // here.
    if (shownType_.value(row) == type)
        return;  // the cursor passed a type that did not change
    // Noted before the look-up, so an unknown type is not looked up again each time the cursor
    // leaves the cell.
    shownType_.insert(row, type);
    if (type.isEmpty()) {
        // Clears columns 3 to 7, from number to flag. The client and the hidden id stay, so a
        // stored row is still the same record.
        for (int c = NumberColumn; c <= FlagColumn; ++c)
            Grid1->setText(row, c, QString());
        return;
    }
    const std::optional<ScheduleRow> defaults = expenses::typeDefaults(session_, type);
    if (!defaults) {
        // An unknown type loses only its number; the dates, amount and flag stay as they were.
        Grid1->setText(row, NumberColumn, QString());
        return;
    }
    // Overwrites whatever was typed in these five cells, but touches neither the client nor the
    // id.
    Grid1->setText(row, NumberColumn, defaults->expNo);
    Grid1->setText(row, FromColumn, defaults->dateFrom);
    Grid1->setText(row, ToColumn, defaults->dateTo);
    Grid1->setText(row, AmountColumn, defaults->charges);
    Grid1->setText(row, FlagColumn, defaults->staxFlag);
}

// Returns one record for each row below the headings, blank rows and rows marked for deletion
// included. Telling them apart is left to saveSchedule().
QList<ScheduleRow> Exp_Sch::gridRows() const {
    QList<ScheduleRow> rows;
    for (int r = 1; r < Grid1->rows(); ++r) {
        bool stored = false;
        // An empty id cell fails to convert, which leaves stored false and gives the record no id.
        // The flag is used instead of the number because a failed conversion also yields 0.
        const qint64 id = Grid1->text(r, RowColumn).toLongLong(&stored);
        rows.append({Grid1->text(r, 0) == QLatin1String("X"), Grid1->text(r, ClientColumn).trimmed(),
                     Grid1->text(r, TypeColumn), Grid1->text(r, NumberColumn), Grid1->text(r, FromColumn),
                     Grid1->text(r, ToColumn), Grid1->text(r, AmountColumn), Grid1->text(r, FlagColumn),
                     stored ? std::optional<qint64>(id) : std::nullopt});
    }
    return rows;
}

// A std::invalid_argument becomes a warning and the grid stays as typed, so the user can correct
// it and save again.
void Exp_Sch::Command2_Click() {
    try {
        expenses::saveSchedule(session_, gridRows());
    } catch (const std::invalid_argument& e) {
        ui::dialogs().message({ui::applicationTitle(), QString::fromUtf8(e.what()), ui::Icon::Warning}, this);
        return;
    }
    inform(QStringLiteral("Message"), QStringLiteral("Successfully Inserted"));
}

// A row without an id exists only on the grid and is removed at once. A stored row just gets an X
// in column 0, which gridRows() passes on at the next save, so reloading before then drops the
// mark.
void Exp_Sch::Command8_Click() {
    const int row = Grid1->row();
    if (row < 1)
        return;
    if (Grid1->text(row, RowColumn).isEmpty()) {
        Grid1->removeRows(row);
        return;
    }
    Grid1->setText(row, 0, QStringLiteral("X"));
}

// A new range may start only from the client's latest one. The dates offered are the server's
// today and the fixed schedule end; only the first day can be edited.
void Exp_Sch::Command7_Click() {
    if (!expenses::isLatestRange(session_, Text3->text(), Combo5->currentText())) {
        inform(QStringLiteral("Error"), QStringLiteral("Latest Date Range Must Be Selected"));
        return;
    }
    Text9->setEnabled(true);
    Text9->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
    Text8->setText(expenses::kScheduleEnd.toString(QStringLiteral("dd-MM-yyyy")));
}

void Exp_Sch::Command3_Click() {
    // An empty date tells openRange() that no new first day was given. The last day in Text8 is
    // for display and is not passed. A non-empty result is the reason for refusal.
    const QString refused = expenses::openRange(session_, Text3->text(), Combo5->currentText(),
                                                Text9->isEnabled() ? Text9->text() : QString(), Combo1->currentText());
    if (!refused.isEmpty()) {
        inform(QStringLiteral("Validate"), refused);
        return;
    }
    inform(QStringLiteral("Message"), QStringLiteral("Successfully update"));
}

}  // namespace velto::billing
