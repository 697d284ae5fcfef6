/*
 * Loads a whole table into the upper grid when the dialog is built, and has one button that
 * changes only what the two grids display.
 */
#include "map.h"

#include "common/screens/FillGridFromRs.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"
#include "schema/Tables.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::accounts {

map::map(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("map"));
    setWindowTitle(QStringLiteral("about"));
    Grid1 = new grid::Grid(this);
    DataGrid1 = new grid::Grid(this);
    DataGrid1->setRows(2);
    DataGrid1->setCols(2);
    // The grid needs its two rows and two columns before cell (1, 1) can be made current;
    // Command1_Click writes to whichever cell is current.
    DataGrid1->setCurrent(1, 1);
    Command1 = ui::button(QStringLiteral("Command1"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1, 2);
    layout->addWidget(DataGrid1, 1);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &map::Command1_Click);
    resize(720, 480);
    ui::guard([this] { Form_Load(); });
}

// The voucher table of the session's ledger owner, where older versions read
// whichever VOUFILE the database account happened to see first.
void map::Form_Load() {
    // Leaves just the heading row before the fill, so a repeated call starts from an empty grid.
    Grid1->setRows(1);
    // The table name is put into the text because SQL parameters can stand for values, not for
    // names.
    db::Query rs = session_.db().query(QStringLiteral("SELECT * FROM %1").arg(session_.table(tables::VOUFILE)));
    FillGridFromRs(rs, *Grid1);
}

void map::Command1_Click() {
    Grid1->setRows(Grid1->rows() + 1);
    DataGrid1->setText(DataGrid1->row(), DataGrid1->col(), QStringLiteral("JEQ"));
}

}  // namespace velto::accounts
