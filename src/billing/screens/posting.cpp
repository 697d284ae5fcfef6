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

// The reference rates of the cross-currency pairs are in force from this day.
const QDate kRefRatesFrom{2018, 3, 13};

}  // namespace

posting::posting(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry), prompts_(session, this), run_(session) {
    setObjectName(QStringLiteral("posting"));
    setWindowTitle(QStringLiteral("Bill Posting ( MTM+Expiry )"));
    static_cast<PostingFields&>(*this) = makePostingFields(this, QStringLiteral("Daily MTM"));
    prompts_.showCaptionsIn(Label3);
    mnuMissing = menu->addAction(QStringLiteral("Missing Posting"));
    mnuOption = menu->addAction(QStringLiteral("Option Bill Posting"));
    mnuOption->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("Option_Posting")));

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
    ui::guard([this] { pickClient(session_, this); });
}

void posting::Command2_Click() { close(); }

BillRunRequest posting::request() const { return PostingFields::request(type(), session_.vars.batchMode); }

void posting::Command4_Click() {
    ui::guard([this] {
        range_ = proceed(session_, run_, prompts_, type());
        Post_Range = range_.inRange;
        if (range_.last) {
            runOk = range_.last->runOk;
            lineNo = range_.last->lineNo;
        }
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
        CarryForward::prepare(session_);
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
        LedgerJournal journal(session_, work);
        callTrade(session_, EXCHANGE, tdt, PDt, client).remove(journal);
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
