/*
 * Fills a read-only grid with the symbols and expiry dates that expiryList returns for an
 * exchange, a start date and a number from 1 to 5. The constructor builds the controls and then
 * sets their starting values from the session; no expiries are fetched until the view button is
 * pressed. Each press reads the three inputs afresh and rebuilds the rows below the heading.
 */
#include "expirylist.h"

#include "commodity/delivery/ExpiryList.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");

}  // namespace

expirylist::expirylist(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("expirylist"));
    setWindowTitle(QStringLiteral("Expiry List"));

    Combo1 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    Combo2 = new QComboBox(this);
    Combo2->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    Command1 = ui::button(QStringLiteral("&View"), this);
    Command1->setToolTip(QStringLiteral("View(Ctrl+S)"));
    Command4 = ui::button(QStringLiteral("&Exit"), this);
    Command4->setToolTip(QStringLiteral("Exit(Ctrl+E)"));
    Grid1 = new grid::Grid(this);
    Grid1->setCols(4);
    Grid1->setRows(1);
    Grid1->setText(0, SymbolColumn, QStringLiteral("Symbol"));
    Grid1->setText(0, ExpiryColumn, QStringLiteral("Expirydate"));
    Grid1->setColWidth(0, ui::twips(20));
    Grid1->setColWidth(SymbolColumn, ui::twips(2500));
    Grid1->setColWidth(ExpiryColumn, ui::twips(1500));
    // Zero width keeps this column out of sight; it holds the expiry in ISO form beside the
    // dd-MM-yyyy text the user sees.
    Grid1->setColWidth(ExpiryValueColumn, 0);
    Grid1->setReadOnly(grid::Range::all(), true);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    connect(Command1, &QPushButton::clicked, this, &expirylist::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &expirylist::close);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Date From"), Text1);
    form->addRow(QStringLiteral("Days After Date"), Combo2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(Grid1);

    // The exchange list is filled before the session's exchange is set, because a combo box that
    // is not editable ignores setCurrentText for a text it does not hold.
    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        Combo2->setCurrentText(QStringLiteral("5"));
        Text1->setText(GetServerDate(session_).toString(kDateForm));
    });
}

void expirylist::Command1_Click() {
    // Text that does not read as a date stops the search here, and the rows of the last search
    // stay in the grid.
    const QDate from = readDateText(normaliseDateText(Text1->text()));
    if (!from.isValid()) {
        ui::messageBox(ui::applicationTitle(), QStringLiteral("Invalid Date"), ui::Icon::None, ui::Buttons::Ok, this);
        Text1->setFocus();
        return;
    }
    ui::guard([&] {
        const QList<ExpiryListRow> rows =
            expiryList(session_, {Combo1->currentText(), from, Combo2->currentText().toInt()});
        // Going back to one row drops the old results but keeps the heading; 3 results then give 4
        // rows, and none leaves the heading alone. The fetch comes first, so if it throws the old
        // rows are untouched.
        Grid1->setRows(1);
        Grid1->setRows(static_cast<int>(rows.size()) + 1);
        for (int r = 1; r <= rows.size(); ++r) {
            Grid1->setText(r, SymbolColumn, rows[r - 1].symbol);
            Grid1->setText(r, ExpiryColumn, rows[r - 1].expiry.toString(kDateForm));
            Grid1->setText(r, ExpiryValueColumn, rows[r - 1].expiry.toString(Qt::ISODate));
        }
    });
}

// Index -1 means no selection, which is what the box gets when there are no stations.
void expirylist::GET_EXCHANGE(QComboBox* box) {
    ui::guard([&] {
        box->clear();
        box->addItems(stationNames(session_));
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    });
}

QString expirylist::GET_STNCODE(const QString& name) { return stationCode(session_, name); }

}  // namespace velto::commodity
