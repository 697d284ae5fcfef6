/*
 * Asks for an exchange and a trade date and leaves the work to generateReverseSauda. Choosing an
 * exchange fills in the code that GetOwnCmId finds for it, and the date and code boxes are checked
 * as they lose focus. Proceed hands over the exchange and the date, then shows the message that
 * comes back.
 */
#include "trfmain.h"

#include "commodity/trades/TradeChecks.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/files/Files.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

trfmain::trfmain(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("trfmain"));
    setWindowTitle(QStringLiteral("Reverse Sauda Generate"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    UpperCaseBox(Text5);
    Command2 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command1 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text1);
    fields->addRow(QStringLiteral("Exchange Code"), Text5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Proceed"), this, &trfmain::Command2_Click)->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    layout->setMenuBar(bar);
    connect(Command2, &QPushButton::clicked, this, &trfmain::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text5, [this] { Text5_Validate(); });
    // The combo's signal is connected after the list is filled and the session's exchange
    // selected, so Combo1_Click runs once here and not for changes made during the fill.
    ui::guard([this] {
        Text1->setText(files::writeDdMmYyyy(QDate::currentDate()));
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        Combo1_Click();
        connect(Combo1, &QComboBox::currentTextChanged, this, &trfmain::Combo1_Click);
    });
}

void trfmain::Combo1_Click() {
    ui::guard([this] {
        const QString code = GetOwnCmId(session_, Combo1->currentText());
        // With no code found for the exchange, the box keeps the text it has.
        if (!code.isEmpty())
            Text5->setText(code);
    });
}

void trfmain::Text1_LostFocus() { CheckDateBox(Text1); }

void trfmain::Text5_Validate() {
    ui::guard([this] {
        if (PartyExists(session_, Text5->text()))
            return;
        ui::dialogs().message(
            {QStringLiteral("Message"), QStringLiteral("Invalid Code!"), ui::Icon::Information, ui::Buttons::Ok}, this);
        // Set after the message has closed, so the cursor ends up in the refused box.
        Text5->setFocus();
    });
}

void trfmain::Command2_Click() {
    ui::guard([this] {
        // Both values are read at the click, so a changed box counts without any further step. The
        // result's message is shown whatever the outcome was.
        const ReverseSaudaResult result =
            generateReverseSauda(session_, {Combo1->currentText(), readDateText(Text1->text())});
        ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::commodity
