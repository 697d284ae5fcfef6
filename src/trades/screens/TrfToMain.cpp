#include "TrfToMain.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/ParameterRow.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::trades {

namespace {
void validate(const QString& text, QWidget* parent) {
    ui::messageBox(QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok, parent);
}
}  // namespace

TrfToMain::TrfToMain(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("TrfToMain"));
    setWindowTitle(QStringLiteral("Reverse Trade Generate"));
    Combo1 = new QComboBox(this);
    Text2 = ui::textBox(this, 10);
    Text2->setText(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Text3 = ui::textBox(this, 20);
    Check1 = new QCheckBox(QStringLiteral("Userid Wise Transfer"), this);
    Label3 = new QLabel(this);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    ui::exitOnEscape(*this, [this] { Command2->click(); });
    Command3 = ui::button(QStringLiteral("F3"), this);
    for (QWidget* field : std::initializer_list<QWidget*>{Text2, Text1, Text3})
        EnterMovesOn(field);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Proceed"), QKeySequence(Qt::Key_F9), this, &TrfToMain::Command1_Click);
    options->addAction(QStringLiteral("Exit"), this, &QWidget::close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text2);
    fields->addRow(QStringLiteral("Broker Code"), ui::inRow({Text1, Command3}));
    fields->addRow(QStringLiteral("Member Id"), Text3);
    fields->addRow(Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addWidget(Label3);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &TrfToMain::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, &TrfToMain::Command3_Click);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });

    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    connect(Combo1, &QComboBox::activated, this, &TrfToMain::Combo1_Click);
    Combo1_Click();
}

ReverseTradeRequest TrfToMain::request() const {
    ReverseTradeRequest r;
    r.exchange = Combo1->currentText();
    r.tradeDate = readDateText(Text2->text());
    r.brokerCode = Text1->text().trimmed();
    r.memberId = Text3->text().trimmed();
    r.userIdWise = Check1->isChecked();
    return r;
}

void TrfToMain::Combo1_Click() {
    ui::guard([this] {
        const auto row =
            ParameterRow::of(session_, Combo1->currentText(), {QStringLiteral("COMCMID"), QStringLiteral("NSETRDID")});
        const QString broker = row ? row->text(QStringLiteral("COMCMID")) : QString();
        if (broker.isEmpty())
            validate(QStringLiteral("Broker/Exchange Code is Missing in Parameters!"), this);
        else
            Text1->setText(broker);
        Label3->clear();
        const QString member = row ? row->text(QStringLiteral("NSETRDID")) : QString();
        if (member.isEmpty())
            validate(QStringLiteral("Member ID is Missing  in Parameters!"), this);
        else
            Text3->setText(member);
    });
}

void TrfToMain::Text1_LostFocus() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([this] {
        Text1->setText(Text1->text().toUpper());
        if (!PartyExists(session_, Text1->text())) {
            validate(QStringLiteral("Client Does not Exist!"), this);
            Text1->setFocus();
        }
    });
}

void TrfToMain::Text2_LostFocus() { CheckDateBox(Text2); }

void TrfToMain::Command1_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        validate(QStringLiteral("Broker Code is Missing!"), this);
        Text1->setFocus();
        return;
    }
    ui::guard([this] {
        const ReverseTradeResult result = ReverseTradeRun(session_).run(
            request(),
            [this] {
                return ui::dialogs().message(
                           {QStringLiteral("Confirm"), QStringLiteral("Trade Transferred Successfully"), ui::Icon::None,
                            ui::Buttons::OkCancel},
                           this) == ui::Answer::Ok;
            },
            [this](const QString& caption) { Label3->setText(caption); });
        Label3->clear();
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
    });
}

void TrfToMain::Command3_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (!help.v_client.isEmpty())
        Text1->setText(help.v_client);
}

}  // namespace velto::trades
