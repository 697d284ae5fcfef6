/*
 * Collects an exchange, a trade date and two optional broker codes, and hands them with the shown
 * rate to SttPosting::calculate, whose message is then displayed. Form_Load fills the exchange
 * list and proposes the server's date, so it runs at the end of the constructor, once the boxes
 * exist. Broker codes are checked as each box is left. Command1_Click reads the boxes afresh on
 * every run, and the dialog keeps no copy of the values.
 */
#include "STTCAL.h"

#include "ProceedWindow.h"
#include "billing/taxes/SttPosting.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace velto::billing {

STTCAL::STTCAL(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("STTCAL"));
    setWindowTitle(QStringLiteral("STT Calculation"));
    Combo1 = new QComboBox(this);
    Text4 = ui::textBox(this, 10);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this);
    Text3->setReadOnly(true);
    // Command1_Click reads the rate back from this text, so the calculation uses the constant as
    // rounded here to four decimals.
    Text3->setText(QString::number(taxes::kSttRatePercent, 'f', 4));

    onGotFocus(Text4, [this] { SelectAllText(Text4); });
    onLostFocus(Text4, [this] { CheckDateBox(Text4); });
    onLostFocus(Text1, [this] { ui::guard([this] { Text1_LostFocus(); }); });
    onLostFocus(Text2, [this] { ui::guard([this] { Text2_LostFocus(); }); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text4);
    fields->addRow(QStringLiteral("Broker Codes"), ui::inRow({Text1, Text2}));
    fields->addRow(QStringLiteral("STT %"), Text3);
    const ProceedButtons buttons = layOutProceedWindow(this, fields, [this] { Command1_Click(); });
    Command1 = buttons.proceed;
    Command2 = buttons.exit;
    ui::guard([this] { Form_Load(); });
}

void STTCAL::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Text4->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
}

void STTCAL::Text1_LostFocus() { checkBrokerCode(Text1); }
void STTCAL::Text2_LostFocus() { checkBrokerCode(Text2); }

void STTCAL::checkBrokerCode(QLineEdit* box) {
    // An empty code passes without a message, which is what makes both broker codes optional.
    if (box->text().isEmpty())
        return;
    // Upper-cased before the lookup, so PartyExists and the later request see the same spelling.
    box->setText(box->text().toUpper());
    if (PartyExists(session_, box->text()))
        return;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
    box->setFocus();
}

void STTCAL::Command1_Click() {
    ui::guard([this] {
        taxes::SttCalculationRequest r;
        r.exchange = Combo1->currentText();
        r.tradeDate = readDateText(Text4->text());
        r.brokerCode1 = Text1->text().trimmed();
        r.brokerCode2 = Text2->text().trimmed();
        r.ratePercent = Text3->text().toDouble();
        r.userId = session_.vars.loginUserId;
        ui::BusyPointer busy;
        const RunResult result = taxes::SttPosting(session_).calculate(r);
        // Released before the message, so that the busy pointer does not stay up while the dialog
        // waits for an answer.
        busy.release();
        ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::billing
