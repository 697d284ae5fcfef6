/*
 * Lists the daily tasks of one exchange over a range of days in a read-only grid. Form_Load offers
 * the exchanges and sets both dates to the server's day; Show runs the query for the chosen
 * exchange and dates and refills the grid. Nothing is queried until Show is pressed.
 */
#include "dlytask.h"

#include "batch/DailyTaskList.h"
#include "common/DateText.h"
#include "common/screens/FillGridFromRs.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "trades/screens/DatePicker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::batch {

namespace {
// At 1440 twips to the inch, a little over one inch.
constexpr int kDateWidth = 1500;  // twips
}  // namespace

dlytask::dlytask(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("dlytask"));
    setWindowTitle(QStringLiteral("Daily Task Check List"));
    setFont(QFont(QStringLiteral("Verdana")));
    Combo1 = new QComboBox(this);
    DTP1 = trades::datePicker(this);
    DTP2 = trades::datePicker(this);
    Grid1 = new grid::Grid(this);
    Grid1->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("&Show"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    auto* dates = new QHBoxLayout;
    dates->addWidget(DTP1);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(DTP2);
    fields->addRow(QStringLiteral("Date From"), dates);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    // Connected before Form_Load, which therefore sets both dates itself instead of relying on
    // this handler.
    onLostFocus(DTP1, [this] { DTP1_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &dlytask::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    ui::guard([this] { Form_Load(); });
}

void dlytask::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    const QDate today = GetServerDate(session_);
    DTP1->setDate(today);
    DTP2->setDate(today);
    // Column 0 is hidden from the start, so the empty grid already looks as it will when filled.
    Grid1->setColWidth(0, 0);
}

// Runs whenever the first date loses focus, changed or not, and overwrites the last date. A range
// is therefore entered first date first: with 1 to 5 chosen, passing through the first date again
// makes it 1 to 1.
void dlytask::DTP1_LostFocus() { DTP2->setDate(DTP1->date()); }

void dlytask::Command1_Click() {
    ui::guard([this] {
        // Lasts until the lambda ends, so it covers the query and the filling of the grid.
        ui::BusyPointer busy;
        db::Query rs = openDailyTasks(session_, Combo1->currentText(), DTP1->date(), DTP2->date());
        FillGridFromRs(rs, *Grid1);
        // Heading and widths are set after the fill, so they hold whatever the fill does to the
        // columns.
        Grid1->setText(0, 1, QStringLiteral("Date"));
        Grid1->setColWidth(0, 0);
        Grid1->setColWidth(1, ui::twips(kDateWidth));
    });
}

}  // namespace velto::batch
