/*
 * Asks tradesWithoutBrokerage for the trades of one exchange between two dates and shows them as
 * text in a grid. The constructor sets both dates to today and selects the session's exchange.
 * Each Show sizes the grid anew from the headings and rows it gets, then writes the cells one
 * column to the right of their place in the data.
 */
#include "WithoutBrok.h"

#include "RangeBar.h"
#include "commodity/trades/TradeChecks.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace velto::commodity {

WithoutBrok::WithoutBrok(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("WithoutBrok"));
    setWindowTitle(QStringLiteral("Trades Without Brokerage"));
    Combo1 = new QComboBox(this);
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP2 = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit* date : {DTP1, DTP2})
        date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    Command1 = ui::button(QStringLiteral("&Show"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setRows(10);
    Grid1->setCols(7);
    layOutRange(this, Combo1, DTP1, DTP2, QStringLiteral("To"), Command1, Command2, Grid1);
    connect(Command1, &QPushButton::clicked, this, &WithoutBrok::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    onLostFocus(DTP1, [this] { DTP1_LostFocus(); });
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
    });
}

// Overwrites whatever "To" held, so a range of several days needs its end date entered after the
// start date has been left.
void WithoutBrok::DTP1_LostFocus() { DTP2->setDate(DTP1->date()); }

void WithoutBrok::Command1_Click() {
    ui::guard([this] {
        const QList<QStringList> rows =
            tradesWithoutBrokerage(session_, Combo1->currentText(), DTP1->date(), DTP2->date());
        const QStringList headings = withoutBrokerageHeadings();
        // The grid's first column stays hidden, as its fixed column did.
        Grid1->setCols(int(headings.size()) + 1);
        // One row more than the data for the headings; with no trades only the headings remain.
        Grid1->setRows(int(rows.size()) + 1);
        Grid1->setColWidth(0, 0);
        for (int col = 0; col < headings.size(); ++col)
            Grid1->setText(0, col + 1, headings[col]);
        for (int row = 0; row < rows.size(); ++row)
            for (int col = 0; col < rows[row].size(); ++col)
                Grid1->setText(row + 1, col + 1, rows[row][col]);
        // Indexed by data column, one less than the grid column: widths[2], 133, goes to grid
        // column 3. The loop passes over entry 1, so grid column 2 keeps the width it had.
        const int widths[] = {80, 0, 133, 200, 33};  // "Date", -, "Name", "Contract Name", "Qty"
        for (int col : {0, 2, 3, 4})
            Grid1->setColWidth(col + 1, widths[col]);
    });
}

}  // namespace velto::commodity
