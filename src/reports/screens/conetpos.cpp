#include "conetpos.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/CommodityNetPositionReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velto::reports {

using namespace positions;

conetpos::conetpos(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("conetpos"));
    setWindowTitle(QStringLiteral("Net Position"));
    layOut();
    FillExchangeCombo(session_, Combo1);
    Combo1->addItem(QStringLiteral("All"));
    Combo1->setCurrentText(session_.currentExchange);
    FillBranchCombo(session_, Combo2);
    Combo2->setCurrentText(QString());
    FillGroupClientCombo(session_, Combo3);
    Combo3->setCurrentText(QString());
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text3->setText(today);
    datesChosen();
}

void conetpos::layOut() {
    Combo1 = new QComboBox(this);
    auto* dates = new QGroupBox(QStringLiteral("Date Selection"), this);
    Option6 = new QRadioButton(QStringLiteral("As on Date"), dates);
    Option7 = new QRadioButton(QStringLiteral("Date Range"), dates);
    Option1 = new QRadioButton(QStringLiteral("Date Range(New)"), dates);
    Option6->setChecked(true);
    auto* dateRow = new QHBoxLayout(dates);
    for (QRadioButton* b : {Option6, Option7, Option1})
        dateRow->addWidget(b);
    Text1 = dateBox(this);
    Text2 = dateBox(this);
    Text5 = dateBox(this);
    Text3 = dateBox(this);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Text6 = ui::textBox(this, 10);
    Command5 = ui::button(QStringLiteral("F3"), this);
    Text4 = ui::textBox(this, 10);
    Combo3 = new QComboBox(this);
    Combo3->setEditable(true);
    Text7 = ui::textBox(this, 50);
    Command6 = ui::button(QStringLiteral("F4"), this);
    Text8 = ui::textBox(this, 20);
    Text9 = ui::textBox(this, 20);
    Command8 = ui::button(QStringLiteral("F5"), this);
    auto* options = new QGroupBox(QStringLiteral("Report Options"), this);
    Check1 = new QCheckBox(QStringLiteral("Include BF/CF"), options);
    Check2 = new QCheckBox(QStringLiteral("Include CL Trxn."), options);
    Check3 = new QCheckBox(QStringLiteral("Open Position Only"), options);
    Check4 = new QCheckBox(QStringLiteral("Zero Position Only"), options);
    Check5 = new QCheckBox(QStringLiteral("1st BF"), options);
    Check6 = new QCheckBox(QStringLiteral("Last CF"), options);
    Check7 = new QCheckBox(QStringLiteral("Show Exchange"), options);
    Check8 = new QCheckBox(QStringLiteral("Mkt Rate Basis"), options);
    Check9 = new QCheckBox(QStringLiteral("Show Client Totals"), options);
    Check9->setChecked(true);
    auto* optionGrid = new QVBoxLayout(options);
    optionGrid->addLayout(ui::inRow({Check1, Check2, Check3, Check4, Check5}));
    optionGrid->addLayout(ui::inRow({Check6, Check7, Check8, Check9}));
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command7 = ui::button(QStringLiteral("E-&Mail"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    ui::exitOnEscape(*this, [this] { Command4->click(); });

    for (QLineEdit* box : {Text1, Text2, Text3, Text6}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    for (QLineEdit* box : {Text6, Text4})
        onGotFocus(box, [box] { SelectAllText(box); });
    onLostFocus(Text1, [this] {
        if (Option7->isChecked())
            Text2->setText(Text1->text());
        Text3->setText(Text1->text());
    });
    onLostFocus(Text2, [this] { Text3->setText(Text2->text()); });
    onLostFocus(Text6, [this] {
        if (checkClient(Text6))
            Text4->setText(Text6->text());
    });
    onLostFocus(Text4, [this] { checkClient(Text4); });

    auto* menu = new QMenuBar(this);
    QMenu* items = menu->addMenu(QStringLiteral("&Options"));
    items->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this, [this] { Command5->click(); });
    items->addAction(QStringLiteral("Contract Help"), QKeySequence(Qt::Key_F4), this, [this] { Command6->click(); });
    items->addAction(QStringLiteral("Symbol Help"), QKeySequence(Qt::Key_F5), this, [this] { Command8->click(); });
    items->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command1->click(); });
    items->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, [this] { Command2->click(); });
    items->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, [this] { Command3->click(); });
    items->addAction(QStringLiteral("Exit"), this, [this] { Command4->click(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(dates);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({Text1, new QLabel(QStringLiteral("Date To"), this), Text2}));
    fields->addRow(QStringLiteral("Expiry Date"),
                   ui::inRow({Text5, new QLabel(QStringLiteral("Clos. Price Date"), this), Text3}));
    fields->addRow(QStringLiteral("Branch"), Combo2);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text6, Command5, Text4}));
    fields->addRow(QStringLiteral("Group"), Combo3);
    fields->addRow(QStringLiteral("Contract"), ui::inRow({Text7, Command6}));
    fields->addRow(QStringLiteral("User Id"), Text8);
    fields->addRow(QStringLiteral("Symbol"), ui::inRow({Text9, Command8}));
    fields->addRow(options);
    fields->addRow(ui::inRow({Command1, Command2, Command3, Command7, Command4}));
    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menu);
    page->addLayout(fields);

    for (QRadioButton* b : {Option6, Option7, Option1})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                datesChosen();
        });
    const auto rule = [this](QCheckBox* box, void (CommodityNetPositionRequest::*set)(bool)) {
        connect(box, &QCheckBox::clicked, this,
                [this, set](bool on) { keepOptions([&](CommodityNetPositionRequest& r) { (r.*set)(on); }); });
    };
    rule(Check1, &CommodityNetPositionRequest::setIncludeBfCf);
    rule(Check3, &CommodityNetPositionRequest::setOpenOnly);
    rule(Check4, &CommodityNetPositionRequest::setZeroOnly);
    rule(Check5, &CommodityNetPositionRequest::setFirstBf);
    rule(Check6, &CommodityNetPositionRequest::setLastCf);

    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard([this] { Command5_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { Command6_Click(); }); });
    connect(Command8, &QPushButton::clicked, this, [this] { ui::guard([this] { Command8_Click(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { ui::guard([this] { Command7_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
}

// "As on Date" has no last day and carries nothing apart; "Date
// Range(New)" leaves the carried parts as they were.
void conetpos::datesChosen() {
    const bool asOn = Option6->isChecked();
    if (asOn) {
        Text2->clear();
        Check5->setChecked(false);
        Check6->setChecked(false);
        Check5->setEnabled(false);
        Check6->setEnabled(false);
    } else if (Option7->isChecked()) {
        Check5->setEnabled(true);
        Check6->setEnabled(true);
    }
    Text2->setEnabled(!asOn);
}

void conetpos::keepOptions(const std::function<void(CommodityNetPositionRequest&)>& change) {
    CommodityNetPositionRequest r = request();
    change(r);
    for (const auto& [box, on] :
         {std::pair{Check1, r.includeBfCf}, std::pair{Check3, r.openOnly}, std::pair{Check4, r.zeroOnly},
          std::pair{Check5, r.firstBf}, std::pair{Check6, r.lastCf}}) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
}

bool conetpos::checkClient(QLineEdit* box) {
    if (box->text().isEmpty() || PartyExists(session_, box->text()))
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
    box->setFocus();
    return false;
}

CommodityNetPositionRequest conetpos::request() const {
    CommodityNetPositionRequest r;
    r.exchange = Combo1->currentText();
    r.dates = Option6->isChecked()   ? CommodityDates::AsOn
              : Option7->isChecked() ? CommodityDates::Range
                                     : CommodityDates::RangeWithCharges;
    r.dateFrom = readDateText(Text1->text());
    r.dateTo = readDateText(Text2->text());
    r.closingDate = readDateText(Text3->text());
    r.expiry = readDateText(Text5->text());
    r.branch = Combo2->currentText();
    r.clientFrom = Text6->text();
    r.clientTo = Text4->text();
    r.group = Combo3->currentText();
    r.contract = Text7->text();
    r.userId = Text8->text();
    r.symbol = Text9->text();
    r.includeBfCf = Check1->isChecked();
    r.includeClosed = Check2->isChecked();
    r.openOnly = Check3->isChecked();
    r.zeroOnly = Check4->isChecked();
    r.firstBf = Check5->isChecked();
    r.lastCf = Check6->isChecked();
    r.showExchange = Check7->isChecked();
    r.marketRate = Check8->isChecked();
    r.clientTotals = Check9->isChecked();
    return r;
}

PositionQuery conetpos::GetQuery() const { return commodityNetPosition(session_, request()); }

PositionQuery conetpos::GetQueryRange() const { return commodityNetPositionRange(session_, request()); }

void conetpos::netposfo() { report_ = commodityNetPositionReport(session_, request(), report::printerList()); }

QString conetpos::CONETPOS_EXPORT() {
    netposfo();
    return report::exportText(*report_, kCommodityNetPositionText, windowTitle(), request().dateFrom, this);
}

// Every action asks the same of the choices first; nothing is written or
// sent after a refusal.
bool conetpos::usable() {
    const QString refused = request().refusal();
    if (refused.isEmpty())
        return true;
    ui::inform(QStringLiteral("Validate"), refused, this);
    Combo1->setFocus();
    return false;
}

void conetpos::Command1_Click() {
    if (!usable())
        return;
    {
        ui::BusyPointer busy;
        netposfo();
    }
    viewReportModal(report_, QStringLiteral("ClientWise Net Position"), this);
}

// The report as plain text, without page breaks, for the site's print command.
void conetpos::Command2_Click() {
    if (!usable())
        return;
    ui::BusyPointer busy;
    netposfo();
    report::dosPrint(*report_, kCommodityNetPositionText.charactersPerInch, 0);
}

void conetpos::Command3_Click() {
    if (!usable())
        return;
    // Said only once the file is there: a failed write reaches the guard.
    QString written;
    if (ui::guard([&] {
            ui::BusyPointer busy;
            written = CONETPOS_EXPORT();
        }) &&
        !written.isEmpty())
        ui::inform(ui::applicationTitle(), QStringLiteral("File Exported"), this);
}

void conetpos::Command5_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    if (lookup.v_client.isEmpty())
        return;
    Text4->setText(lookup.v_client);
    Text6->setText(lookup.v_client);
}

void conetpos::Command6_Click() {
    conthelp lookup(session_, this);
    lookup.v_exch = Combo1->currentText();
    lookup.v_expdate = readDateText(Text1->text());
    lookup.v_book = ContractBook::Commodity;
    ui::runModal(lookup);
    if (lookup.picked())
        Text7->setText(lookup.v_cont);
}

void conetpos::Command8_Click() {
    symbolhelp lookup(session_, this);
    lookup.v_exch = Combo1->currentText();
    lookup.v_book = ContractBook::Commodity;
    ui::runModal(lookup);
    if (lookup.picked())
        Text9->setText(lookup.V_symbol);
}

void conetpos::Command7_Click() {
    if (!usable())
        return;
    ClientMailResult result;
    {
        ui::BusyPointer busy;
        result = mailCommodityNetPositions(session_, request(), askedIn(this));
    }
    ui::messageBox(result.title, result.text,
                   result.notReached.isEmpty() && result.title == QLatin1String("Message") ? ui::Icon::Information
                                                                                           : ui::Icon::Warning,
                   ui::Buttons::Ok, this);
}

}  // namespace velto::reports
