/*
 * Lets the user pick an account and a new group, then has transferAccountGroup make the change.
 * The account comes from typing a code in Text1 or from the client lookup, and both ways end in
 * showgroup, which displays the present groups. The new groups come only from the group lookup,
 * because their boxes are read-only. Command3_Click sends the code and the new groups, and clears
 * the form once the transfer is done.
 */
#include "acgrouptransfer.h"

#include "accounts/AccountHeads.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/grouphelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

acgrouptransfer::acgrouptransfer(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("acgrouptransfer"));
    setWindowTitle(QStringLiteral("Account Group Transfer"));
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    // The list holds the addresses of the member pointers, because the loop creates the boxes and
    // stores them through it. These boxes are filled by lookups and reads, never by typing.
    for (QLineEdit** box : {&Text2, &Text3, &Text4, &Text5, &Text6}) {
        *box = new QLineEdit(this);
        (*box)->setReadOnly(true);
    }
    Command1 = ui::button(QStringLiteral("F3"), this);
    Command2 = ui::button(QStringLiteral("F6"), this);
    Command3 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command4 = ui::button(QStringLiteral("Refresh(F2)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Account Code"), this), 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Command1, 0, 2);
    grid->addWidget(Text2, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Existing Group"), this), 1, 0);
    grid->addWidget(Text3, 1, 1, 1, 3);
    grid->addWidget(Text4, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("New Group"), this), 3, 0);
    grid->addWidget(Text5, 3, 1, 1, 2);
    grid->addWidget(Command2, 3, 3);
    grid->addWidget(Text6, 4, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command3, Command4, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &acgrouptransfer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &acgrouptransfer::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &acgrouptransfer::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &acgrouptransfer::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, this, &acgrouptransfer::Command1_Click);
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, this, &acgrouptransfer::Command3_Click);
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this, &acgrouptransfer::Command4_Click);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
}

// Looks up the name and groups of a typed code for display. An empty or unknown code ends here
// without changing the other boxes. Command3_Click sends whatever Text1 holds, whether or not this
// lookup found it.
void acgrouptransfer::Text1_LostFocus() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        if (!PartyExists(session_, Text1->text()))
            return;
        Text2->setText(GetPartyName(session_, Text1->text()));
        showgroup();
    });
}

// Reads the present groups from the party table by the exact code in Text1: GROUPCODE goes to
// Text3 and GROUPLEVEL1 to Text4. The code is bound as a parameter, not put into the SQL text. If
// no row matches, both boxes are emptied, so the groups of an earlier account do not linger.
void acgrouptransfer::showgroup() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        auto row = session_.db().queryRow(QStringLiteral("SELECT GROUPCODE, GROUPLEVEL1 FROM %1 WHERE PAR_CODE = ?")
                                              .arg(session_.table(tables::CUPARTYMST)),
                                          {Text1->text()});
        // The account's own groups, empty where it has none.
        Text3->setText(row ? row->text(0) : QString());
        Text4->setText(row ? row->text(1) : QString());
    });
}

void acgrouptransfer::Command1_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // An empty code means nothing was picked, and the form stays as it was.
    if (help.v_client.isEmpty())
        return;
    Text1->setText(help.v_client);
    Text2->setText(help.v_clname);
    showgroup();
}

void acgrouptransfer::Command2_Click() {
    grouphelp help(session_, this);
    ui::runModal(help);
    Text5->setText(help.mainGroup);
    Text6->setText(help.Groupcd);
}

// Needs an account and a new main group; the sub-group in Text6 may be empty. The outcome message
// is shown whether or not the transfer went through, but the form is cleared only on Done, so
// after a refusal the entries are still there to correct.
void acgrouptransfer::Command3_Click() {
    if (Text1->text().isEmpty() || Text5->text().isEmpty())
        return;
    ui::guard([&] {
        const RunResult result = transferAccountGroup(session_, Text1->text(), Text5->text(), Text6->text());
        ui::messageBox(result.message.title, result.message.text, result.message.icon, ui::Buttons::Ok, this);
        if (result.outcome == Outcome::Done)
            Command4_Click();
    });
}

void acgrouptransfer::Command4_Click() {
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6})
        box->clear();
}

}  // namespace velto::accounts
