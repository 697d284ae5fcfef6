#include "posting.h"

#include "Postingcheck.h"
#include "billing/BillMasterChecks.h"
#include "billing/CallTradeCharges.h"
#include "billing/ExpiryBrokerage.h"
#include "billing/FuturesCarryForward.h"
#include "billing/PerLotBrokerage.h"
#include "billing/PostingDates.h"
#include "common/DateText.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

QDateEdit* dateBox(QWidget* parent) {
    auto* box = new QDateEdit(parent);
    box->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    box->setCalendarPopup(true);
    return box;
}

// The reference rates of the cross-currency pairs are in force from this day.
const QDate kRefRatesFrom{2018, 3, 13};

}  // namespace

posting::posting(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry), prompts_(session, this), run_(session) {
    setObjectName(QStringLiteral("posting"));
    setWindowTitle(QStringLiteral("Bill Posting ( MTM+Expiry )"));
    Option1 = new QRadioButton(QStringLiteral("Daily MTM"), this);
    Option2 = new QRadioButton(QStringLiteral("Expiry"), this);
    Option1->setChecked(true);
    auto* types = new QButtonGroup(this);
    types->addButton(Option1);
    types->addButton(Option2);
    Combo1 = new QComboBox(this);
    Label1 = new QLabel(QStringLiteral("Trade Date"), this);
    DTP1 = dateBox(this);
    Label2 = new QLabel(QStringLiteral("Date To"), this);
    DTP2 = dateBox(this);
    DTP3 = dateBox(this);
    DTP9 = dateBox(this);
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Command3 = ui::button(QStringLiteral("..."), this);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Check2 = new QCheckBox(QStringLiteral("Brokerage on Expiry"), this);
    Check3 = new QCheckBox(QStringLiteral("Ignore Brokerage Check"), this);
    Check4 = new QCheckBox(QStringLiteral("New System1"), this);
    Check5 = new QCheckBox(QStringLiteral("Stamp Master Wise"), this);
    Label4 = new QLabel(QStringLiteral("Status"), this);
    Label3 = new QLabel(this);
    Label3->setStyleSheet(QStringLiteral("color: blue"));
    prompts_.showCaptionsIn(Label3);
    Command4 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu(QStringLiteral("&Options"));
    mnuClientHelp = options->addAction(QStringLiteral("Client Help"));
    mnuClientHelp->setShortcut(Qt::Key_F3);
    mnuProceed = options->addAction(QStringLiteral("Proceed"));
    mnuProceed->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"));
    mnuMissing = menu->addAction(QStringLiteral("Missing Posting"));
    mnuOption = menu->addAction(QStringLiteral("Option Bill Posting"));
    mnuOption->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("Option_Posting")));

    auto* frame = new QGroupBox(QStringLiteral("Bill Posting"), this);
    auto* fields = new QFormLayout(frame);
    auto* billTypes = new QHBoxLayout;
    billTypes->addWidget(Option1);
    billTypes->addWidget(Option2);
    fields->addRow(billTypes);
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    auto* dates = new QHBoxLayout;
    dates->addWidget(DTP1);
    dates->addWidget(Label2);
    dates->addWidget(DTP2);
    fields->addRow(Label1, dates);
    fields->addRow(QStringLiteral("Posting Date"), DTP3);
    fields->addRow(QStringLiteral("Previous Day"), DTP9);
    auto* client = new QHBoxLayout;
    client->addWidget(Text1);
    client->addWidget(Command3);
    fields->addRow(QStringLiteral("Selective Client"), client);
    for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check5})
        fields->addRow(box);
    fields->addRow(Label4, Label3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command4);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(Option1, &QRadioButton::clicked, this, &posting::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &posting::Option2_Click);
    onLostFocus(DTP1, [this] { DTP1_LostFocus(); });
    onLostFocus(Combo1, [this] { Combo1_LostFocus(); });
    connect(Command3, &QPushButton::clicked, this, &posting::Command3_Click);
    connect(mnuClientHelp, &QAction::triggered, this, &posting::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &posting::Command4_Click);
    connect(mnuProceed, &QAction::triggered, this, &posting::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &posting::Command2_Click);
    connect(mnuExit, &QAction::triggered, this, &posting::Command2_Click);
    connect(mnuMissing, &QAction::triggered, this, [this] {
        Postingcheck check(session_, this);
        ui::runModal(check);
    });
    connect(mnuOption, &QAction::triggered, this,
            [this] { registry_->open(QStringLiteral("Option_Posting"), {}, Modality::Modeless); });

    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        const QDate today = QDate::currentDate();
        DTP1->setDate(today);
        DTP2->setDate(today);
        DTP1_LostFocus();
        readParameters();
        const std::optional<SiblingDatabase> capital = session_.siblings.of(QStringLiteral("NSE"));
        capLinkName = capital ? capital->link : QString();
        capLinkOwner = capital ? capital->owner : QStringLiteral("SYSADM");
        Check4->setChecked(session_.vars.newBillSys == QLatin1String("Y"));
        Check2->setChecked(!session_.vars.companyName.startsWith(QLatin1String("ZIRFU")));
    });
}

BillType posting::type() const { return Option2->isChecked() ? BillType::DlyExp : BillType::DlyMtm; }

void posting::readParameters() {
    const std::optional<ParameterRow> row = ParameterRow::of(
        session_, Combo1->currentText(),
        {QStringLiteral("ADV_BROK_ENABLE"), QStringLiteral("CLTR_CONTROLAC"), QStringLiteral("TOT_CONTROLAC")});
    advBrokEnable = row ? row->text(QStringLiteral("ADV_BROK_ENABLE")) : QStringLiteral("N");
    cltrControlAc = row ? row->text(QStringLiteral("CLTR_CONTROLAC")) : QString();
    totControlAc = row ? row->text(QStringLiteral("TOT_CONTROLAC")) : QString();
}

void posting::showDates(const QDate& postingDate, const QDate& previousDay) {
    DTP3->setDate(postingDate);
    DTP9->setDate(previousDay);
}

// One rule for every path: the expiry bills settle the working day after
// the daily bills, and the previous day is the exchange's latest earlier
// trading day, special sessions included.
void posting::DTP1_LostFocus() {
    ui::guard([this] {
        DTP2->setDate(DTP1->date());
        mtmDays = GetMtmDays(session_, Combo1->currentText());
        const PostingDates dates = PostingDates::of(session_, DTP1->date(), Combo1->currentText());
        showDates(dates.postingDate(type()), dates.previousDay);
    });
}

void posting::Combo1_LostFocus() {
    DTP1_LostFocus();
    ui::guard([this] { readParameters(); });
}

void posting::Option1_Click() {
    billType = QStringLiteral("DLYMTM");
    Label1->setText(QStringLiteral("Trade Date From"));
    Label2->show();
    DTP2->show();
    ui::guard([this] {
        DTP2->setDate(DTP1->date());
        mtmDays = GetMtmDays(session_, Combo1->currentText());
        DTP3->setDate(PostingDates::of(session_, DTP1->date(), Combo1->currentText()).billDate);
    });
}

void posting::Option2_Click() {
    billType = QStringLiteral("DLYEXP");
    Label1->setText(QStringLiteral("Expiry Date"));
    Label2->hide();
    DTP2->hide();
    ui::guard([this] {
        DTP2->setDate(DTP1->date());
        mtmDays = GetMtmDays(session_, Combo1->currentText());
        DTP3->setDate(PostingDates::of(session_, DTP1->date(), Combo1->currentText()).expiryBillDate);
    });
}

void posting::Command3_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        if (!lookup.v_client.isEmpty())
            Text1->setText(lookup.v_client);
    });
}

void posting::Command2_Click() { close(); }

BillRunRequest posting::request() const {
    BillRunRequest r;
    r.exchange = Combo1->currentText();
    r.tradeDate = DTP1->date();
    r.postingDate = DTP3->date();
    r.previousDay = DTP9->date();
    r.client = Text1->text().trimmed();
    r.type = type();
    r.deleteOnly = Check1->isChecked();
    r.brokerageOnExpiry = Check2->isChecked();
    r.ignoreBrokerageCheck = Check3->isChecked();
    r.setBased = Check4->isChecked();
    r.stampMasterWise = Check5->isChecked();
    r.batchMode = session_.vars.batchMode;
    return r;
}

void posting::Command4_Click() {
    ui::guard([this] {
        range_ = RangePosting(session_, run_, prompts_).post(request(), DTP2->date());
        Post_Range = range_.inRange;
        if (range_.last) {
            runOk = range_.last->runOk;
            lineNo = range_.last->lineNo;
            if (range_.inRange) {
                DTP1->setDate(range_.days.last().tradeDate);
                DTP2->setDate(range_.days.last().tradeDate);
                showDates(range_.last->postingDate, range_.last->previousDay);
            }
        }
        Label3->clear();
    });
}

void posting::PCF(const QDate& TradeDate, const QString& EXCHANGE, const QString& billtype) {
    ui::guard([&] {
        CarryForward cf;
        cf.tradeDate = TradeDate;
        cf.previousDay = DTP9->date();
        cf.exchange = EXCHANGE;
        cf.client = Text1->text().trimmed();
        cf.refRateOn = TradeDate >= kRefRatesFrom;
        const bool expiry = billtype == QLatin1String("DLYEXP");
        if (expiry && Check2->isChecked())
            ExpiryBrokerage::prepare(session_);
        db::Transaction work(session_.db());
        if (expiry) {
            cf.expiry(session_);
            if (Check2->isChecked())
                ExpiryBrokerage{TradeDate, EXCHANGE}.run(session_);
        } else {
            cf.daily(session_);
        }
        cf.derivedColumns(session_);
        work.commit();
    });
}

void posting::brokcal(const QString& client, const QString& TradeDate) {
    ui::guard([&] {
        Label1->setText(client);
        db::Transaction work(session_.db());
        PerLotBrokerage{readDateText(TradeDate), Combo1->currentText(), {QStringLiteral("CL")}, client}.apply(session_);
        work.commit();
    });
}

namespace {

CallTradeCharges callTrade(const Session& s, const QString& exchange, const QString& tdt, const QString& pdt,
                           const QString& client) {
    CallTradeCharges c;
    c.tradeDate = readDateText(tdt);
    c.postingDate = readDateText(pdt);
    c.exchange = exchange;
    c.client = client;
    const ParameterRow row =
        ParameterRow::required(s, exchange, {QStringLiteral("SBCCONTROLCODE"), QStringLiteral("KKCCONTROLCODE")});
    c.sbcAccount = row.text(QStringLiteral("SBCCONTROLCODE"));
    c.kkcAccount = row.text(QStringLiteral("KKCCONTROLCODE"));
    c.sbcRate = GetSbcRate(s, c.tradeDate, exchange);
    c.kkcRate = GetKkcRate(s, c.tradeDate, exchange);
    return c;
}

}  // namespace

void posting::DEL_CallTR(const QString& EXCHANGE, const QString& tdt, const QString& PDt, const QString& client) {
    ui::guard([&] {
        db::Transaction work(session_.db());
        callTrade(session_, EXCHANGE, tdt, PDt, client).remove(session_);
        work.commit();
    });
}

void posting::Call_Tr(const QString& EXCHANGE, const QString& tdt, const QString& PDt, const QString& client) {
    ui::guard([&] {
        const CallTradeCharges charges = callTrade(session_, EXCHANGE, tdt, PDt, client);
        LedgerJournal::prepare(session_);
        CallTradeCharges::prepare(session_);
        db::Transaction work(session_.db());
        LedgerJournal journal(session_, work);
        charges.post(session_, journal);
        journal.close();
        work.commit();
    });
}

bool posting::Validate() {
    bool failed = false;
    ui::guard([this, &failed] {
        const MasterCheckFinding finding =
            BillMasterChecks::check(session_, DTP1->date(), Combo1->currentText(), Text1->text().trimmed());
        failed = finding.failed();
        if (failed)
            prompts_.masterCheckFailed(finding);
    });
    return failed;
}

}  // namespace velto::billing
