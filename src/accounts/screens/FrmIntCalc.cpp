/*
 * Gathers the choices for an interest run and hands them to the code that calculates, posts,
 * deletes and reports. request() reads the boxes afresh on each call, so a button works on what
 * the screen shows at that moment, together with the cycle number kept in cycleNo. The period
 * boxes cannot be typed in; the cycle selection fills them, so it comes before calculating. The
 * handlers that calculate, post, delete or print run that work under ui::guard, while IntCalc,
 * CalcBal, stock, InttPost and Export leave exceptions to their caller.
 */
#include "FrmIntCalc.h"

#include "FrmBillingCycleCreationQuery.h"
#include "FrmBillingHelp.h"
#include "accounts/interest/InterestCalculation.h"
#include "accounts/interest/InterestPosting.h"
#include "common/DateText.h"
#include "common/ParameterRow.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace velto::accounts {

namespace {

// Read-only stops typing but not setText, which is how the cycle selection still fills such a box.
// The box is returned so that the call can wrap its creation.
QLineEdit* readOnly(QLineEdit* box) {
    box->setReadOnly(true);
    box->setStyleSheet(QStringLiteral("background-color: lightgray"));
    return box;
}

}  // namespace

FrmIntCalc::FrmIntCalc(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("FrmIntCalc"));
    setWindowTitle(QStringLiteral("Interest Calculation"));
    Text1 = readOnly(ui::textBox(this, 10));
    Text2 = readOnly(ui::textBox(this, 10));
    Text3 = ui::textBox(this, 10);
    Text10 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Text5->setAlignment(Qt::AlignRight);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Check1 = new QCheckBox(QStringLiteral("Applicable In Credit Balance"), this);
    Check2 = new QCheckBox(QStringLiteral("Exclude Margin"), this);
    // Margin is excluded unless the user unticks this; the other check boxes open unticked.
    Check2->setChecked(true);
    Check5 = new QCheckBox(QStringLiteral("Int Calc Slab"), this);
    Check4 = new QCheckBox(QStringLiteral("Unreleased Cheques"), this);
    Check6 = new QCheckBox(QStringLiteral("Margin Vs Security(lower)"), this);
    Check7 = new QCheckBox(QStringLiteral("Pledgeable"), this);
    Check8 = new QCheckBox(QStringLiteral("Exclude Capital Code "), this);
    auto* forms = new QGroupBox(this);
    Option1 = new QRadioButton(QStringLiteral("Branch/Client wise Detail"), forms);
    Option2 = new QRadioButton(QStringLiteral("Branch/Client wise Summary"), forms);
    Option3 = new QRadioButton(QStringLiteral("Branch/Date wise Consolidated"), forms);
    Option1->setChecked(true);
    auto* formRow = new QHBoxLayout(forms);
    for (QRadioButton* o : {Option1, Option2, Option3})
        formRow->addWidget(o);
    Text7 = ui::textBox(this, 10);
    Text9 = ui::textBox(this, 10);
    Text9->setAlignment(Qt::AlignRight);
    Text9->setText(QStringLiteral("0"));
    Text6 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("NSE"), QStringLiteral("MCX")});
    Text8 = ui::textBox(this, 50);
    combo3 = new QComboBox(this);
    combo3->setEditable(true);
    combo3->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    // The box is editable and its text, not its index, goes to taxesOf, so typed text counts as
    // much as a picked entry.
    combo3->setCurrentText(QStringLiteral("N"));
    for (QLineEdit* box : {Text1, Text2, Text3, Text10, Text5, Text6, Text7}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    // Leaving Client From overwrites Client To, so one client is the default and a range needs
    // Client To entered afterwards.
    onLostFocus(Text3, [this] { Text10->setText(Text3->text()); });
    onLostFocus(Text1, [this] { setdateformat(Text1); });
    onLostFocus(Text2, [this] { setdateformat(Text2); });
    onLostFocus(Text7, [this] { Text7_LostFocus(); });

    Command2 = ui::button(QStringLiteral("&Calculate"), this);
    Command7 = ui::button(QStringLiteral("&Post Intt."), this);
    Command9 = ui::button(QStringLiteral("&Delete"), this);
    Command1 = ui::button(QStringLiteral("&View"), this);
    Command4 = ui::button(QStringLiteral("&Dos Print"), this);
    Command6 = ui::button(QStringLiteral("&Exit"), this);
    Command3 = ui::button(QStringLiteral("..."), this);
    Command8 = ui::button(QStringLiteral("..."), this);
    Command5 = ui::button(QStringLiteral("..."), this);
    for (QPushButton* help : {Command3, Command8, Command5})
        help->setToolTip(QStringLiteral("Branch Help"));
    connect(Command2, &QPushButton::clicked, this, &FrmIntCalc::Command2_Click);
    connect(Command7, &QPushButton::clicked, this, &FrmIntCalc::Command7_Click);
    connect(Command9, &QPushButton::clicked, this, &FrmIntCalc::Command9_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmIntCalc::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &FrmIntCalc::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
    connect(Command3, &QPushButton::clicked, this, &FrmIntCalc::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &FrmIntCalc::Command5_Click);
    auto* menu = new QMenuBar(this);
    menu->addAction(QStringLiteral("Interest Cycle Creation"), this, [this] { mnuintcyclecreation_Click(); });
    menu->addAction(QStringLiteral("Interest Cycle Selection"), this, [this] { mnuintcycleselection_Click(); });

    auto* layout = new QGridLayout(this);
    // The menu bar sits above the layout and takes none of its rows, so the fields still start at
    // row 0.
    layout->setMenuBar(menu);
    const std::pair<const char*, QWidget*> fields[] = {{"Date From", Text1},
                                                       {"Date To", Text2},
                                                       {"Client From", Text3},
                                                       {"Client To", Text10},
                                                       {"Branch", Text4},
                                                       {"Intt. Per.", Text5},
                                                       {"GroupClient", Combo2},
                                                       {"Posting Date", Text7},
                                                       {"Min. Post Amount ", Text9},
                                                       {"Control Account Code", Text6},
                                                       {"Posting Exchange", Combo1},
                                                       {"Posting Narration", Text8},
                                                       {"STAX", combo3}};
    // Counts on through all the parts: the 13 fields take rows 0 to 12, the seven check boxes 13
    // to 19, the report forms 20 and the buttons 21. A new field moves the rest down by itself.
    int row = 0;
    for (const auto& [label, field] : fields) {
        layout->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        layout->addWidget(field, row, 1);
        // Three fields have a look-up button in the third column; for the others the pointer is
        // null and the column stays empty.
        if (QPushButton* help = field == Text3   ? Command3
                                : field == Text4 ? Command8
                                : field == Text6 ? Command5
                                                 : nullptr)
            layout->addWidget(help, row, 2);
        ++row;
    }
    for (QCheckBox* box : {Check1, Check2, Check5, Check4, Check6, Check7, Check8})
        layout->addWidget(box, row++, 0, 1, 3);
    layout->addWidget(forms, row++, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command2, Command7, Command9, Command1, Command4, Command6})
        buttons->addWidget(b);
    layout->addLayout(buttons, row, 0, 1, 3);

    ui::guard([&] {
        // Looked up once, for the posting exchange selected while the screen opens. Without a
        // parameter row the two codes are left untouched.
        if (const auto cess = ParameterRow::of(session_, Combo1->currentText(),
                                               {QStringLiteral("SBCCONTROLCODE"), QStringLiteral("KKCCONTROLCODE")})) {
            sbcCd = cess->text(QStringLiteral("SBCCONTROLCODE"));
            kkcCd = cess->text(QStringLiteral("KKCCONTROLCODE"));
        }
        FillGroupClientCombo(session_, Combo2);
        Combo2->setCurrentText(QString());
        // Comes last in the guarded block, so an exception here finds the group list already
        // filled, and the constructor still finishes.
        InterestCalculation::prepare(session_);
    });
}

// Nothing is refused here: the values are passed on as they stand, and Command2_Click puts them to
// refusal() before it runs. The rate and the tax choice are texts on the screen and are turned
// into values by InterestRequest's own functions.
InterestRequest FrmIntCalc::request() const {
    InterestRequest r;
    r.cycleNo = cycleNo;
    r.from = readDateText(Text1->text());
    r.to = readDateText(Text2->text());
    r.clientFrom = Text3->text();
    r.clientTo = Text10->text();
    r.branch = Text4->text();
    r.groupClient = Combo2->currentText();
    r.exchange = Combo1->currentText();
    r.rate = InterestRequest::rateOf(Text5->text());
    r.creditBalances = Check1->isChecked();
    r.excludeMargin = Check2->isChecked();
    r.slab = Check5->isChecked();
    r.unreleasedCheques = Check4->isChecked();
    r.collateral = Check6->isChecked();
    r.pledgeable = Check7->isChecked();
    r.excludeCapitalCodes = Check8->isChecked();
    r.taxes = InterestRequest::taxesOf(combo3->currentText());
    return r;
}

// Summary is what remains when neither of the other two is checked; the buttons share a group box,
// so checking one unchecks the others.
InterestForm FrmIntCalc::form() const {
    return Option1->isChecked()   ? InterestForm::Detail
           : Option3->isChecked() ? InterestForm::Consolidated
                                  : InterestForm::Summary;
}

void FrmIntCalc::tell(const ui::Message& message) {
    ui::messageBox(message.title, message.text, message.icon, message.buttons, this);
}

// The whole calculation without the refusal check and the closing message that Command2_Click
// adds.
void FrmIntCalc::IntCalc() { InterestCalculation(session_).run(request()); }

// Works out only the daily balances, starting from the given day in place of the one in Text1; the
// rest of the request comes from the screen. An exception from the calculation skips the commit.
void FrmIntCalc::CalcBal(const QString& dateFrom) {
    InterestRequest r = request();
    r.from = readDateText(dateFrom);
    db::Transaction work(session_.db());
    InterestCalculation(session_).dailyBalances(r);
    work.commit();
}

// Does nothing unless "Margin Vs Security(lower)" is ticked, the same box that sets `collateral`
// in the request. As in CalcBal, the commit is reached only when the work did not throw.
void FrmIntCalc::stock() {
    if (!Check6->isChecked())
        return;
    db::Transaction work(session_.db());
    InterestCalculation(session_).collateral(request());
    work.commit();
}

// Passes the form and the texts of the period and rate, not a request, so the client, branch and
// other filters play no part in this call.
std::shared_ptr<report::Report> FrmIntCalc::ShowReport() {
    return interestReport(session_, form(), Text1->text(), Text2->text(), Text5->text());
}

void FrmIntCalc::Export() {
    const auto report = ShowReport();
    // The pitch comes first and the page length second; both are taken from kInterestText, so they
    // are changed there.
    report::dosPrint(*report, kInterestText.charactersPerInch, kInterestText.linesPerPage);
}

// postInterest does the work and answers what the screen should do next: a minimum amount to show,
// a message, and the name of a box to go back to. Each part may be empty and is then skipped.
void FrmIntCalc::InttPost() {
    const InterestPostingResult done =
        postInterest(session_, request(), {Text7->text(), Text8->text(), Text6->text(), Text9->text()});
    if (!done.minimum.isEmpty())
        Text9->setText(done.minimum);
    if (!done.message.text.isEmpty())
        tell(done.message);
    // The message comes first, so the cursor is placed after it has been closed. With focus
    // "Text6" and emptyFocus set, the control account code is cleared and gets the cursor; a name
    // other than these three moves nothing.
    if (QLineEdit* box = done.focus == QLatin1String("Text7")   ? Text7
                         : done.focus == QLatin1String("Text8") ? Text8
                         : done.focus == QLatin1String("Text6") ? Text6
                                                                : nullptr) {
        if (done.emptyFocus)
            box->clear();
        box->setFocus();
    }
}

// Puts the dashes into a date typed as digits only: "010424" has six characters and becomes
// "01-04-2024", and "01042024" becomes the same. Empty text, or text with a dash in third place,
// is left alone. It only rearranges characters and does not check that the day exists.
void FrmIntCalc::setdateformat(QLineEdit* box) {
    const QString text = box->text();
    if (text.isEmpty() || (text.size() > 2 && text[2] == QLatin1Char('-')))
        return;
    box->setText(text.left(2) + QLatin1Char('-') + text.mid(2, 2) + QLatin1Char('-') +
                 (text.size() == 6 ? QStringLiteral("20") : QString()) + text.mid(4));
}

// A cycle made there is not taken over here: the period and cycleNo change only through the cycle
// selection.
void FrmIntCalc::mnuintcyclecreation_Click() {
    FrmBillingCycleCreationQuery creation(session_, this);
    ui::runModal(creation);
}

// Closed without a pick, the selection stays as it was.
void FrmIntCalc::mnuintcycleselection_Click() {
    FrmBillingHelp help(session_, this);
    ui::runModal(help);
    if (help.V_CycleNo.isEmpty())
        return;
    // The period and the number are set together from one row, since request() sends all three and
    // they have to describe the same cycle.
    Text1->setText(help.V_Cyclefrom);
    Text2->setText(help.V_CycleTo);
    cycleNo = help.V_CycleNo;
}

void FrmIntCalc::Command2_Click() {
    // The request that was checked is the one that runs; the screen is not read a second time in
    // between.
    const InterestRequest r = request();
    if (const auto refused = InterestCalculation(session_).refusal(r)) {
        tell(*refused);
        return;
    }
    // The success message depends on the guard's answer, so it does not follow a failed run.
    if (ui::guard([&] { InterestCalculation(session_).run(r); }))
        ui::messageBox({}, QStringLiteral("Interest Calculated."), ui::Icon::None, ui::Buttons::Ok, this);
}

void FrmIntCalc::Command7_Click() {
    ui::guard([&] { InttPost(); });
}

void FrmIntCalc::Command9_Click() {
    // The deletion gets the same full request as the calculation, read from the screen now, and
    // the message it answers is what the user sees.
    ui::guard([&] { tell(deleteInterestPosting(session_, request()).message); });
}

void FrmIntCalc::Command1_Click() {
    ui::guard([&] {
        // The two titles differ only in the space at the end, so trimming them would make them the
        // same.
        viewReportModal(
            ShowReport(),
            form() == InterestForm::Detail ? QStringLiteral("Interest Report ") : QStringLiteral("Interest Report"),
            this);
    });
}

void FrmIntCalc::Command4_Click() {
    ui::guard([&] { Export(); });
}

void FrmIntCalc::Command3_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    // Setting the text does not fire Text3's lost-focus step, so both ends of the client range are
    // set here.
    Text3->setText(help.v_client);
    Text10->setText(help.v_client);
}

void FrmIntCalc::Command5_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // Closing the look-up without a pick keeps the code already in the box.
    if (!help.v_client.isEmpty())
        Text6->setText(help.v_client);
}

// An empty posting date is let through, so the user can leave the box by clearing it; otherwise a
// bad date brings the cursor back.
void FrmIntCalc::Text7_LostFocus() {
    if (Text7->text().isEmpty())
        return;
    QString text = Text7->text();
    // The check works on a copy, which goes back into the box only when it also reads as a valid
    // date; after a failure the box still shows what was typed.
    if (CheckDateText(session_, text) && readDateText(text).isValid()) {
        Text7->setText(text);
        return;
    }
    ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), ui::Icon::Information, ui::Buttons::Ok,
                   this);
    Text7->setFocus();
}

}  // namespace velto::accounts
