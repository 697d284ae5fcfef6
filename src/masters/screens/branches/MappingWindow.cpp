/*
 * Shows the units mapped to the target code in Text1 and has BranchMapping store or remove them.
 * showgroup fills the grid; from then on edits live in the grid alone until Command2_Click writes
 * the listed codes. Codes are typed and checked by leaveCell, or come from lookUpUnit, which moves
 * the cursor so that the same check runs. Cursor moves that are not the user's are wrapped in
 * moving_, which makes leaveCell ignore them. A subclass supplies target() and the two pickers.
 */
#include "MappingWindow.h"

#include "common/screens/FormHelpers.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

MappingWindow::MappingWindow(Session& session, const QString& label, QWidget* parent) : BranchWindow(session, parent) {
    setWindowTitle(QStringLiteral("Mapping"));
    Label1 = new QLabel(label, this);
    Text1 = entryBox(this, 10);
    Command1 = button(QStringLiteral("..."), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(4);
    // Column 0 gets no width and no data. Row 0 holds the headings, so units start at row 1.
    Grid1->setColWidth(0, 0);
    Grid1->setColKind(TickColumn, grid::CellKind::CheckBox);
    Grid1->setColKind(CodeColumn, grid::CellKind::Button);
    Grid1->setText(0, CodeColumn, QStringLiteral("Code"));
    Grid1->setText(0, NameColumn, QStringLiteral("Branch Name"));
    Grid1->setColWidth(TickColumn, 24);
    Grid1->setColWidth(CodeColumn, 100);
    Grid1->setColWidth(NameColumn, 260);
    Grid1->setColMaxLength(CodeColumn, 10);
    Grid1->setReadOnly(grid::Range::column(NameColumn), true);
    Command7 = button(QStringLiteral("Add"), this);
    Command2 = button(QStringLiteral("&Save"), this);
    Command3 = button(QStringLiteral("Delete"), this);
    Command5 = button(QStringLiteral("&Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &MappingWindow::Command1_Click);
    connect(Command7, &QPushButton::clicked, this, &MappingWindow::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &MappingWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &MappingWindow::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &MappingWindow::close);
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    // Leaving the field reloads the list for the code now in it, which drops rows not yet saved.
    onLostFocus(Text1, [this] { showgroup(); });
    connect(Grid1, &grid::Grid::keyPress, this, [](QChar& c) { c = c.toUpper(); });
    connect(Grid1, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && Grid1->col() == CodeColumn)
            lookUpUnit(Grid1->row());
    });
    connect(Grid1, &grid::Grid::cellButtonClicked, this, [this](int row, int col) {
        if (col == CodeColumn)
            lookUpUnit(row);
    });
    connect(Grid1, &grid::Grid::leaveCell, this,
            [this](int row, int col, int, int, bool& cancel) { leaveCell(row, col, cancel); });

    top_ = new QVBoxLayout;
    auto* code = new QHBoxLayout;
    code->addWidget(Label1);
    code->addWidget(Text1);
    code->addWidget(Command1);
    code->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command7, Command2, Command3, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top_);
    layout->addLayout(code);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    resize(460, 420);
}

// Called by the subclass, not by the constructor above: showgroup calls target(), which is still
// pure virtual while the base class is being built.
void MappingWindow::start() {
    showgroup();
    Command7_Click();
    Command7->setFocus();
}

void MappingWindow::showgroup() {
    ui::guard([&] {
        // Read before the grid is touched, so that a failing query leaves the old list standing.
        const QList<MappedUnit> units = BranchMapping(session_, target()).mapped(Text1->text());
        // The previous value is put back at the end, not false, so a caller that had already set
        // moving_ keeps it set.
        const bool moving = std::exchange(moving_, true);
        Grid1->setRedraw(false);
        Grid1->setRows(1);
        for (const MappedUnit& unit : units)
            Grid1->addItem(QStringLiteral("0\t") + unit.code + QLatin1Char('\t') + unit.name, false);
        Grid1->setRedraw(true);
        moving_ = moving;
    });
}

void MappingWindow::restart() {
    Text1->clear();
    showgroup();
    Command7_Click();
}

void MappingWindow::Command7_Click() {
    // last is 0 when only the heading row exists. With three rows it is 2: an empty code in row 2
    // means there is nothing to add, otherwise setRows(4) creates row 3.
    const int last = Grid1->rows() - 1;
    if (last > 0 && Grid1->text(last, CodeColumn).isEmpty())
        return;
    const bool moving = std::exchange(moving_, true);
    Grid1->setRows(last + 2);
    Grid1->setText(last + 1, TickColumn, QStringLiteral("0"));
    Grid1->setCurrent(last + 1, CodeColumn);
    moving_ = moving;
}

void MappingWindow::leaveCell(int row, int col, bool& cancel) {
    // An empty code cell may be left without a check, which is the way out after an unknown code
    // was refused.
    if (moving_ || col != CodeColumn || row < 1 || Grid1->text(row, CodeColumn).isEmpty())
        return;
    ui::guard([&] {
        const std::optional<QString> name = BranchMapping(session_, target()).unitName(Grid1->text(row, CodeColumn));
        if (!name) {
            cancel = true;
            return;
        }
        Grid1->setText(row, NameColumn, *name);
        // A fresh row for the next code.
        if (row == Grid1->rows() - 1) {
            const bool moving = std::exchange(moving_, true);
            Grid1->setRows(row + 2);
            Grid1->setText(row + 1, TickColumn, QStringLiteral("0"));
            moving_ = moving;
        }
    });
}

void MappingWindow::lookUpUnit(int row) {
    const std::optional<MappedUnit> unit = pickUnit();
    if (!unit)
        return;
    Grid1->setText(row, CodeColumn, unit->code);
    Grid1->setText(row, NameColumn, unit->name);
    // On from the row's code cell, as Tab would: the code is checked and a fresh row follows.
    {
        // Getting onto the code cell must not check the cell being left, so moving_ covers this
        // move alone. It is restored before the move to NameColumn, because that one has to reach
        // leaveCell.
        const bool moving = std::exchange(moving_, true);
        Grid1->setCurrent(row, CodeColumn);
        moving_ = moving;
    }
    Grid1->setCurrent(row, NameColumn);
}

QStringList MappingWindow::listedUnits(bool ticked) const {
    QStringList units;
    for (int row = 1; row < Grid1->rows(); ++row) {
        const QString code = Grid1->text(row, CodeColumn);
        if (code.isEmpty())
            break;
        if (!ticked || Grid1->text(row, TickColumn) == QLatin1String("1"))
            units << code;
    }
    return units;
}

void MappingWindow::Command2_Click() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        // The whole list is passed, ticked or not; Command3_Click passes the ticked codes only.
        BranchMapping(session_, target()).save(Text1->text(), listedUnits(false));
        ui::inform(QStringLiteral("Message"), QStringLiteral("Successfully Updated"), this);
    });
}

void MappingWindow::Command3_Click() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        BranchMapping(session_, target()).clear(Text1->text(), listedUnits(true));
        ui::inform(QStringLiteral("Message"), QStringLiteral("Successfully Deleted"), this);
        // Reading the list again also drops the ticks and any rows added but not saved.
        showgroup();
    });
}

void MappingWindow::Command1_Click() {
    const std::optional<QString> code = pickTarget();
    if (!code)
        return;
    Text1->setText(*code);
    // Setting the text from code does not take the focus from the field, so the list is loaded
    // here.
    showgroup();
}

}  // namespace velto::masters
