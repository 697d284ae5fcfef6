/*
 * Edits the series of one voucher type in a grid and saves the grid as a whole. Choosing a type
 * reloads the grid through loadSeries(), and edits and deletions then stay in the grid until
 * Command1_Click() hands all its rows to saveSeries(). Row 0 holds the headings throughout, so the
 * loops and checks on data start at row 1.
 */
#include "Series_Mst.h"

#include "accounts/VoucherSeries.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {
constexpr int kBlankRows = 19;
}

Series_Mst::Series_Mst(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("Series_Mst"));
    setWindowTitle(QStringLiteral("Series Master"));
    Combo1 = new QComboBox(this);
    Combo1->addItems(seriesTypes());
    Grid1 = new grid::Grid(this);
    Grid1->setCols(3);
    Grid1->setText(0, 1, QStringLiteral("VOU_Series"));
    Grid1->setText(0, 2, QStringLiteral("Monthly(Y/N)"));
    Grid1->setColWidth(1, 100);
    Grid1->setColMaxLength(2, 1);
    Command1 = ui::button(QStringLiteral("Save(F9)"), this);
    Command2 = ui::button(QStringLiteral("Delete"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Combo1, &QComboBox::activated, this, &Series_Mst::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Series_Mst::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Series_Mst::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Series_Mst::Command3_Click);
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { Command1_Click(); });
    ui::exitOnEscape(*this, [this] { Command3_Click(); });
    // The handler changes the typed character through its reference, so a typed "y" arrives as
    // "Y".
    connect(Grid1, &grid::Grid::keyPress, this, [](QChar& c) { c = c.toUpper(); });
    connect(Grid1, &grid::Grid::leaveCell, this, [this](int row, int col, int, int, bool&) { leaveCell(row, col); });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Voucher type "), this));
    top->addWidget(Combo1);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);

    // Setting the text from code does not emit activated, so the first load has to be called by
    // hand.
    Combo1->setCurrentText(QStringLiteral("JV"));
    ui::guard([this] { Combo1_Click(); });
}

// Shrinking to the heading row first drops the old texts; growing again then gives blank rows,
// where growing alone would keep the last type's series.
void Series_Mst::emptyGrid() {
    Grid1->setRows(1);
    Grid1->setRows(kBlankRows + 1);
}

void Series_Mst::Combo1_Click() {
    ui::guard([this] {
        emptyGrid();
        int row = 1;
        for (const VoucherSeriesRow& series : loadSeries(session_, Combo1->currentText())) {
            // The grid starts with 20 rows, so 18 series fill rows 1 to 18 and leave row 19 blank.
            // A 19th series finds row equal to 19, the grid grows to 21 rows, and row 20 is the
            // blank one.
            if (row == Grid1->rows() - 1)  // a blank row always follows the list
                Grid1->setRows(Grid1->rows() + 1);
            Grid1->setText(row, 1, series.series);
            Grid1->setText(row, 2, series.monthly);
            ++row;
        }
    });
}

void Series_Mst::leaveCell(int row, int col) {
    // A new series starts monthly; one whose flag was set keeps it.
    if (col == 1 && row >= 1 && !Grid1->text(row, 1).isEmpty() && Grid1->text(row, 2).isEmpty())
        Grid1->setText(row, 2, QStringLiteral("Y"));
}

void Series_Mst::Command1_Click() {
    ui::guard([this] {
        QList<VoucherSeriesRow> rows;
        // Blank rows are passed on as well; saveSeries() receives the grid as it stands.
        for (int row = 1; row < Grid1->rows(); ++row)
            rows.append({Grid1->text(row, 1), Grid1->text(row, 2)});
        // A refusal carries its own message. The grid is not reloaded, so the user can correct the
        // rows and save again.
        if (const auto refusal = saveSeries(session_, Combo1->currentText(), rows)) {
            ui::dialogs().message(*refusal, this);
            return;
        }
        ui::dialogs().message(ui::Message{QStringLiteral("Message"), QStringLiteral("VOU_Series Saved Successfully"),
                                          ui::Icon::Information},
                              this);
    });
}

void Series_Mst::Command2_Click() {
    // The heading row cannot be removed, and neither can the last data row, so there is always a
    // row to type in.
    if (Grid1->row() >= 1 && Grid1->rows() > 2)
        Grid1->removeRows(Grid1->row());
}

void Series_Mst::Command3_Click() { close(); }

}  // namespace velto::accounts
