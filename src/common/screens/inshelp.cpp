/*
 * Lists the commodity contracts of one exchange and hands the chosen one's symbol and expiry back
 * as text. Showing the window runs Form_Load, which empties the search box and calls Text1_Change;
 * typing calls the same method. Text1_Change refills rows_ and the grid together, so that take can
 * turn a list index into a contract. v_exch must be set before the window is shown.
 */
#include "inshelp.h"

#include "FormHelpers.h"
#include "ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto {

namespace {
// Serves both the grid cells and v_expdate, so the caller gets the expiry in the form the list
// showed.
const QString kExpiryForm = QStringLiteral("dd-MM-yyyy");
}

inshelp::inshelp(Session& session, QWidget* parent)
    : PickList(
          {QStringLiteral(" "), QStringLiteral("Instrument"), QStringLiteral("Symbol"), QStringLiteral("Exp. Date"),
           QStringLiteral("Multiplier"), QStringLiteral("UnitPrice"), QStringLiteral("DelvLot"), QStringLiteral("UM")},
          {200, 900, 1400, 1300, 1000, 1200, 1000, 600}, parent),
      session_(session) {
    setObjectName(QStringLiteral("inshelp"));
    setWindowTitle(QStringLiteral("Instrument Help"));
    Text1 = new QLineEdit(this);
    UpperCaseBox(Text1);
    Command1 = ui::button(QStringLiteral("Close"), this);
    connect(Text1, &QLineEdit::textChanged, this, &inshelp::Text1_Change);
    connect(Text1, &QLineEdit::returnPressed, Command1, qOverload<>(&QWidget::setFocus));
    connect(Command1, &QPushButton::clicked, this, &inshelp::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search On Symbol"), this));
    top->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid(), 1);
    layout->addLayout(buttons);
    setTabOrder(Text1, Command1);
    resize(560, 420);
}

void inshelp::showEvent(QShowEvent* event) {
    Form_Load();
    PickList::showEvent(event);
}

// The list is the commodity contracts from the start: older versions opened
// on the currency contracts and switched at the first key, so the first list
// could not be picked from meaningfully.
void inshelp::Form_Load() {
    {
        // Clearing a filled box emits textChanged, clearing an empty one does not. With the signal
        // blocked, the explicit call below loads the list once in both cases.
        const QSignalBlocker blocker(Text1);
        Text1->clear();
    }
    Text1_Change();
    Text1->setFocus();
}

void inshelp::Text1_Change() {
    // Emptied before the look-up, so one that throws leaves no contracts of the earlier text
    // behind. An empty v_exch runs no query and lists nothing.
    rows_.clear();
    if (!v_exch.isEmpty())
        ui::guard([&] { rows_ = commodityContracts(session_, v_exch, Text1->text()); });
    list(static_cast<int>(rows_.size()));
    for (int row = 1; row <= rows_.size(); ++row) {
        // Grid rows count from 1 here and rows_ from 0: grid row 3 shows rows_[2].
        const ContractRow& c = rows_[row - 1];
        const QStringList cells{c.instrumentType, c.symbol,   c.expiry.toString(kExpiryForm), c.multiplier, c.priceUnit,
                                c.deliveryUnit,   c.marketLot};
        for (int i = 0; i < cells.size(); ++i)
            grid()->setText(row, InstrumentColumn + i, cells[i]);
    }
}

void inshelp::take(int index) {
    V_symbol = rows_[index].symbol;
    v_expdate = rows_[index].expiry.toString(kExpiryForm);
}

}  // namespace velto
