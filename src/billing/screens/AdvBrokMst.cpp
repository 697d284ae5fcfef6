#include "AdvBrokMst.h"

#include "billing/advance/AdvanceSettings.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

QComboBox* choices(QWidget* parent, const QStringList& items, bool editable = false) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setEditable(editable);
    return box;
}

void upperCase(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (text != text.toUpper())
            box->setText(text.toUpper());
    });
}

}  // namespace

AdvBrokMst::AdvBrokMst(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("AdvBrokMst"));
    setWindowTitle(QStringLiteral("Advance Brok Master"));
    cboExchange = new QComboBox(this);
    txtClient = ui::textBox(this, 10);
    txtLink = ui::textBox(this, 10);
    cboScheme = choices(this, {QString(), QStringLiteral("Scheme1"), QStringLiteral("Scheme2")}, true);
    txtStart = ui::textBox(this, 10);
    txtAmount = ui::textBox(this, 15);
    cboUnit = choices(this, {QStringLiteral("M"), QStringLiteral("D")});
    txtPeriod = ui::textBox(this, 5);
    cboStax = choices(this, {QStringLiteral("Y"), QStringLiteral("N")});
    txtEnd = ui::textBox(this, 10);
    cboRenew = choices(this, {QStringLiteral("Y"), QStringLiteral("N")});
    cboType = choices(this, {QString(), QString::fromLatin1(kEndOfScheme), QString::fromLatin1(kEndOfBrokerage)}, true);
    cboSlab = choices(this, {QStringLiteral("Y"), QStringLiteral("N")});
    txtPreClosure = ui::textBox(this, 10);
    txtVoucherDate = ui::textBox(this, 10);
    txtJvNo = ui::textBox(this, 16);
    txtJvNo->setReadOnly(true);
    grdSchemes = new QTableWidget(10, 3, this);
    grdSchemes->setHorizontalHeaderLabels(
        {QStringLiteral("Start Date"), QStringLiteral("End Date"), QStringLiteral("Pre Closure Date")});
    grdSchemes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdSave = ui::button(QStringLiteral("Save (F9)"), this);
    cmdDelete = ui::button(QStringLiteral("Delete"), this);
    cmdRefresh = ui::button(QStringLiteral("Refresh (F2)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    for (QLineEdit* box : {txtClient, txtLink, txtAmount, txtEnd})
        upperCase(box);
    for (QLineEdit* box : {txtLink, txtAmount})
        onGotFocus(box, [box] { SelectAllText(box); });

    onLostFocus(txtClient, [this] { ui::guard([this] { clientLeft(); }); });
    onLostFocus(txtStart, [this] { ui::guard([this] { startDateLeft(); }); });
    onLostFocus(txtVoucherDate, [this] { ui::guard([this] { voucherDateLeft(); }); });
    onLostFocus(txtPeriod, [this] { periodLeft(); });
    onLostFocus(txtEnd, [this] { dateLeft(txtEnd, QStringLiteral("Invalid Date")); });
    onLostFocus(txtPreClosure, [this] { dateLeft(txtPreClosure, QStringLiteral("Invalid Date")); });
    connect(cmdSave, &QPushButton::clicked, this, &AdvBrokMst::Save_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &AdvBrokMst::Delete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, [this] {
        txtClient->clear();
        ui::guard([this] { ref(); });
    });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QMenuBar(this);
    for (const auto& [caption, window] :
         {std::pair{"Advance Brok Fixes", "Advbrokmst_fixes"}, std::pair{"Advance Brok Posting", "ADVBrokPost"},
          std::pair{"Advance Brok Detail", "Adv_Detail"}}) {
        const QString name = QString::fromLatin1(window);
        QAction* action = bar->addAction(QString::fromLatin1(caption));
        action->setEnabled(registry_ && registry_->hasWindow(name));
        connect(action, &QAction::triggered, this, [this, name] { registry_->show(name, {}, Modality::Modeless); });
    }

    auto* scheme = new QGroupBox(QStringLiteral("Scheme Detail"), this);
    auto* fields = new QFormLayout(scheme);
    fields->addRow(QStringLiteral("Exchange"), cboExchange);
    fields->addRow(QStringLiteral("Client Code"), txtClient);
    fields->addRow(QStringLiteral("Adv Brok Link Code"), txtLink);
    fields->addRow(QStringLiteral("Scheme"), cboScheme);
    fields->addRow(QStringLiteral("Scheme Start Date"), txtStart);
    fields->addRow(QStringLiteral("Adv Brok Amount"), txtAmount);
    auto* period = new QHBoxLayout;
    period->addWidget(cboUnit);
    period->addWidget(txtPeriod);
    fields->addRow(QStringLiteral("Day/Months"), period);
    fields->addRow(QStringLiteral("Service Tax Applied"), cboStax);
    fields->addRow(QStringLiteral("Scheme Closure Date"), txtEnd);
    fields->addRow(QStringLiteral("Auto Renew"), cboRenew);
    fields->addRow(QStringLiteral("Type"), cboType);
    fields->addRow(QStringLiteral("Change Brok Slab Date"), cboSlab);
    fields->addRow(QStringLiteral("Pre-Closure Date"), txtPreClosure);
    auto* voucher = new QGroupBox(QStringLiteral("Bank Receipt/JV Details"), this);
    auto* voucherFields = new QFormLayout(voucher);
    voucherFields->addRow(QStringLiteral("Voucher Date"), txtVoucherDate);
    voucherFields->addRow(QStringLiteral("Journal Voucher No"), txtJvNo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdSave, cmdDelete, cmdRefresh, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(scheme);
    layout->addWidget(voucher);
    layout->addWidget(grdSchemes);
    layout->addLayout(buttons);
    ui::guard([this] { Form_Load(); });
}

void AdvBrokMst::Form_Load() {
    FillExchangeCombo(session_, cboExchange);
    cboExchange->setCurrentText(session_.currentExchange);
    narrations_ = AdvanceNarrations::read(session_);
    const auto settings = AdvanceSettings::read(session_);
    const QString today = dmy(GetServerDate(session_));
    txtStart->setText(today);
    txtVoucherDate->setText(today);
    cboRenew->setCurrentText(settings && !settings->autoRenew.isEmpty() ? settings->autoRenew : QStringLiteral("N"));
    cboStax->setCurrentText(settings && !settings->serviceTaxOnBrokerage.isEmpty() ? settings->serviceTaxOnBrokerage
                                                                                   : QStringLiteral("Y"));
    cboUnit->setCurrentIndex(-1);
    cboSlab->setCurrentIndex(-1);
}

SchemeForm AdvBrokMst::form() const {
    SchemeForm f;
    f.exchange = cboExchange->currentText();
    f.client = txtClient->text().trimmed();
    f.link = txtLink->text().trimmed();
    f.schemeCode = cboScheme->currentText().trimmed();
    f.start = readDateText(txtStart->text());
    f.end = readDateText(txtEnd->text());
    f.type = cboUnit->currentText();
    f.periodText = txtPeriod->text();
    f.serviceTax = cboStax->currentText();
    f.amountText = txtAmount->text();
    f.chequeNo = chequeNo_;
    f.bankCode = bankCode_;
    f.bankVoucherNo = bankVoucherNo_;
    f.voucherDate = readDateText(txtVoucherDate->text());
    f.preClosure = readDateText(txtPreClosure->text());
    f.autoRenew = cboRenew->currentText();
    f.renewType = cboType->currentText();
    f.changeSlabDate = cboSlab->currentText();
    return f;
}

void AdvBrokMst::fromPartyMaster() {
    const auto party =
        session_.db().queryRow(QStringLiteral("SELECT FDMARGINCODE, SCHEMECODE FROM %1 WHERE PAR_CODE = ?")
                                   .arg(session_.table(tables::CUPARTYMST)),
                               {txtClient->text().trimmed()});
    txtLink->setText(party ? party->text(0) : QString());
    cboScheme->setCurrentText(party ? party->text(1) : QString());
}

void AdvBrokMst::showNumber() {
    txtJvNo->setText(previewJournalNumber(session_, readDateText(txtVoucherDate->text())));
}

void AdvBrokMst::ref() {
    for (QLineEdit* box : {txtLink, txtAmount, txtEnd, txtPeriod, txtPreClosure, txtJvNo})
        box->clear();
    chequeNo_ = {};
    bankCode_.clear();
    bankVoucherNo_.clear();
    cboType->setCurrentIndex(0);
    cboScheme->setCurrentText(QString());
    const QString today = dmy(GetServerDate(session_));
    txtStart->setText(today);
    txtVoucherDate->setText(today);
    cboUnit->setCurrentText(QStringLiteral("M"));
    cboStax->setCurrentText(QStringLiteral("Y"));
    cboRenew->setCurrentText(QStringLiteral("Y"));
    cboSlab->setCurrentText(QStringLiteral("N"));
    grdSchemes->clearContents();
    grdSchemes->setRowCount(10);
    if (!txtClient->text().trimmed().isEmpty())
        fromPartyMaster();
    showNumber();
}

void AdvBrokMst::getdata() {
    const QList<AdvanceScheme> schemes =
        clientSchemes(session_, cboExchange->currentText(), txtClient->text().trimmed());
    if (schemes.isEmpty()) {
        ref();
        return;
    }
    const AdvanceScheme& a = schemes.first();
    txtLink->setText(a.link);
    txtStart->setText(dmy(a.start));
    txtAmount->setText(QString::number(a.amount, 'f', 2));
    txtEnd->setText(dmy(a.end));
    txtPeriod->setText(QString::number(a.period));
    txtVoucherDate->setText(dmy(a.jvDate));
    txtJvNo->setText(a.jvNo);
    cboUnit->setCurrentText(a.type);
    cboStax->setCurrentText(a.serviceTax);
    cboRenew->setCurrentText(a.autoRenew);
    cboType->setCurrentText(a.renewType.isEmpty() ? QStringLiteral(" ") : a.renewType);
    cboSlab->setCurrentText(a.changeSlabDate.isEmpty() ? QStringLiteral("N") : a.changeSlabDate);
    txtPreClosure->setText(dmy(a.preClosure));
    chequeNo_ = a.chequeNo;
    bankCode_ = a.bank;
    bankVoucherNo_ = a.bankVoucherNo;
    grdSchemes->setRowCount(std::max<int>(10, int(schemes.size())));
    for (int row = 0; row < schemes.size(); ++row)
        for (const auto& [column, day] :
             {std::pair{0, schemes[row].start}, {1, schemes[row].end}, {2, schemes[row].preClosure}})
            grdSchemes->setItem(row, column, new QTableWidgetItem(dmy(day)));
}

void AdvBrokMst::clientLeft() {
    getdata();
    fromPartyMaster();
}

bool AdvBrokMst::dateLeft(QLineEdit* box, const QString& invalid) {
    QString text = box->text();
    if (text.isEmpty())
        return false;
    if (!CheckDateText(session_, text)) {
        ui::dialogs().message({QStringLiteral("Validate"), invalid, ui::Icon::Information}, this);
        box->setFocus();
        return false;
    }
    box->setText(session_.vars.validDateText);
    return true;
}

void AdvBrokMst::startDateLeft() {
    if (!dateLeft(txtStart, QStringLiteral("Invalid Date!")))
        return;
    txtVoucherDate->setText(txtStart->text());
    showNumber();
}

void AdvBrokMst::voucherDateLeft() {
    if (dateLeft(txtVoucherDate, QStringLiteral("Invalid Date!")))
        showNumber();
}

void AdvBrokMst::periodLeft() {
    const QString text = txtPeriod->text().trimmed();
    if (text.isEmpty())
        return;
    bool number = false;
    const int period = text.toInt(&number);
    if (!number) {
        ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Enter Numeric Value"), ui::Icon::Warning},
                              this);
        txtPeriod->setFocus();
        return;
    }
    const QDate start = readDateText(txtStart->text());
    if (start.isValid())
        txtEnd->setText(dmy(schemeEndDate(start, cboUnit->currentText(), period)));
}

void AdvBrokMst::Save_Click() {
    ui::guard([this] {
        const SchemeSaveResult saved = saveAdvanceScheme(session_, form(), narrations_);
        if (saved.result.message.text.isEmpty())
            return;
        ui::dialogs().message(saved.result.message, this);
        if (saved.result.outcome == Outcome::Done) {
            txtClient->clear();
            ref();
        }
    });
}

void AdvBrokMst::Delete_Click() {
    ui::guard([this] {
        const RunResult deleted = deleteAdvanceScheme(session_, form(), txtJvNo->text().trimmed());
        ui::dialogs().message(deleted.message, this);
        ref();
    });
}

}  // namespace velto::billing
