/*
 * Puts a small form around one call, TradeSummary::regenerate, which Command1_Click makes with
 * nothing but the session. The other handlers serve the boxes themselves: F3 puts a client code
 * into Text1, and the two date boxes are checked when the cursor leaves them. No value passes from
 * these boxes to the rebuild.
 */
#include "Summ_TableCr.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "trades/registers/TradeSummary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::trades {

Summ_TableCr::Summ_TableCr(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Summ_TableCr"));
    setWindowTitle(QStringLiteral("Summary Table Creation"));
    Combo1 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Command3 = ui::button(QStringLiteral("F3"), this);
    Command3->setToolTip(QStringLiteral("Client Help"));
    Command1 = ui::button(QStringLiteral("Generate"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text1, Command3}));
    fields->addRow(QStringLiteral("Date Range"), ui::inRow({Text2, Text3}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &Summ_TableCr::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Summ_TableCr::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Summ_TableCr::Command3_Click);
    UpperCaseBox(Text1);
    // Entering a date box selects its text, so that typing replaces it. The handlers capture the
    // pointer by value because the loop variable is gone by the time they run.
    for (QLineEdit* date : {Text2, Text3}) {
        onGotFocus(date, [date] { SelectAllText(date); });
        onLostFocus(date, [date] { CheckDateBox(date); });
    }
}

void Summ_TableCr::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        // An exception from the rebuild leaves the block here, so the success message below
        // appears only after regenerate() has returned.
        TradeSummary(session_).regenerate();
        busy.release();
        ui::inform(QStringLiteral("Information"), QStringLiteral("Successfully Generated"), this);
    });
}

void Summ_TableCr::Command2_Click() { reject(); }

// The lookup is modal and its answer is read after it closes; an empty code means nothing was
// picked, and the box keeps its text.
void Summ_TableCr::Command3_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (!help.v_client.isEmpty())
        Text1->setText(help.v_client);
}

}  // namespace velto::trades
