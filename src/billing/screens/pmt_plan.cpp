/*
 * Maintains the brokerage plans: one set of boxes edits a single plan, and a read-only table below
 * lists them all. Leaving the plan code box loads that plan into the other boxes, and save and
 * delete then act on the code. After either one the table is read again from the database, so it
 * shows the stored state and not the typed one.
 */
#include "pmt_plan.h"

#include "billing/BrokeragePlans.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

pmt_plan::pmt_plan(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("pmt_plan"));
    setWindowTitle(QStringLiteral("Brokerage Planner"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 20);
    Text2->setStyleSheet(QStringLiteral("background-color: #ffffe0"));
    Check1 = new QCheckBox(QStringLiteral("Equity / Derivatives"), this);
    Check2 = new QCheckBox(QStringLiteral("Currency"), this);
    Check3 = new QCheckBox(QStringLiteral("Commodity"), this);
    Text3 = ui::textBox(this, 10);
    Command1 = ui::button(QStringLiteral("Save"), this);
    Command2 = ui::button(QStringLiteral("Delete"), this);
    Command3 = ui::button(QStringLiteral("Exit"), this);
    fp1 = new grid::Grid(this);
    // Column 0 is left free, and the six headings fill columns 1 to 6.
    fp1->setCols(7);
    fp1->setRows(1);
    const QStringList headings{"Plan", "Name", "Amount", "Equity", "Currency", "Commodity"};
    for (int col = 1; col <= headings.size(); ++col)
        fp1->setText(0, col, headings[col - 1]);
    fp1->setReadOnly(grid::Range::all(), true);
    for (QLineEdit* box : {Text1, Text2, Text3}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    // The lookup queries the database as focus moves on, so it runs under a guard of its own like
    // the button actions.
    onLostFocus(Text1, [this] { ui::guard([this] { Text1_LostFocus(); }); });
    connect(Command1, &QPushButton::clicked, this, &pmt_plan::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &pmt_plan::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Plan"), Text1);
    fields->addRow(QStringLiteral("Description"), Text2);
    auto* inclusive = new QGroupBox(QStringLiteral("Inclusive"), this);
    auto* segments = new QHBoxLayout(inclusive);
    for (QCheckBox* box : {Check1, Check2, Check3})
        segments->addWidget(box);
    fields->addRow(inclusive);
    fields->addRow(QStringLiteral("Amount"), Text3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(fp1);
    ui::guard([this] { plan(); });
}

// The values are matched to BrokeragePlan by position, so their order here must follow its
// members. The code is put in upper case once more, while the amount stays text.
BrokeragePlan pmt_plan::boxes() const {
    return {Text1->text().toUpper(), Text2->text(),       Text3->text(),
            Check1->isChecked(),     Check2->isChecked(), Check3->isChecked()};
}

// Reads the plans before touching the table, so a failed query leaves the old rows on show.
// Cutting back to one row keeps the headings and prevents the plans from being listed twice.
void pmt_plan::plan() {
    QList<QStringList> rows;
    for (const BrokeragePlan& p : brokeragePlans(session_)) {
        const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
        rows << QStringList{p.code, p.description, p.amountText, flag(p.equity), flag(p.currency), flag(p.commodity)};
    }
    fp1->setRows(1);
    fp1->appendRows(rows);
}

// Empties the boxes only, including the plan code; the table and the stored plans stay as they
// are.
void pmt_plan::ref() {
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->clear();
    for (QCheckBox* box : {Check1, Check2, Check3})
        box->setChecked(false);
}

// Overwrites the other boxes each time the code box is left, so the code has to be entered before
// the details. An unknown code gives a default plan, which clears what an earlier one left behind;
// the code itself stays for a new entry.
void pmt_plan::Text1_LostFocus() {
    const std::optional<BrokeragePlan> found = findBrokeragePlan(session_, Text1->text());
    const BrokeragePlan p = found.value_or(BrokeragePlan{});
    Text2->setText(p.description);
    Text3->setText(p.amountText);
    Check1->setChecked(p.equity);
    Check2->setChecked(p.currency);
    Check3->setChecked(p.commodity);
}

void pmt_plan::Command1_Click() {
    ui::guard([this] {
        const PlanResult saved = saveBrokeragePlan(session_, boxes());
        // The result decides whether the boxes are emptied; otherwise the input stays for the user
        // to correct. The table is reloaded in both cases.
        if (saved.cleared)
            ref();
        ui::dialogs().message(saved.message, this);
        plan();
    });
}

void pmt_plan::Command2_Click() {
    ui::guard([this] {
        // Only the code matters here, not the details in the other boxes. Unlike after a save, the
        // boxes are emptied whatever the result says.
        const PlanResult deleted = deleteBrokeragePlan(session_, Text1->text());
        ui::dialogs().message(deleted.message, this);
        plan();
        ref();
    });
}

}  // namespace velto::billing
