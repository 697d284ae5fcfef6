/*
 * Lets the user read, change and delete the tax rates stored for an exchange, tax type, code and
 * code type. chainOf reads those four values off the widgets and picks a RateChain, which does the
 * reading and storing. The usual path is code type, code, then the date range list, which is
 * refilled when it takes focus and loads the rates of its selected range. Saving passes Validate
 * and then either rewrites the selected range or opens a new one, depending on whether the
 * new-range boxes hold text. A change of exchange, tax type or code goes through forgetRange,
 * which ties the loaded rates to the key they were read for.
 */
#include "TaxMaster.h"

#include "RangeFields.h"
#include "billing/RateBook.h"
#include "billing/taxes/RateChain.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/BRHELP.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/Statehlp.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QButtonGroup>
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
#include <QRegularExpression>
#include <QVBoxLayout>

namespace velto::billing {

using taxes::RateChain;

namespace {

const QString kDayForm = QStringLiteral("dd-MM-yyyy");
// showRange fetches exactly these columns, so a column it is to read has to be named here as well
// as in its own table of boxes.
const QString kShownColumns = QStringLiteral(
    "TAXPER, CODETYPE, MAX_TAX, FUTPER, OPTPER, FUTINT, SEP_TAX4, FIXAMT, "
    "PASSIVE_TAX, OPTPASSIVE_TAX, SPFLAG");

// The passive rates were always stored as the number their text begins
// with: "0.002abc" is 0.002, text without one 0.
double leadingNumber(const QString& text) {
    // The pattern has no end anchor and no exponent part, so trailing text is ignored: "1e3" gives
    // 1 and "-.5x" gives -0.5.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).toDouble() : 0;
}

QLineEdit* rateBox(QWidget* parent) { return ui::textBox(parent, 14); }

}  // namespace

// Widgets are created first, then the signals, then the layout, and the starting values come last,
// because taxTypeChosen touches labels that exist only once the form rows are built.
TaxMaster::TaxMaster(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("TaxMaster"));
    setWindowTitle(QStringLiteral("Tax Master"));
    Combo1 = new QComboBox(this);
    Option2 = new QRadioButton(QStringLiteral("Client"), this);
    Option3 = new QRadioButton(QStringLiteral("State"), this);
    Option4 = new QRadioButton(QStringLiteral("Branch"), this);
    Option1 = new QRadioButton(QStringLiteral("Common"), this);
    // The group makes the four code types exclude one another. Option5 to Option7 have their own
    // parent box and exclude one another there, so choosing an option basis does not untick a code
    // type.
    auto* codeTypes = new QButtonGroup(this);
    for (QRadioButton* o : {Option2, Option3, Option4, Option1})
        codeTypes->addButton(o);
    Combo2 = new QComboBox(this);
    // The items go in before currentIndexChanged is connected below. Filling an empty box selects
    // its first item, and taxTypeChosen would otherwise run while futureInterestLabel_,
    // passiveLabel_ and noEffect_ are still null.
    Combo2->addItems({"TRXNTAX", "STAMP", "ADDMARGIN", "TAX1", "TAX2", "TAX3", "TAX4", "TOTMINBROK"});
    Label3 = new QLabel(QStringLiteral("Client Code"), this);
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Command4 = ui::button(QStringLiteral("F3"), this);
    Combo3 = new QComboBox(this);
    Command1 = ui::button(QStringLiteral("N"), this);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    // Command1_Click enables Text2 alone, so the user can move the start of a new range while its
    // end is only shown.
    Text2->setEnabled(false);
    Text3->setEnabled(false);
    auto* basis = new QGroupBox(QStringLiteral("FOR  OPTION Only"), this);
    Frame1 = basis;
    Option5 = new QRadioButton(QStringLiteral("Premium"), basis);
    Option6 = new QRadioButton(QStringLiteral("Strikeprice"), basis);
    Option7 = new QRadioButton(QStringLiteral("Strikeprice + Premium"), basis);
    auto* basisRow = new QHBoxLayout(basis);
    for (QRadioButton* o : {Option5, Option6, Option7})
        basisRow->addWidget(o);
    Text7 = rateBox(this);
    Text8 = rateBox(this);
    Text9 = rateBox(this);
    Text4 = rateBox(this);
    Text6 = rateBox(this);
    Text5 = ui::textBox(this, 10);
    // Nobody types here, yet chainOf reads the text as part of the key. codeTypeChosen keeps it in
    // step with the radio buttons.
    Text5->setEnabled(false);
    Text10 = rateBox(this);
    Text11 = rateBox(this);
    auto* separate = new QGroupBox(QStringLiteral("Separate"), this);
    Frame3 = separate;
    Check1 = new QCheckBox(QStringLiteral("StampDuty"), separate);
    Check2 = new QCheckBox(QStringLiteral("Trnx Tax"), separate);
    Check3 = new QCheckBox(QStringLiteral("Tax1"), separate);
    auto* separateRow = new QHBoxLayout(separate);
    for (QCheckBox* c : {Check1, Check2, Check3})
        separateRow->addWidget(c);
    Check4 = new QCheckBox(QStringLiteral("Consider as Fix Amt"), this);
    Command2 = ui::button(QStringLiteral("Save(F9)"), this);
    Command5 = ui::button(QStringLiteral("Delete"), this);
    Command6 = ui::button(QStringLiteral("Refresh(F2)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);

    // currentIndexChanged also fires when code changes the selection, whereas activated on Combo1
    // and clicked on the radio buttons answer to the user only. Code that sets those itself has to
    // call forgetRange or codeTypeChosen as well.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        taxTypeChosen();
        forgetRange();
    });
    connect(Combo1, &QComboBox::activated, this, [this] { forgetRange(); });
    for (QRadioButton* o : {Option2, Option3, Option4, Option1})
        connect(o, &QRadioButton::clicked, this, [this, o] { ui::guard([this, o] { codeTypeChosen(o); }); });
    connect(Text1, &QLineEdit::textEdited, this, [this] { forgetRange(); });
    EnterMovesOn(Text1);
    onLostFocus(Text1, [this] { ui::guard([this] { checkCode(); }); });
    // Ranges are looked up when the user reaches the list, with the exchange, tax type and code as
    // they stand then, and not on each keystroke in the code box.
    onGotFocus(Combo3, [this] { ui::guard([this] { listRanges(); }); });
    connect(Combo3, &QComboBox::activated, this, [this] { ui::guard([this] { showRange(); }); });
    onGotFocus(Text2, [this] { SelectAllText(Text2); });
    onLostFocus(Text2, [this] { checkNewStart(); });
    // Text10 and Text11 are left out here and in Validate, because their text is stored through
    // leadingNumber, which turns any input into a number.
    for (QLineEdit* box : {Text4, Text6, Text7, Text8, Text9})
        onLostFocus(box, [box] {
            if (!CheckNumericBox(box))
                box->setFocus();
        });
    const std::pair<QPushButton*, void (TaxMaster::*)()> actions[] = {{Command1, &TaxMaster::Command1_Click},
                                                                      {Command2, &TaxMaster::Command2_Click},
                                                                      {Command5, &TaxMaster::Command5_Click},
                                                                      {Command6, &TaxMaster::Command6_Click},
                                                                      {Command4, &TaxMaster::Command4_Click}};
    // A lambda cannot capture a structured binding by name in C++17, hence the copy of the member
    // pointer into a.
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this, [this, a = action] { ui::guard([this, a] { (this->*a)(); }); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // These entries click the buttons instead of calling the handlers, so a shortcut takes the
    // same guarded path as the mouse.
    options->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), Command4, &QPushButton::click);
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), Command2, &QPushButton::click);
    options->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::Key_F2), Command6, &QPushButton::click);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    // The registry may be null, and then the two master entries do nothing. Each menu action holds
    // its own copy of this lambda, since the local is gone by the time an entry is chosen.
    auto openModeless = [this](const char* name) {
        if (registry_)
            ui::guard([this, name] { registry_->show(QString::fromLatin1(name), {}, Modality::Modeless); });
    };
    bar->addAction(QStringLiteral("Service Tax Master"), this, [openModeless] { openModeless("StaxMst"); });
    bar->addAction(QStringLiteral("GST Master"), this, [openModeless] { openModeless("Tax_Detail"); });

    auto* fields = new QFormLayout;
    fields->addRow(ui::inRow({Option2, Option3, Option4, Option1}));
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Tax Type"), Combo2);
    fields->addRow(Label3, ui::inRow({Text1, Command4}));
    fields->addRow(QStringLiteral("Date Range"), ui::inRow({Combo3, Command1, Text2, Text3}));
    fields->addRow(Frame1);
    fields->addRow(QStringLiteral("Future %"), Text7);
    fields->addRow(QStringLiteral("Option %"), Text8);
    futureInterestLabel_ = new QLabel(QStringLiteral("Fut Interest %"), this);
    fields->addRow(futureInterestLabel_, Text9);
    fields->addRow(QStringLiteral("Tax %"), Text4);
    fields->addRow(QStringLiteral("Maximum"), ui::inRow({Text6, Text5}));
    passiveLabel_ = new QLabel(QStringLiteral("Fut Passive Tax %"), this);
    fields->addRow(passiveLabel_, Text10);
    fields->addRow(QStringLiteral("Opt. Passive Tax %"), Text11);
    fields->addRow(Frame3);
    fields->addRow(Check4);
    noEffect_ = new QLabel(this);
    noEffect_->setObjectName(QStringLiteral("noEffect"));
    noEffect_->setWordWrap(true);
    fields->addRow(noEffect_);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(ui::inRow({Command2, Command5, Command6, Command3}));

    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Option2->setChecked(true);
    Option5->setChecked(true);
    Text5->setText(QStringLiteral("CLIENT"));
    // The first tax type was selected before its signal was connected, so the visible fields and
    // the notice have to be set by hand here.
    taxTypeChosen();
    Check4->hide();
}

// Changes visibility and captions only. A hidden box is still filled by showRange and still
// written by fieldValues, so a stored rate that the tax type does not show is carried back by a
// save.
void TaxMaster::taxTypeChosen() {
    const QString type = Combo2->currentText();
    const bool tax4 = type == QLatin1String("TAX4");
    const bool tradeWise =
        type == QLatin1String("TAX1") || type == QLatin1String("TAX2") || type == QLatin1String("TAX3");
    const bool interest =
        type == QLatin1String("TRXNTAX") || type == QLatin1String("TAX2") || type == QLatin1String("TAX3");
    Frame3->setVisible(tax4);
    Check4->setVisible(tax4 || tradeWise);
    Check4->setText(tax4 ? QStringLiteral("Consider as Fix Amt") : QStringLiteral("TradeWise"));
    for (QWidget* w : std::initializer_list<QWidget*>{futureInterestLabel_, Text9, passiveLabel_, Text10})
        w->setVisible(interest);
    // The rates a charge's bills read: the option basis of the stamp duty,
    // the turnover tax and TAX1, the maximum of the stamp duty and TAX3,
    // the passive rates of the turnover tax. Saved all the same, as older
    // versions kept them.
    QStringList unread;
    if (type != QLatin1String("STAMP") && type != QLatin1String("TRXNTAX") && type != QLatin1String("TAX1"))
        unread << QStringLiteral("the option basis");
    if (type != QLatin1String("STAMP") && type != QLatin1String("TAX3"))
        unread << QStringLiteral("Maximum");
    if (type != QLatin1String("TRXNTAX"))
        unread << QStringLiteral("the passive rates");
    // The notice is put together from unread: TAX1 gives "Maximum, the passive rates" and STAMP
    // just "the passive rates". ADDMARGIN is neither a charge nor TOTMINBROK, so its text is
    // cleared and the label hidden.
    const bool charge =
        type == QLatin1String("STAMP") || type == QLatin1String("TRXNTAX") || type.startsWith(QLatin1String("TAX"));
    if (charge)
        noEffect_->setText(
            QStringLiteral("No effect on the bills of %1: %2.").arg(type, unread.join(QStringLiteral(", "))));
    else if (type == QLatin1String("TOTMINBROK"))
        noEffect_->setText(
            QStringLiteral("No effect on the minimum brokerage: every rate but Tax %, the day's "
                           "minimum in rupees."));
    else
        noEffect_->clear();
    noEffect_->setVisible(!noEffect_->text().isEmpty());
}

void TaxMaster::clearRates() {
    for (QLineEdit* box : {Text4, Text6, Text7, Text8, Text9, Text10, Text11})
        box->clear();
}

// Emptying Combo3 is what blocks a save, since Validate refuses to go on without a selected range.
// Blank rates alone would depend on the check of Tax %.
void TaxMaster::forgetRange() {
    Combo3->clear();
    clearRates();
    for (QCheckBox* c : {Check1, Check2, Check3, Check4})
        c->setChecked(false);
}

void TaxMaster::codeTypeChosen(QRadioButton* option) {
    const QString type = Combo2->currentText();
    const bool placeAllowed = type == QLatin1String("STAMP") || type == QLatin1String("TAX3");
    if ((option == Option3 || option == Option4) && !placeAllowed) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Branch & State are in use only for Stampduty/TAX3"),
                   this);
        // A refused State or Branch falls back to Client and carries on, so the code, label and
        // code type are reset just as by a click on Client. setChecked emits no clicked signal, so
        // this does not call the method again.
        Option2->setChecked(true);
        option = Option2;
    }
    forgetRange();
    Text1->setEnabled(option != Option1);
    // The common rates sit under one fixed code with the code type CLIENT. Nothing has to be
    // typed, so the box is locked and the ranges are listed at once; the early return keeps the
    // code from being cleared below.
    if (option == Option1) {
        Text1->setText(QString::fromLatin1(kDefaultRateCode));
        Text5->setText(QStringLiteral("CLIENT"));
        Label3->setText(QStringLiteral("Client"));
        listRanges();
        return;
    }
    Text1->clear();
    // The label is display only, but codeType reaches the chain's key through Text5. Changing one
    // of those texts would point the window at other rows.
    const struct {
        QRadioButton* option;
        const char* label;
        const char* codeType;
    } kinds[] = {{Option2, "Client Code", "CLIENT"}, {Option3, "STATE Code", "STATE"}, {Option4, "BRANCH", "BRANCH"}};
    for (const auto& k : kinds)
        if (k.option == option) {
            Label3->setText(QString::fromLatin1(k.label));
            Text5->setText(QString::fromLatin1(k.codeType));
        }
}

void TaxMaster::checkCode() {
    // An empty code passes here, so the user can leave the box or go to the look-up; Validate
    // refuses it at save time. The common code is not looked up as a client.
    if (code().isEmpty() || Option1->isChecked())
        return;
    const struct {
        QRadioButton* option;
        bool (*exists)(const Session&, const QString&);
        const char* refusal;
    } checks[] = {{Option2, &PartyExists, "Invalid Client Code"},
                  {Option4, &BranchExists, "Invalid Branch Code"},
                  {Option3, &StateExists, "Invalid State Code"}};
    for (const auto& c : checks)
        if (c.option->isChecked() && !c.exists(session_, code())) {
            ui::inform(QStringLiteral("Validate"), QString::fromLatin1(c.refusal), this);
            Text1->setFocus();
        }
}

void TaxMaster::Command4_Click() {
    QString picked;
    if (Option2->isChecked()) {
        clienthelp help(session_, this);
        ui::runModal(help);
        picked = help.v_client;
    } else if (Option3->isChecked()) {
        Statehlp help(session_, this);
        ui::runModal(help);
        picked = help.v_client;
    } else if (Option4->isChecked()) {
        BRHELP help(session_, this);
        ui::runModal(help);
        picked = help.v_brcode;
    } else {
        Text1->clear();  // the default row has no look-up
        return;
    }
    // setText emits no textEdited, so the range of the previous code has to be dropped by hand. A
    // look-up closed without a pick leaves both code and range alone.
    if (!picked.isEmpty()) {
        Text1->setText(picked);
        forgetRange();
    }
    Text1->setFocus();
}

namespace {

// The key is read afresh at each call, so the chain belongs to whatever the window shows at that
// moment. Build it before Command6_Click runs, which clears Text1 and may change the exchange.
RateChain chainOf(const TaxMaster& w) {
    return RateChain::taxMaster(w.Combo1->currentText(), w.Combo2->currentText(), w.Text1->text(), w.Text5->text());
}

}  // namespace

void TaxMaster::listRanges() {
    ui_taxes::fillRanges(Combo3, chainOf(*this).ranges(session_));
    // Refilling the list can change its selection, so the rates have to be loaded again to match.
    showRange();
}

void TaxMaster::showRange() {
    const auto range = ui_taxes::selectedRange(Combo3);
    const std::optional<db::Row> row = range ? chainOf(*this).row(session_, *range, kShownColumns) : std::nullopt;
    // An empty list and a range without a stored row both end here, with blank boxes in place of
    // the rates shown before.
    if (!row) {
        clearRates();
        for (QCheckBox* c : {Check1, Check2, Check3, Check4})
            c->setChecked(false);
        return;
    }
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {Text4, "TAXPER"}, {Text6, "MAX_TAX"},      {Text7, "FUTPER"},         {Text8, "OPTPER"},
        {Text9, "FUTINT"}, {Text10, "PASSIVE_TAX"}, {Text11, "OPTPASSIVE_TAX"}};
    for (const auto& [box, column] : boxes)
        box->setText(ui_taxes::rateText(row->value(QString::fromLatin1(column))));
    // One character per box, in the order fieldValues writes them: "101" ticks Check1 and Check3.
    // Past the end of a shorter text mid returns an empty string, which leaves the box unticked.
    const QString separate = row->text(QStringLiteral("SEP_TAX4"));
    QCheckBox* const checks[] = {Check1, Check2, Check3};
    for (int i = 0; i < 3; ++i)
        checks[i]->setChecked(separate.mid(i, 1) == QLatin1String("1"));
    Check4->setChecked(row->text(QStringLiteral("FIXAMT")) == QLatin1String("Y"));
    // An empty flag counts as Premium, the same basis fieldValues falls back on when neither
    // Option6 nor Option7 is checked.
    const QString basis = row->text(QStringLiteral("SPFLAG"));
    if (basis.isEmpty() || basis == QLatin1String("P"))
        Option5->setChecked(true);
    else if (basis == QLatin1String("S"))
        Option6->setChecked(true);
    else if (basis == QLatin1String("SP"))
        Option7->setChecked(true);
}

// Starts a new range out of the selected one and does nothing without a selection. An empty
// refusal text means the chain agreed. The dates placed in Text2 and Text3 then make the next save
// open a range instead of rewriting the selected one.
void TaxMaster::Command1_Click() {
    const auto range = ui_taxes::selectedRange(Combo3);
    if (!range)
        return;
    const RateChain::Proposal p = chainOf(*this).proposeNewRange(session_, *range);
    if (!p.refusal.text.isEmpty()) {
        ui_taxes::tell(p.refusal, this);
        return;
    }
    Text2->setEnabled(true);
    Text3->setText(p.to.toString(kDayForm));
    Text2->setText(p.from.toString(kDayForm));
}

void TaxMaster::checkNewStart() {
    // The check works on a local copy, which goes back into the box only when it passes, so a
    // rejected entry stays as typed for correction. An empty box is accepted, as it is when no new
    // range was asked for.
    QString text = Text2->text();
    if (text.isEmpty())
        return;
    if (!CheckDateText(session_, text)) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), this);
        Text2->setFocus();
        return;
    }
    Text2->setText(text);
}

bool TaxMaster::Validate() {
    // Returns false so that a check can report and leave in one statement. The missing code is
    // handled apart because the focus has to move after its message.
    auto refuse = [this](const char* text) {
        ui::inform(QStringLiteral("Validate"), QString::fromLatin1(text), this);
        return false;
    };
    if (Combo1->currentText().trimmed().isEmpty())
        return refuse("Exchange is Missing!");
    const auto range = ui_taxes::selectedRange(Combo3);
    if (Combo3->currentText().trimmed().isEmpty() || !range)
        return refuse("Date Range is Missing!");
    if (code().isEmpty()) {
        refuse("Client Code is Missing!");
        Text1->setFocus();
        return false;
    }
    if (Text4->text().isEmpty())
        return refuse("Tax % is Missing!");
    for (QLineEdit* box : {Text4, Text6, Text7, Text8, Text9})
        if (!CheckNumericBox(box))
            return false;
    const QString start = Text2->text().trimmed();
    // The new range has to begin after the first day of the selected one. If that starts on 01-04,
    // a start of 01-04 is refused and 02-04 passes. An empty box skips the test, since a plain
    // rate change has no new start.
    if (!start.isEmpty() && readDateText(start) <= range->from)
        return refuse("Invalid Date Entered!");
    return true;
}

// Builds the column values for both ways of saving, so a rewritten range and a new one store the
// same set. With StampDuty and Tax1 ticked, SEP_TAX4 becomes "101"; the order of the boxes must
// stay the one showRange reads.
QList<QPair<QString, QVariant>> TaxMaster::fieldValues() const {
    QString separate;
    for (const QCheckBox* c : {Check1, Check2, Check3})
        separate += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    const QString basis = Option6->isChecked()   ? QStringLiteral("S")
                          : Option7->isChecked() ? QStringLiteral("SP")
                                                 : QStringLiteral("P");
    return {{QStringLiteral("TAXPER"), ui_taxes::rateValue(Text4)},
            {QStringLiteral("MAX_TAX"), ui_taxes::rateValue(Text6)},
            {QStringLiteral("FUTPER"), ui_taxes::rateValue(Text7)},
            {QStringLiteral("OPTPER"), ui_taxes::rateValue(Text8)},
            {QStringLiteral("FUTINT"), ui_taxes::rateValue(Text9)},
            {QStringLiteral("SPFLAG"), basis},
            {QStringLiteral("SEP_TAX4"), separate},
            {QStringLiteral("FIXAMT"), Check4->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")},
            {QStringLiteral("PASSIVE_TAX"), leadingNumber(Text10->text())},
            {QStringLiteral("OPTPASSIVE_TAX"), leadingNumber(Text11->text())}};
}

void TaxMaster::Command2_Click() {
    // Validate refuses a missing range itself.
    const auto range = ui_taxes::selectedRange(Combo3);
    if (!Validate() || !range)
        return;
    // Text3 counts as well as Text2. If the user empties the start after asking for a new range,
    // the save still goes to openRange and does not overwrite the rates of the selected range.
    const bool newRange = !Text2->text().trimmed().isEmpty() || !Text3->text().trimmed().isEmpty();
    const RateChain chain = chainOf(*this);
    const taxes::ChainAnswer answer =
        newRange ? chain.openRange(session_, *range, readDateText(Text2->text()), fieldValues())
                 : chain.saveRate(session_, *range, fieldValues());
    // The answer is told whether or not the save was done. After a refusal the window keeps what
    // was typed, so it can be corrected and saved again.
    ui_taxes::tell(answer, this);
    if (!answer.done)
        return;
    // The refresh leaves the code type alone, so Client is restored separately. setChecked does
    // not emit clicked, hence the direct call, which also unlocks Text1 after a save of the common
    // rates.
    Command6_Click();
    Option2->setChecked(true);
    codeTypeChosen(Option2);
}

void TaxMaster::Command5_Click() {
    const auto range = ui_taxes::selectedRange(Combo3);
    // Without a selection an empty range is passed on, and the chain's answer is what the user
    // sees. The deletion has to come before the refresh, which clears the code and the range that
    // identify the row.
    const taxes::ChainAnswer answer = chainOf(*this).deleteRange(session_, range.value_or(taxes::DateRangeText{}));
    Command6_Click();
    ui_taxes::tell(answer, this);
}

// Returns to the session's exchange and ends a pending new range: with Text2 and Text3 empty, the
// next save rewrites the selected range. The tax type stays as chosen. Setting Combo1 here does
// not emit activated, so forgetRange is called directly.
void TaxMaster::Command6_Click() {
    Combo1->setCurrentText(session_.currentExchange);
    forgetRange();
    Option5->setChecked(true);
    for (QLineEdit* box : {Text2, Text3, Text1})
        box->clear();
    Text2->setEnabled(false);
}

}  // namespace velto::billing
