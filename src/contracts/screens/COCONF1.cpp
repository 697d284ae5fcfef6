#include "COCONF1.h"

#include "DotMatrixPrinter.h"
#include "common/Lookups.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/mail/Mail.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::contracts {

namespace {

QDateEdit* datePicker(QWidget* parent) {
    auto* box = new QDateEdit(QDate::currentDate(), parent);
    box->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    box->setCalendarPopup(true);
    return box;
}

}  // namespace

COCONF1::COCONF1(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("COCONF1"));
    setWindowTitle(QStringLiteral("Trade Confirmation(Contract-Date wise)"));
    DTP1 = datePicker(this);
    DTP2 = datePicker(this);
    connect(DTP1, &QDateEdit::editingFinished, this, [this] { DTP2->setDate(DTP1->date()); });
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("NCDEX"), QStringLiteral("MCX")});
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    UpperCaseBox(Text5);
    EnterMovesOn(Text5);
    Text3 = ui::textBox(this, 50);
    onLostFocus(Text1, [this] { ui::guard([this] { Text1_LostFocus(); }); });
    onLostFocus(Text2, [this] { ui::guard([this] { Text2_LostFocus(); }); });
    auto* clientHelp = ui::button(QStringLiteral("..."), this);
    clientHelp->setToolTip(QStringLiteral("Client Help"));
    auto* contractHelp = ui::button(QStringLiteral("..."), this);
    contractHelp->setToolTip(QStringLiteral("Contract Help"));
    connect(clientHelp, &QPushButton::clicked, this, &COCONF1::ClientHelp_Click);
    connect(contractHelp, &QPushButton::clicked, this, &COCONF1::ContractHelp_Click);
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    Check4 = new QCheckBox(QStringLiteral("Show Exchange"), options);
    Check1 = new QCheckBox(QStringLiteral("Ignore BF/CF"), options);
    Check2 = new QCheckBox(QStringLiteral("Page Break"), options);
    Check3 = new QCheckBox(QStringLiteral("Include CL Trxn."), options);
    auto* checks = new QHBoxLayout(options);
    for (QCheckBox* box : {Check4, Check1, Check2, Check3})
        checks->addWidget(box);
    Command4 = ui::button(QStringLiteral("&View"), this);
    Command5 = ui::button(QStringLiteral("&Dos Print"), this);
    Command6 = ui::button(QStringLiteral("E&xport"), this);
    Command2 = ui::button(QStringLiteral("E-&Mail"), this);
    Command8 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command4, &QPushButton::clicked, this, &COCONF1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &COCONF1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &COCONF1::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &COCONF1::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &QDialog::reject);
    CRV = new report::ReportViewer(this);

    auto* bar = new QMenuBar(this);
    QMenu* menu = bar->addMenu(QStringLiteral("&Options"));
    menu->addAction(QStringLiteral("View"), Qt::Key_F7, Command4, &QPushButton::click);
    menu->addAction(QStringLiteral("Dos Print"), Qt::Key_F6, Command5, &QPushButton::click);
    menu->addAction(QStringLiteral("Export"), Qt::Key_F5, Command6, &QPushButton::click);
    menu->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Trade Date Range"), ui::inRow({DTP1, DTP2}));
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Branch"), Combo2);
    fields->addRow(QStringLiteral("Client Code"), ui::inRow({Text1, Text2, clientHelp}));
    fields->addRow(QStringLiteral("Group"), Text5);
    fields->addRow(QStringLiteral("Contract"), ui::inRow({Text3, contractHelp}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command4, Command5, Command6, Command2, Command8})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addWidget(options);
    layout->addLayout(buttons);
    layout->addWidget(CRV, 1);
    ui::guard([this] {
        Combo2->addItem(QString());
        FillBranchCombo(session_, Combo2);
        Combo1->setCurrentText(session_.currentExchange);
    });
}

bool COCONF1::checkClient(QLineEdit* box) {
    if (box->text().isEmpty())
        return true;
    box->setText(box->text().toUpper());
    if (PartyExists(session_, box->text()))
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
    box->setFocus();
    return false;
}

void COCONF1::Text1_LostFocus() {
    if (checkClient(Text1) && !Text1->text().isEmpty())
        Text2->setText(Text1->text());
}

void COCONF1::Text2_LostFocus() { checkClient(Text2); }

void COCONF1::ClientHelp_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // A look-up closed without a pick leaves the range as it was.
        if (!lookup.v_client.isEmpty()) {
            Text1->setText(lookup.v_client);
            Text2->setText(lookup.v_client);
        }
    });
}

void COCONF1::ContractHelp_Click() {
    ui::guard([this] {
        conthelp lookup(session_, this);
        lookup.v_exch = Combo1->currentText();
        lookup.v_expdate = DTP1->date();
        lookup.v_book = ContractBook::Commodity;
        ui::runModal(lookup);
        if (!lookup.v_cont.isEmpty())
            Text3->setText(lookup.v_cont);
    });
}

ConfirmationOutput COCONF1::output() const {
    ConfirmationOutput out;
    ConfirmationRequest& r = out.request;
    r.from = DTP1->date();
    r.to = DTP2->date();
    r.exchange = Combo1->currentText();
    r.branch = Combo2->currentText().trimmed();
    r.fromCode = Text1->text().trimmed();
    r.toCode = Text2->text().trimmed();
    r.contract = Text3->text().trimmed();
    if (!Text5->text().trimmed().isEmpty())
        r.clientGroups = {Text5->text().trimmed()};
    r.trades = tables::COTRNMAST;
    r.withoutTaxes = true;
    r.actualQty = false;
    r.commodityValues = true;
    r.exchangeTrades = Check4->isChecked();
    r.ignoreBfCf = Check1->isChecked();
    r.includeCl = Check3->isChecked();
    out.layout = {false, Check2->isChecked()};
    out.exchangeText = r.exchange;
    return out;
}

std::shared_ptr<report::Report> COCONF1::showcoconf() {
    const ConfirmationOutput out = output();
    auto r = contracts::showcoconf(session_, out.request, out.layout);
    chooseDotMatrixPrinter(*r, kConfirmPaperLength, kConfirmDatePaperWidth);
    CRV->setReportSource(r);
    CRV->ViewReport();
    return r;
}

QString COCONF1::coconf_export() {
    return report::exportText(*showcoconf(), kConfirmationText, windowTitle(), output().request.to, this);
}

void COCONF1::Command4_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        showcoconf();
    });
}

void COCONF1::Command6_Click() {
    QString written;
    ui::guard([&] {
        ui::BusyPointer busy;
        written = coconf_export();
    });
    if (!written.isEmpty())
        ui::messageBox(QString(), QStringLiteral("Trade Confirmation Successfully Exported"), ui::Icon::None,
                       ui::Buttons::Ok, this);
}

void COCONF1::Command5_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        report::dosPrint(*showcoconf(), kConfirmationText);
    });
}

void COCONF1::Command2_Click() {
    if (GetSmtpUserId(session_).isEmpty() || GetSmtpPassword(session_).isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("SMTP Details are Incomplete!"), this);
        return;
    }
    ConfirmationMail mailed;
    const bool done = ui::guard([&] {
        ui::BusyPointer busy;
        // The clients of the view alone: its exchange, own code and filters.
        mailed = mailConfirmations(session_, output(), mail::companyMailAccount(session_.db(), session_.user),
                                   MailType::Outlook, askedIn(this));
    });
    if (done)
        ui::dialogs().message(confirmationMailMessage(mailed), this);
}

}  // namespace velto::contracts
