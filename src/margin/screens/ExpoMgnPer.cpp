/*
 * Shows exposure margin rows in an editable grid and writes the whole grid back in one save.
 * ShowList fills the grid from exposureMargins, and the hidden identity column tells Save_Click
 * which rows are already stored. Deleting a stored row only notes its identity in deletions_;
 * nothing is written until Save_Click passes the rows and the deletions to saveExposureMargins
 * together.
 */
#include "ExpoMgnPer.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/risk/ExposureMargins.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// The least number of rows under the heading, so a short list still leaves blank rows to type in.
constexpr int kShownRows = 10;

}  // namespace

// The grid's columns and the signal connections are set up before the closing ShowList, which
// writes into those columns.
ExpoMgnPer::ExpoMgnPer(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ExpoMgnPer"));
    setWindowTitle(QStringLiteral("Exposure Margin Percentage  Entry/Edit"));
    Text1 = new QLineEdit(this);
    UpperCaseBox(Text1);
    EnterMovesOn(Text1);
    Grid1 = new grid::Grid(this);
    // TypeColumn is the last of the enum at 5, so this makes 6 columns, 0 to 5. A column added
    // after it in the enum must take its place here.
    Grid1->setCols(TypeColumn + 1);
    Grid1->setColWidth(0, 0);
    // The identity stays out of the user's sight but is still read back as text by DeleteRow_Click
    // and Save_Click.
    Grid1->setColHidden(IdColumn, true);
    Grid1->setColMaxLength(InstrumentColumn, 12);
    Grid1->setColKind(LotSizeColumn, grid::CellKind::Number);
    Grid1->setColKind(PercentColumn, grid::CellKind::Number);
    Grid1->setColKind(TypeColumn, grid::CellKind::List, {QStringLiteral("FUTCUR"), QStringLiteral("OPTCUR")});
    CmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    CmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    CmdAdd = ui::button(QStringLiteral("Add Row"), this);
    CmdDelete = ui::button(QStringLiteral("Delete Row"), this);
    // The list is fetched again at each change of the text, not just when Enter is pressed.
    connect(Text1, &QLineEdit::textChanged, this, [this] { ui::guard([this] { ShowList(); }); });
    connect(CmdSave, &QPushButton::clicked, this, &ExpoMgnPer::Save_Click);
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::close);
    connect(CmdAdd, &QPushButton::clicked, this, &ExpoMgnPer::AddRow_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &ExpoMgnPer::DeleteRow_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Symbol"), this));
    top->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {CmdAdd, CmdDelete, CmdSave, CmdExit})
        buttons->addWidget(button);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Save"), this, &ExpoMgnPer::Save_Click)->setShortcut(Qt::Key_F9);
    // Exit needs no shortcut here, since QDialog itself closes on Esc.
    options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    resize(560, 420);
    ui::guard([this] { ShowList(); });
}

void ExpoMgnPer::ShowList() {
    const QList<ExposureMarginRow> rows = exposureMargins(session_, Text1->text());
    // Cutting the grid down to its heading row first drops the old rows, so a shorter list is not
    // followed by leftovers of a longer one.
    Grid1->setRows(1);
    // The extra 1 is the heading row: 3 stored rows give max(10, 3) + 1 = 11 grid rows, and 14
    // give 15.
    Grid1->setRows(std::max<int>(kShownRows, static_cast<int>(rows.size())) + 1);
    const std::pair<Column, const char*> headings[] = {{InstrumentColumn, "Instrument"},
                                                       {LotSizeColumn, "Lotsize"},
                                                       {PercentColumn, "MTM(%)"},
                                                       {TypeColumn, "INST TYPE"}};
    for (const auto& [column, heading] : headings)
        Grid1->setText(0, column, QLatin1String(heading));
    for (int i = 0; i < rows.size(); ++i) {
        const ExposureMarginRow& row = rows[i];
        Grid1->setText(i + 1, InstrumentColumn, row.instrument);
        Grid1->setText(i + 1, LotSizeColumn, row.lotSize);
        Grid1->setText(i + 1, PercentColumn, row.percent);
        // A row without an identity gets blank text, which later fails to read as a number and so
        // marks the row as new.
        Grid1->setText(i + 1, IdColumn, row.id ? QString::number(*row.id) : QString());
        Grid1->setText(i + 1, TypeColumn, row.type);
    }
}

void ExpoMgnPer::AddRow_Click() {
    Grid1->setRows(Grid1->rows() + 1);
    Grid1->setCurrent(Grid1->rows() - 1, InstrumentColumn);
}

void ExpoMgnPer::DeleteRow_Click() {
    const int row = Grid1->row();
    // Row 0 is the heading and must not be removed.
    if (row < 1)
        return;
    bool stored = false;
    // The identity is read before the row goes, because afterwards the same index would mean
    // another row. A row added by hand has none and simply leaves the grid.
    const qint64 id = Grid1->text(row, IdColumn).toLongLong(&stored);
    if (stored)
        deletions_ << id;
    Grid1->removeRows(row);
}

void ExpoMgnPer::Save_Click() {
    ui::guard([this] {
        QList<ExposureMarginRow> rows;
        // Blank filler rows are collected as well, so saveExposureMargins receives them among the
        // rows without an identity.
        for (int row = 1; row < Grid1->rows(); ++row) {
            bool stored = false;
            const qint64 id = Grid1->text(row, IdColumn).toLongLong(&stored);
            rows.push_back({stored ? std::optional<qint64>(id) : std::nullopt, Grid1->text(row, InstrumentColumn),
                            Grid1->text(row, LotSizeColumn), Grid1->text(row, PercentColumn),
                            Grid1->text(row, TypeColumn)});
        }
        const RunResult result = saveExposureMargins(session_, rows, deletions_);
        // After a failed save the grid and deletions_ stay as they are, so the next attempt sends
        // the same deletions again.
        if (!result.failed()) {
            deletions_.clear();
            // Saved rows carry their identities from now on, so a second
            // save changes them instead of inserting them again.
            ShowList();
        }
        ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::margin
