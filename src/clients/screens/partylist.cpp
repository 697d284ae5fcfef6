#include "partylist.h"

#include "common/ClientSearch.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

const QString kDebtors = QStringLiteral("Sundry Debtors/Creditors");
const QString kBoth = QStringLiteral("BOTH");
// The client list prints 60 lines a page at 12 characters an inch.
constexpr int kLinesPerPage = 60;
constexpr int kCharactersPerInch = 12;
QPushButton* command(const QString& caption, const QString& tip, QWidget* parent) {
    QPushButton* b = ui::button(caption, parent);
    b->setToolTip(tip);
    return b;
}

QComboBox* openList(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    return box;
}

}  // namespace

partylist::partylist(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("partylist"));
    setWindowTitle(QStringLiteral("Client Master Printing"));

    txtDateFrom = ui::textBox(this, 10);
    txtDateTo = ui::textBox(this, 10);
    cboAccountGroup = openList(this);
    cboExchange = new QComboBox(this);
    cboBranch = openList(this);
    cboGroup = openList(this);
    chkDetail = new QCheckBox(QStringLiteral("Detail Report"), this);
    fraFields = new QGroupBox(QStringLiteral("Print Fields"), this);
    const auto box = [this](const char* caption) { return new QCheckBox(QLatin1String(caption), fraFields); };
    chkAddress = box("Address");
    chkPhone = box("Phone No.");
    chkEmail = box("E-Mail ID");
    chkBranch = box("Branch");
    chkGroup = box("Group");
    chkOpened = box("A/c Opening Date");
    chkUci = box("UCI Code");
    chkPan = box("Pan No.");
    chkOpBal = box("Opening Bal.");
    chkBrokerage = box("Brokerage");
    chkSelectAll = box("Select All");
    cmdOk = ui::button(QStringLiteral("OK"), fraFields);
    cmdFieldsExit = ui::button(QStringLiteral("Exit"), fraFields);
    cmdView = command(QStringLiteral("&View"), QStringLiteral("View(Ctrl+S)"), this);
    cmdDosPrint = command(QStringLiteral("&Dos Print"), QStringLiteral("Dos Print(Ctrl+P)"), this);
    cmdExport = command(QStringLiteral("E&xport"), QStringLiteral("Export(Ctrl+X)"), this);
    cmdExit = command(QStringLiteral("&Exit"), QStringLiteral("Exit(Ctrl+E)"), this);
    CRViewer1 = new report::ReportViewer(this);

    onLostFocus(cboAccountGroup, [this] { cboAccountGroup_LostFocus(); });
    onLostFocus(txtDateFrom, [this] {
        CheckDateBox(txtDateFrom);
        txtDateTo->setText(txtDateFrom->text());
    });
    onLostFocus(txtDateTo, [this] { CheckDateBox(txtDateTo); });
    connect(chkDetail, &QCheckBox::clicked, this, &partylist::chkDetail_Click);
    connect(chkSelectAll, &QCheckBox::clicked, this, &partylist::chkSelectAll_Click);
    connect(cmdOk, &QPushButton::clicked, this, &partylist::cmdOk_Click);
    connect(cmdFieldsExit, &QPushButton::clicked, this, &partylist::cmdFieldsExit_Click);
    connect(cmdView, &QPushButton::clicked, this, &partylist::View);
    connect(cmdDosPrint, &QPushButton::clicked, this, &partylist::cmdDosPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &partylist::cmdExport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &partylist::close);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Show"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &partylist::View);
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                       &partylist::mnuDosPrint_Click);
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::CTRL | Qt::Key_X), this, &partylist::mnuExport_Click);
    options->addAction(QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_E), this, &partylist::close);

    auto* dates = new QHBoxLayout;
    dates->addWidget(txtDateFrom);
    dates->addWidget(txtDateTo);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Date From"), dates);
    form->addRow(QStringLiteral("Account Group"), cboAccountGroup);
    form->addRow(QStringLiteral("Exchange"), cboExchange);
    form->addRow(QStringLiteral("Branch"), cboBranch);
    form->addRow(QStringLiteral("Group "), cboGroup);
    form->addRow(QString(), chkDetail);
    auto* fieldGrid = new QGridLayout(fraFields);
    const QList<QCheckBox*> boxes = fieldBoxes() << chkSelectAll;
    for (int i = 0; i < boxes.size(); ++i)
        fieldGrid->addWidget(boxes[i], i / 2, i % 2);
    fieldGrid->addWidget(cmdOk, 6, 0);
    fieldGrid->addWidget(cmdFieldsExit, 6, 1);
    fraFields->setVisible(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdView, cmdDosPrint, cmdExport, cmdExit})
        buttons->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(fraFields);
    left->addLayout(buttons);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(left);
    layout->addWidget(CRViewer1, 1);
    resize(1000, 640);

    FillExchangeCombo(session_, cboExchange);
    cboExchange->addItem(kBoth);
    cboExchange->setCurrentText(session_.currentExchange);
    ui::guard([&] {
        FillBranchCombo(session_, cboBranch);
        FillGroupClientCombo(session_, cboGroup);
        cboAccountGroup->addItems(accountGroups(session_));
    });
    cboBranch->setCurrentText(QString());
    cboGroup->setCurrentText(QString());
    cboAccountGroup->setCurrentText(kDebtors);
}

QList<QCheckBox*> partylist::fieldBoxes() const {
    return {chkAddress, chkPhone, chkEmail, chkBranch, chkGroup, chkOpened, chkUci, chkPan, chkOpBal, chkBrokerage};
}

ClientListingFilters partylist::filters() const {
    ClientListingFilters f;
    f.exchange = cboExchange->currentText();
    f.dateFrom = readDateText(txtDateFrom->text());
    f.dateTo = readDateText(txtDateTo->text());
    f.branch = cboBranch->currentText().trimmed();
    f.groupClient = cboGroup->currentText().trimmed();
    f.accountGroup = cboAccountGroup->currentText().trimmed();
    return f;
}

ClientListingFields partylist::fields() const {
    ClientListingFields f;
    f.address = chkAddress->isChecked();
    f.phone = chkPhone->isChecked();
    f.email = chkEmail->isChecked();
    f.branch = chkBranch->isChecked();
    f.group = chkGroup->isChecked();
    f.opened = chkOpened->isChecked();
    f.uciCode = chkUci->isChecked();
    f.pan = chkPan->isChecked();
    f.openingBalance = chkOpBal->isChecked();
    f.brokerage = chkBrokerage->isChecked();
    return f;
}

void partylist::cboAccountGroup_LostFocus() {
    if (cboAccountGroup->currentText().trimmed() != kDebtors)
        cboExchange->setCurrentText(kBoth);
}

void partylist::chkDetail_Click() { fraFields->setVisible(chkDetail->isChecked()); }

void partylist::chkSelectAll_Click() {
    for (QCheckBox* b : fieldBoxes())
        b->setChecked(chkSelectAll->isChecked());
}

void partylist::cmdOk_Click() {
    detail_.emplace(filters(), fields());
    fraFields->setVisible(false);
}

void partylist::cmdFieldsExit_Click() {
    fraFields->setVisible(false);
    chkDetail->setChecked(false);
}

void partylist::View() {
    ui::guard([&] {
        if (!chkDetail->isChecked()) {
            report_ =
                std::make_shared<report::Report>(clientListingReport(clientListingSummary(session_, filters()), false));
            report_->setUserPaperSize(2400, 3500);
        } else {
            // Before any "OK" the listing takes the ticks and filters as they stand.
            const auto [f, ticked] = detail_.value_or(std::pair{filters(), fields()});
            report_ =
                std::make_shared<report::Report>(clientListingReport(clientListingDetail(session_, f, ticked), true));
            for (const QString& printer : report::installedPrinters())
                if (report::kDotMatrixAndPlotterPrinters.contains(printer)) {
                    report_->setUserPaperSize(2400, 3500);
                    report::setCurrentPrinter(printer);
                }
        }
        CRViewer1->setReportSource(report_);
        CRViewer1->ViewReport();
    });
}

const report::Report& partylist::heldReport() const {
    if (!report_)
        throw report::ReportError(QStringLiteral("No report has been viewed yet."));
    return *report_;
}

bool partylist::party_exp() {
    const report::Report& held = heldReport();
    const QString file = report::chooseExportFile(QStringLiteral("Client Master Printing"), QDate::currentDate(),
                                                  QStringLiteral(".txt"), this);
    if (file.isEmpty())
        return false;
    held.exportText(file, {kLinesPerPage, kCharactersPerInch});
    return true;
}

void partylist::cmdExport_Click() {
    View();
    if (report_)
        ui::guard([&] { party_exp(); });
}

void partylist::cmdDosPrint_Click() {
    View();
    if (report_)
        ui::guard([&] { report::dosPrint(*report_, kCharactersPerInch, kLinesPerPage); });
}

void partylist::mnuExport_Click() {
    bool written = false;
    if (ui::guard([&] { written = party_exp(); }) && written)
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Succesfully"), this);
}

void partylist::mnuDosPrint_Click() {
    ui::guard([&] { report::dosPrint(heldReport(), kCharactersPerInch, kLinesPerPage); });
}

}  // namespace velto::clients
