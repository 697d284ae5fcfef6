/*
 * Drives option bill posting from a shared set of posting fields. The radio buttons choose daily
 * or expiry bills, and each change of type, date or exchange ends in showDates, which works out
 * the posting date and previous day again. Proceed passes the run, the prompts and the type to
 * proceed and keeps the outcome for callers to read. PCF and brokcal are separate steps, each
 * committing its own transaction.
 */
#include "Option_Posting.h"

#include "billing/OptionSettlement.h"
#include "billing/PerLotBrokerage.h"
#include "billing/PostingDates.h"
#include "common/DateText.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::billing {

Option_Posting::Option_Posting(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), prompts_(session, this), run_(session) {
    setObjectName(QStringLiteral("Option_Posting"));
    setWindowTitle(QStringLiteral("Bill Posting ( Option+Expiry )"));
    // Assigns the whole PostingFields base at once, which sets the widget pointers. It has to come
    // before anything that uses Label3, the radio buttons or the menu actions.
    static_cast<PostingFields&>(*this) = makePostingFields(this, QStringLiteral("Option MTM"));
    prompts_.showCaptionsIn(Label3);

    // clicked is not emitted by setChecked, so code that switches the type itself must also call
    // Option1_Click or Option2_Click to bring captions, billType and dates into line.
    connect(Option1, &QRadioButton::clicked, this, &Option_Posting::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &Option_Posting::Option2_Click);
    onLostFocus(DTP1, [this] { DTP1_LostFocus(); });
    onLostFocus(Combo1, [this] { Combo1_LostFocus(); });
    connect(Command3, &QPushButton::clicked, this, &Option_Posting::Command3_Click);
    connect(mnuClientHelp, &QAction::triggered, this, &Option_Posting::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Option_Posting::Command4_Click);
    connect(mnuProceed, &QAction::triggered, this, &Option_Posting::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Option_Posting::Command2_Click);
    connect(mnuExit, &QAction::triggered, this, &Option_Posting::Command2_Click);

    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        const QDate today = QDate::currentDate();
        DTP1->setDate(today);
        DTP2->setDate(today);
        // Called directly, since setting a date moves no focus. It comes after the exchange and
        // the date are set because showDates reads both.
        DTP1_LostFocus();
        // This tick becomes brokerageOnExpiry in PCF. The prefix is matched with case, at the
        // start of the name only.
        Check2->setChecked(!session_.vars.companyName.startsWith(QLatin1String("ZIRFU")));
    });
}

// The radio button decides, not the billType text; with Option2 unchecked the answer is OptDly.
BillType Option_Posting::type() const { return Option2->isChecked() ? BillType::OptExp : BillType::OptDly; }

// One rule for every path (the box, the range and the batch): the expiry
// bills settle the working day after the daily bills, and the previous day
// is the exchange's latest earlier trading day.
void Option_Posting::showDates() {
    mtmDays = GetMtmDays(session_, Combo1->currentText());
    const PostingDates dates = PostingDates::of(session_, DTP1->date(), Combo1->currentText());
    // The posting date depends on the type as well as the day, which is why both radio handlers
    // come back through here.
    DTP3->setDate(dates.postingDate(type()));
    DTP9->setDate(dates.previousDay);
}

void Option_Posting::DTP1_LostFocus() {
    // Leaving the from date collapses the range to one day: with 3 to 7 June shown, leaving DTP1
    // again gives 3 to 3 June. The end date therefore has to be chosen after the start.
    DTP2->setDate(DTP1->date());
    ui::guard([this] { showDates(); });
}

void Option_Posting::Combo1_LostFocus() {
    ui::guard([this] { showDates(); });
}

void Option_Posting::Option1_Click() {
    billType = QStringLiteral("OPTDLY");
    Label1->setText(QStringLiteral("Trade Date From"));
    Label2->show();
    DTP2->show();
    DTP1_LostFocus();
}

// An expiry is a single day, so the end date is hidden. DTP1_LostFocus then sets it equal to the
// expiry date, and no earlier range end survives out of sight.
void Option_Posting::Option2_Click() {
    billType = QStringLiteral("OPTEXP");
    Label1->setText(QStringLiteral("Expiry Date"));
    Label2->hide();
    DTP2->hide();
    DTP1_LostFocus();
}

void Option_Posting::Command3_Click() {
    ui::guard([this] { pickClient(session_, this); });
}

void Option_Posting::Command2_Click() { close(); }

// The base name is spelled out because this request() hides the one in PostingFields.
BillRunRequest Option_Posting::request() const { return PostingFields::request(type(), session_.vars.batchMode); }

void Option_Posting::Command4_Click() {
    ui::guard([this] {
        range_ = proceed(session_, run_, prompts_, type());
        rangePosting = range_.inRange;
        // When the range ended without a last run, runOk and lineNo keep the values of the earlier
        // Proceed.
        if (range_.last) {
            runOk = range_.last->runOk;
            lineNo = range_.last->lineNo;
        }
    });
}

void Option_Posting::PCF(const QDate& TradeDate, const QString& EXCHANGE, const QString& billtype) {
    ui::guard([&] {
        OptionSettlement settlement;
        settlement.tradeDate = TradeDate;
        settlement.exchange = EXCHANGE;
        settlement.client = Text1->text().trimmed();
        settlement.brokerageOnExpiry = Check2->isChecked();
        settlement.progress = [this](int, const QString& caption) { Label3->setText(caption); };
        // Preparation is done before the transaction opens, so it is not part of the work
        // committed below.
        OptionSettlement::prepare(session_);
        db::Transaction work(session_.db());
        // A bill type text that billTypeOf does not know is run as daily bills. If run throws, the
        // commit is skipped.
        settlement.run(session_, billTypeOf(billtype).value_or(BillType::OptDly));
        work.commit();
    });
}

void Option_Posting::brokcal(const QString& client, const QString& TradeDate) {
    ui::guard([&] {
        // Label1 otherwise captions the trade date; the client's code stays there until a radio
        // handler sets the caption again.
        Label1->setText(client);
        db::Transaction work(session_.db());
        // The exchange comes from the box, not from an argument, so Combo1 must already show the
        // right one when this is called.
        PerLotBrokerage{
            readDateText(TradeDate), Combo1->currentText(), {QStringLiteral("EX"), QStringLiteral("AS")}, client}
            .apply(session_);
        work.commit();
    });
}

}  // namespace velto::billing
