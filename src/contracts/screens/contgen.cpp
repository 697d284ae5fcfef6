/*
 * Collects an exchange, a span of trade days, a branch, a client range and two options, and passes
 * them to ContractNumbering when the user asks for it. The constructor builds the fields and then
 * fills them from the session. The fields hold all the input there is: request() reads them afresh
 * on each call. The last numbered day in Text5 is looked up again after a run and when the user
 * picks an exchange or clicks the custodial box.
 */
#include "contgen.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "contracts/ContractRegister.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::contracts {

namespace {

// An invalid day gives an empty text, so Text5 goes blank when lastNumberedDay returns no valid
// day; 5 March 2024 gives "05-03-2024".
QString dayText(const QDate& day) { return day.isValid() ? day.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

}  // namespace

contgen::contgen(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("contgen"));
    setWindowTitle(QStringLiteral("Contract Note"));
    Combo2 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Include CL Transactions"), this);
    Check2 = new QCheckBox(QStringLiteral("Custodian Trades"), this);
    Text5 = ui::textBox(this, 10);
    Text5->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("..."), this);
    Command2 = ui::button(QStringLiteral("Generate(F9)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &contgen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &contgen::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &contgen::Command5_Click);
    // This signal and the check box's clicked come from the user's own choice, not from
    // setCurrentText or setChecked, so filling the fields in code starts no look-up.
    connect(Combo2, &QComboBox::activated, this, &contgen::Combo2_Click);
    connect(Check2, &QCheckBox::clicked, this, &contgen::Check2_Click);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text4, [this] { Text4_LostFocus(); });
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onGotFocus(Text4, [this] { SelectAllText(Text4); });

    auto* menu = new QMenuBar(this);
    auto* options = menu->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Client Help"), Qt::Key_F3, this, &contgen::Command1_Click);
    options->addAction(QStringLiteral("Generate"), Qt::Key_F9, this, &contgen::Command2_Click);
    options->addAction(QStringLiteral("Exit"), this, &contgen::Command5_Click);

    auto* days = new QHBoxLayout;
    days->addWidget(Text1);
    days->addWidget(Text4);
    auto* clients = new QHBoxLayout;
    clients->addWidget(Text2);
    clients->addWidget(Text3);
    clients->addWidget(Command1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("Trade Date"), days);
    fields->addRow(QStringLiteral("Branch"), Combo1);
    fields->addRow(QStringLiteral("Client"), clients);
    fields->addRow(Check1);
    fields->addRow(Check2);
    fields->addRow(QStringLiteral("Contract Generated Upto"), Text5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    ui::guard([this] {
        FillBranchCombo(session_, Combo1);
        // An editable box takes any text, so this leaves the branch blank instead of on a list
        // entry. The exchange box is not editable: there setCurrentText picks the matching entry
        // and changes nothing if there is none.
        Combo1->setCurrentText(QString());
        FillExchangeCombo(session_, Combo2);
        Combo2->setCurrentText(session_.currentExchange);
        const QString today = dayText(GetServerDate(session_));
        Text1->setText(today);
        Text4->setText(today);
        // Comes last because it reads the exchange chosen above.
        showNumberedUpto();
    });
}

NumberingRequest contgen::request() const {
    NumberingRequest r;
    r.exchange = Combo2->currentText();
    r.from = readDateText(Text1->text());
    r.to = readDateText(Text4->text());
    r.branch = Combo1->currentText();
    r.clientFrom = Text2->text();
    r.clientTo = Text3->text();
    r.includeClosedOut = Check1->isChecked();
    r.custodial = Check2->isChecked();
    return r;
}

// Has no guard of its own, so it is called from inside ui::guard.
void contgen::showNumberedUpto() {
    Text5->setText(dayText(lastNumberedDay(session_, Combo2->currentText(), Check2->isChecked())));
}

void contgen::Combo2_Click() {
    // The ordinary register, whatever the custodial box says, as it always showed.
    ui::guard([this] { Text5->setText(dayText(lastNumberedDay(session_, Combo2->currentText(), false))); });
}

void contgen::Check2_Click() {
    ui::guard([this] { showNumberedUpto(); });
}

// A first day that passes the check is copied to Text4 as well, so a single day is the default and
// a longer span needs Text4 filled in afterwards. An empty field is left alone.
void contgen::Text1_LostFocus() {
    QString text = Text1->text();
    if (text.isEmpty())
        return;
    if (CheckDateText(session_, text)) {
        Text1->setText(text);
        Text4->setText(text);
        return;
    }
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), this);
    Text1->setFocus();
}

void contgen::Text4_LostFocus() {
    QString text = Text4->text();
    if (text.isEmpty())
        return;
    if (CheckDateText(session_, text)) {
        Text4->setText(text);
        return;
    }
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), this);
    Text4->setFocus();
}

// One look-up sets both ends of the range to the same client; a wider range has to be typed.
// Leaving the look-up without a client keeps the codes already there.
void contgen::Command1_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    Text2->setText(help.v_client);
    Text3->setText(help.v_client);
}

void contgen::Command2_Click() {
    ui::guard([this] {
        // The inner function limits the life of the BusyPointer to the run, so it is gone before a
        // message opens.
        const NumberingResult result = [this] {
            ui::BusyPointer busy;
            return ContractNumbering(session_).run(request());
        }();
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
        // Done whether or not there was a message, as the run may have moved the last numbered
        // day.
        showNumberedUpto();
    });
}

void contgen::Command5_Click() { close(); }

}  // namespace velto::contracts
