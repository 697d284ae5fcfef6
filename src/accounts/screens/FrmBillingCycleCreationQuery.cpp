/*
 * Creates an interest cycle from two typed days, or deletes the cycle last picked in the help
 * dialog. Create reads the two boxes, while Delete uses only cycleNo_, which CmdHelp_Click sets;
 * editing the days after a pick therefore does not change which cycle is deleted. Both run under
 * the guard and show the message that the called function returns.
 */
#include "FrmBillingCycleCreationQuery.h"

#include "FrmBillingHelp.h"
#include "accounts/InterestCycles.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::accounts {

FrmBillingCycleCreationQuery::FrmBillingCycleCreationQuery(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmBillingCycleCreationQuery"));
    setWindowTitle(QStringLiteral("Interest Cycle Creation Query"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    // Both boxes open on today, written day first, the same form the help dialog hands back.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    for (QLineEdit* box : {Text1, Text2}) {
        box->setText(today);
        EnterMovesOn(box);
        // The pointer is captured by value, because the loop variable is gone by the time the box
        // loses focus.
        onLostFocus(box, [box] { CheckDateBox(box); });
    }
    CmdHelp = ui::button(QStringLiteral("..."), this);
    CmdCreate = ui::button(QStringLiteral("Create"), this);
    cmddelete = ui::button(QStringLiteral("Delete"), this);
    Command1 = ui::button(QStringLiteral("Exit"), this);
    connect(CmdHelp, &QPushButton::clicked, this, &FrmBillingCycleCreationQuery::CmdHelp_Click);
    connect(CmdCreate, &QPushButton::clicked, this, &FrmBillingCycleCreationQuery::CmdCreate_Click);
    connect(cmddelete, &QPushButton::clicked, this, &FrmBillingCycleCreationQuery::cmddelete_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Interest Cycle From"), this), 0, 0);
    layout->addWidget(Text1, 0, 1);
    layout->addWidget(CmdHelp, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Interest Cycle To"), this), 1, 0);
    layout->addWidget(Text2, 1, 1);
    layout->addWidget(CmdCreate, 2, 0);
    layout->addWidget(cmddelete, 2, 1);
    layout->addWidget(Command1, 2, 2);
}

void FrmBillingCycleCreationQuery::CmdHelp_Click() {
    FrmBillingHelp help(session_, this);
    ui::runModal(help);
    const ScreenAnswer picked = help.answer();
    // Leaving the help without a pick keeps the days and the cycle number from before.
    if (!picked.picked)
        return;
    Text1->setText(picked.results.value(QStringLiteral("from")).toString());
    Text2->setText(picked.results.value(QStringLiteral("to")).toString());
    // Taken from the same clicked row as the two days, so right after a pick all three describe
    // one cycle.
    cycleNo_ = picked.results.value(QStringLiteral("cycleNo")).toString();
}

void FrmBillingCycleCreationQuery::CmdCreate_Click() {
    ui::guard([&] {
        // The days are read inside the guard, so an exception from reading them is reported just
        // like one from creating the cycle.
        ui::dialogs().message(
            createInterestCycle(session_, readDateText(Text1->text().trimmed()), readDateText(Text2->text().trimmed())),
            this);
    });
}

void FrmBillingCycleCreationQuery::cmddelete_Click() {
    // The number is not cleared afterwards: selectedCycle() goes on answering it until another
    // cycle is picked.
    ui::guard([&] { ui::dialogs().message(deleteInterestCycle(session_, cycleNo_), this); });
}

}  // namespace velto::accounts
