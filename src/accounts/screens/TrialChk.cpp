/*
 * Lists the ledger codes of an exchange that are missing from the chosen master, and separately
 * runs a repair of the stock sides. Show reads the exchange and the option and refills the grid.
 * Update works from the session alone, so neither the exchange chosen here nor the listed codes
 * limit what it repairs.
 */
#include "TrialChk.h"

#include "accounts/TrialCheck.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::accounts {

TrialChk::TrialChk(const Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("TrialChk"));
    setWindowTitle(QStringLiteral("Trial Difference Checking"));
    Combo1 = new QComboBox(this);
    FillExchangeCombo(session, Combo1);
    Combo1->setCurrentText(session.currentExchange);
    Option1 = new QRadioButton(QStringLiteral("Code Missing in Client Master"), this);
    Option2 = new QRadioButton(QStringLiteral("Code Missing in Client Fixes"), this);
    // One option is ticked from the start, and the two exclude each other, so Command2_Click()
    // needs to ask only Option1.
    Option1->setChecked(true);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(2);
    Grid1->setText(0, 1, QStringLiteral("Code "));
    Grid1->setReadOnly(grid::Range::all(), true);
    Command2 = ui::button(QStringLiteral("&Show"), this);
    Command3 = ui::button(QStringLiteral("Update"), this);
    Command1 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command2, &QPushButton::clicked, this, &TrialChk::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TrialChk::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &TrialChk::Command1_Click);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(Option1);
    fields->addRow(Option2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);
    layout->addLayout(ui::inRow({Command2, Command3, Command1}));
    resize(420, 460);
}

void TrialChk::Command2_Click() {
    ui::guard([&] {
        const QStringList codes = missingLedgerCodes(
            session_, Combo1->currentText(), Option1->isChecked() ? MissingIn::ClientMaster : MissingIn::ClientFixes);
        // The codes are fetched before the grid is cut back to its headings, so a lookup that
        // throws leaves the previous list in place. No missing codes leaves the headings alone.
        Grid1->setRows(1);
        QList<QStringList> rows;
        for (const QString& code : codes)
            rows << QStringList{code};
        Grid1->appendRows(rows);
    });
}

void TrialChk::Command3_Click() {
    // Told only of a repair that was made.
    if (ui::guard([&] {
            // The preparation must come first. If it throws, the repair is skipped and the
            // completion message is not shown.
            prepareStockSideRepair(session_);
            repairStockSides(session_);
        }))
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("Updation Completed....."), ui::Icon::Information,
                       ui::Buttons::Ok, this);
}

void TrialChk::Command1_Click() { close(); }

}  // namespace velto::accounts
