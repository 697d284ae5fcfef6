/*
 * Lists margin balances of an exchange's control account up to a chosen date. Picking an exchange
 * stores its control account in marginCode, and Show passes that code with the date and margin
 * type to marginCheckRows, then fills the grid. The code is refreshed by Combo2_Click alone, so
 * code that changes the exchange must call it before Show.
 */
#include "MarginCheck.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/MarginPostingDefaults.h"
#include "margin/reports/MarginCheck.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

MarginCheck::MarginCheck(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("MarginCheck"));
    setWindowTitle(QStringLiteral("Margin Check"));
    Combo2 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    // Editable, so a type other than the listed one can be typed; Show passes on whatever text
    // stands here.
    Combo1->setEditable(true);
    Combo1->addItem(QStringLiteral("MG13"));
    Combo1->setCurrentText(QStringLiteral("MG13"));
    Command1 = ui::button(QStringLiteral("Show"), this);
    Command2 = ui::button(QStringLiteral("Exit"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(4);
    Grid1->setRows(1);
    const QStringList headings{QStringLiteral("Date"), QStringLiteral("Margin Code"), QStringLiteral("Bal")};
    // Row 0 holds the headings and column 0 stays without text, so grid column c takes headings[c
    // - 1]: column 1 gets "Date", column 3 gets "Bal".
    for (int c = 1; c <= 3; ++c)
        Grid1->setText(0, c, headings[c - 1]);
    for (int c = 1; c <= 2; ++c)
        Grid1->setColWidth(c, 100);

    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    // textActivated fires when the user picks an entry, not when code sets the text. That is why
    // the loading below calls Combo2_Click itself after setting the exchange.
    connect(Combo2, &QComboBox::textActivated, this, [this] { ui::guard([this] { Combo2_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, &MarginCheck::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("Trade Date"), Text1);
    fields->addRow(QStringLiteral("Margin Type"), Combo1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);

    ui::guard([&] {
        FillExchangeCombo(session_, Combo2);
        Combo2->setCurrentText(session_.currentExchange);
        Combo2_Click();
        Text1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
    });
}

void MarginCheck::Combo2_Click() {
    // The current code is passed in along with the exchange, so the result can depend on the
    // account held before. On the first call it is empty.
    marginCode = MarginPostingDefaults::controlAccount(session_, Combo2->currentText(), marginCode);
}

void MarginCheck::Command1_Click() {
    ui::guard([&] {
        const files::Parsed<QDate> upTo = files::readDate(Text1->text(), files::DateForm::DdMmYyyy);
        // An unreadable date stops here, and the rows of the previous Show stay in the grid.
        if (!upTo) {
            ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), ui::Icon::Information,
                           ui::Buttons::Ok, this);
            Text1->setFocus();
            return;
        }
        const std::vector<MarginCheckRow> rows =
            marginCheckRows(session_, Combo2->currentText(), marginCode, *upTo, Combo1->currentText());
        // One row more than the data, for the headings: 3 results give 4 rows, filled from row 1
        // to row 3. No results leave the heading row alone.
        Grid1->setRows(int(rows.size()) + 1);
        for (int r = 0; r < int(rows.size()); ++r) {
            Grid1->setText(r + 1, 1, rows[r].date.toString(QStringLiteral("dd-MM-yyyy")));
            Grid1->setText(r + 1, 2, rows[r].account);
            // Up to 15 significant digits, without trailing zeros: 1250.50 shows as 1250.5, and a
            // sum such as 0.1 + 0.2 shows as 0.3 instead of its binary remainder.
            Grid1->setText(r + 1, 3, QString::number(rows[r].balance, 'g', 15));
        }
    });
}

}  // namespace velto::margin
