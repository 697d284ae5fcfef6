#include "PaymentControlWindow.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/BRHELP.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace paycontrol;

namespace {

// The dot-matrix stationery both reports print on, in the report engine's units.
constexpr int kPaperLength = 2400;
constexpr int kPaperWidth = 4000;

QPushButton* helpButton(const QString& tip, QWidget* parent) {
    QPushButton* b = ui::button(QStringLiteral("..."), parent);
    b->setToolTip(tip);
    return b;
}

}  // namespace

PaymentControlWindow::PaymentControlWindow(Session& session, const QString& caption, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(caption);
    Combo1 = new QComboBox(this);
    DTP1 = ui::textBox(this, 10);
    DTP2 = ui::textBox(this, 10);
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Command1 = helpButton(QStringLiteral("Branch Help"), this);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Text2 = ui::textBox(this, 10);
    UpperCaseBox(Text2);
    EnterMovesOn(Text2);
    Command2 = helpButton(QStringLiteral("Client Help"), this);
    Command3 = ui::button(QStringLiteral("&View"), this);
    Command4 = ui::button(QStringLiteral("&Dos Print"), this);
    Command5 = ui::button(QStringLiteral("E&xport"), this);
    Command6 = ui::button(QStringLiteral("&Exit"), this);

    fields_ = new QFormLayout;
    fields_->addRow(QStringLiteral("Exchange"), Combo1);
    fields_->addRow(QStringLiteral("Trade Date"), DTP1);
    fields_->addRow(QStringLiteral("Financial Date"), DTP2);
    fields_->addRow(QStringLiteral("Branch"), ui::inRow({Text1, Command1}));
    fields_->addRow(QStringLiteral("Group"), Combo2);
    fields_->addRow(QStringLiteral("Client"), ui::inRow({Text2, Command2}));
    buttons_ = ui::inRow({Command3, Command4, Command5, Command6});
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields_);
    page->addLayout(buttons_);

    onLostFocus(DTP1, [this] { CheckDateBox(DTP1); });
    onLostFocus(DTP2, [this] { CheckDateBox(DTP2); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &PaymentControlWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PaymentControlWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PaymentControlWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &PaymentControlWindow::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &PaymentControlWindow::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &QDialog::close);

    ui::guard([this] {
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        DTP1->setText(today);
        DTP2->setText(today);
        FillExchangeCombo(session_, Combo1);
        Combo1->addItem(kAllExchanges);
        Combo1->setCurrentText(session_.currentExchange);
        FillGroupClientCombo(session_, Combo2);
        Combo2->setCurrentText(QString());
    });
}

std::optional<PaymentControlRequest> PaymentControlWindow::request() const {
    PaymentControlRequest r;
    r.tradeDate = readDateText(DTP1->text().trimmed());
    r.financialDate = readDateText(DTP2->text().trimmed());
    if (!r.tradeDate.isValid() || !r.financialDate.isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
        return std::nullopt;
    }
    r.exchange = Combo1->currentText();
    r.branch = Text1->text().trimmed();
    r.group = Combo2->currentText().trimmed();
    r.client = Text2->text().trimmed();
    complete(r);
    return r;
}

const report::Report& PaymentControlWindow::prepared(const PaymentControlRequest& request) {
    report_ = paymentControlReport(session_, request, printedLayout());
    if (!report::choosePrinter(*report_, report::kDotMatrixPrinters, false).isEmpty())
        report_->setUserPaperSize(kPaperLength, kPaperWidth);
    return *report_;
}

void PaymentControlWindow::Command1_Click() {
    ui::guard([this] {
        BRHELP lookup(session_, this);
        ui::runModal(lookup);
        if (!lookup.v_brcode.isEmpty())
            Text1->setText(lookup.v_brcode);
    });
}

void PaymentControlWindow::Command2_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        if (!lookup.v_client.isEmpty()) {
            Text2->setText(lookup.v_client);
            clientChosen(lookup.v_client, lookup.v_clname);
        }
    });
}

void PaymentControlWindow::Command3_Click() {
    const std::optional<PaymentControlRequest> r = request();
    if (!r)
        return;
    ui::guard([&] {
        prepared(*r);
        FrmMG13 viewer(this);
        viewer.setWindowTitle(QStringLiteral("Payment Control Report"));
        viewer.CRV->setReportSource(report_);
        viewer.CRV->ViewReport();
        viewer.showModal();
    });
}

void PaymentControlWindow::Command4_Click() {
    const std::optional<PaymentControlRequest> r = request();
    if (!r)
        return;
    ui::guard([&] {
        report::dosPrint(prepared(*r), kPaymentControlText.charactersPerInch, kPaymentControlText.linesPerPage);
    });
}

void PaymentControlWindow::Command5_Click() {
    const std::optional<PaymentControlRequest> r = request();
    if (!r)
        return;
    QString written;
    if (ui::guard([&] {
            written = report::exportText(prepared(*r), kPaymentControlText, windowTitle(), r->tradeDate, this);
        }) &&
        !written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Successfully Exported"), this);
}

void PaymentControlWindow::Text2_LostFocus() {
    const QString code = Text2->text().trimmed();
    if (code.isEmpty())
        return;
    ui::guard([&] {
        if (PartyExists(session_, code)) {
            clientChosen(code, GetPartyName(session_, code));
            return;
        }
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
        Text2->setFocus();
    });
}

void PaymentControlWindow::clientChosen(const QString&, const QString&) {}

}  // namespace velto::reports
