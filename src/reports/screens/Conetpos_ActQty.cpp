/*
 * Lets the user set the filters, dates and switches of a client-wise net position and sends the
 * result to a viewer, a printer, files, mail or a grid. Switches that affect one another live in
 * rules_: a tick goes to a setter there and showRules paints the outcome back, while the other
 * boxes are read when selection() runs. An output stops if selection() yields nothing. The outputs
 * started by button or menu also pass mastersChecked, whereas the public file methods go straight
 * to the report. netposfo leaves its result in report_, which View, Dos Print and the
 * whole-selection text file use right afterwards.
 */
#include "Conetpos_ActQty.h"
#include "platform/files/FileModes.h"

#include "Comb_Netpos.h"

#include "batch/NetPositionWriter.h"
#include "clients/ClientGroups.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileNames.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "reports/netposition/NetPositionMail.h"
#include "reports/netposition/NetPositionReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace netposition;

namespace {

// Shows no message of its own: selection() is where non-blank text that gives no valid date is
// refused.
QDate boxDate(const QLineEdit* box) { return readDateText(box->text().trimmed()); }
// Day first with a four-digit year, so 5 March 2024 becomes "05-03-2024". An invalid date gives an
// empty string and so leaves the box blank.
QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

// The order matters: build() creates the widgets that the filling needs, and connectRules() comes
// after it so that nothing done while the screen opens can reach a rule setter.
Conetpos_ActQty::Conetpos_ActQty(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("Conetpos_ActQty"));
    setWindowTitle(QStringLiteral("Clientwise Net Position(For Actual Qty)"));
    build();
    ui::guard([this] {
        const QDate today = QDate::currentDate();
        rules_ = NetPositionSelection::openingDefaults(session_.vars, session_.currentExchange, today);
        FillExchangeCombo(session_, Combo1);
        Combo1->addItem(QStringLiteral("All"));
        // Combo1 is not editable, so setCurrentText picks an entry only if that text is already in
        // the list. The filling and the extra "All" therefore have to come first.
        Combo1->setCurrentText(rules_.exchange);
        FillBranchCombo(session_, Combo2);
        // Combo2 is editable, so the empty text simply replaces what the filling left on show, and
        // selection() then passes on an empty branch. Combo3 and Combo5 are emptied the same way.
        Combo2->setCurrentText(QString());
        FillGroupClientCombo(session_, Combo3);
        Combo3->setCurrentText(QString());
        Combo4->addItems({"FUTCUR", "OPTCUR", "FUTIRF", "FUTIRC", "FUTIRD", "ALL"});
        Combo4->setCurrentText(QStringLiteral("ALL"));
        Combo5->addItems(clients::groupIds(session_));
        Combo5->setCurrentText(QString());
        // Date To and Expiry Date get no opening text. That is allowed, because selection()
        // demands a valid date only of a box that is not blank.
        Text1->setText(dayText(rules_.dateFrom));
        Text3->setText(dayText(rules_.closingDate));
        // These two boxes are set by hand because showRules does not cover them. Later ticks stay
        // in the box and enter the selection only when selection() reads it.
        Check11->setChecked(rules_.showBrokerage);
        Check21->setChecked(rules_.exportPdf);
        showRules();
    });
    connectRules();
    Text1->setFocus();
}

// Creates and arranges the widgets. Behaviour is attached in connectRules, except for the menu
// entries, which are connected here.
void Conetpos_ActQty::build() {
    // The tick given here counts only for boxes that nothing sets later, such as Check2 and
    // Check9, which open ticked. Boxes bound to a rule take their state from showRules.
    const auto check = [this](const char* caption, bool ticked = false) {
        auto* b = new QCheckBox(QString::fromLatin1(caption), this);
        b->setChecked(ticked);
        return b;
    };
    Combo1 = new QComboBox(this);
    Option6 = new QRadioButton(QStringLiteral("As on Date"), this);
    Option7 = new QRadioButton(QStringLiteral("Date Range"), this);
    Label12 = new QLabel(this);
    Combo4 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Combo3 = new QComboBox(this);
    Combo3->setEditable(true);
    Combo5 = new QComboBox(this);
    Combo5->setEditable(true);
    Text6 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Text7 = ui::textBox(this, 50);
    Text8 = ui::textBox(this, 20);
    Text9 = ui::textBox(this, 12);
    Text10 = ui::textBox(this, 20);
    Text11 = ui::textBox(this, 16);
    Text14 = ui::textBox(this);
    for (QLineEdit* b : {Text2, Text3, Text6, Text4}) {
        UpperCaseBox(b);
        EnterMovesOn(b);
    }
    Command5 = ui::button(QStringLiteral("F3"), this);
    Command6 = ui::button(QStringLiteral("F4"), this);
    Command8 = ui::button(QStringLiteral("F5"), this);
    Check1 = check("Include BF/CF");
    Check2 = check("Include CL Trxn.", true);
    Check5 = check("1st BF");
    Check6 = check("Last CF");
    Check3 = check("Open Position Only");
    Check4 = check("Zero Position Only");
    Check7 = check("Show Exchange");
    Check8 = check("Mkt Rate Basis");
    Check9 = check("Show Client Totals", true);
    Check10 = check("Userid wise Report");
    Check12 = check("Userid/Clientwise");
    Check11 = check("Show Brok", true);
    Check13 = check("Include Taxes");
    Check14 = check("1st BF For Option");
    Check19 = check("Format (AvgRate)");
    Check15 = check("Include Margin Bal");
    Check16 = check("Include Finbal");
    Check18 = check("Custodian Trades");
    Check20 = check("Include Org.Code");
    Check17 = check("Summary Table");
    Check25 = check("Exp.Client Wise");
    Check24 = check("Exp.Grp Client Wise");
    Check22 = check("Exp.Branch Wise");
    Check21 = check("Export In PDF");
    Option4 = new QRadioButton(QStringLiteral("MS Outlook"), this);
    Option3 = new QRadioButton(QStringLiteral("Outlook Express"), this);
    Option4->setChecked(true);
    Command1 = ui::button(QStringLiteral("&View(F11)"), this);
    Command2 = ui::button(QStringLiteral("&Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("E&xport(F7)"), this);
    Command7 = ui::button(QStringLiteral("E-&Mail"), this);
    Command9 = ui::button(QStringLiteral("E-&Mail (PDF)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);

    // Adding the radio buttons to the frame's layout makes the frame their parent, and radio
    // buttons exclude one another among children of the same parent. Without separate frames for
    // dates and mail type, choosing "Outlook Express" would clear the date mode.
    auto* frame3 = new QGroupBox(QStringLiteral("Date Selection"), this);
    auto* dates = new QHBoxLayout(frame3);
    dates->addWidget(Option6);
    dates->addWidget(Option7);
    auto* frame1 = new QGroupBox(QStringLiteral("Report Options"), this);
    auto* options = new QVBoxLayout(frame1);
    for (QCheckBox* b : {Check1, Check2, Check5, Check6, Check3, Check4, Check7, Check8, Check9, Check10, Check12,
                         Check11, Check13, Check14, Check19, Check15, Check16, Check18, Check20})
        options->addWidget(b);
    auto* frame2 = new QGroupBox(QStringLiteral("Mail Type"), this);
    auto* mail = new QHBoxLayout(frame2);
    mail->addWidget(Option4);
    mail->addWidget(Option3);

    auto* middle = new QGridLayout;
    int row = 0;
    // Puts a caption and a field into columns 0 and 1 and, if l2 is given, a second pair into
    // columns 2 and 3. row is captured by reference, so each call fills the next grid row; w2 must
    // be given whenever l2 is.
    const auto add = [&](const char* l1, QWidget* w1, const char* l2 = nullptr, QWidget* w2 = nullptr) {
        middle->addWidget(new QLabel(QString::fromLatin1(l1), this), row, 0);
        middle->addWidget(w1, row, 1);
        if (l2) {
            middle->addWidget(new QLabel(QString::fromLatin1(l2), this), row, 2);
            middle->addWidget(w2, row, 3);
        }
        ++row;
    };
    add("Date From", Text1, "Date To", Text2);
    add("Expiry Date", Text5, "Clos. Price\nDate", Text3);
    // add takes one widget per cell, so the layout that inRow returns is wrapped in a plain
    // carrier widget. The contract and symbol fields with their buttons are wrapped likewise.
    auto* clients = new QWidget(this);
    clients->setLayout(ui::inRow({Text6, Command5, Text4}));
    add("Branch", Combo2, "Client", clients);
    auto* contract = new QWidget(this);
    contract->setLayout(ui::inRow({Text7, Command6}));
    add("Group", Combo3, "Contract", contract);
    auto* symbol = new QWidget(this);
    symbol->setLayout(ui::inRow({Text8, Command8}));
    add("Symbol", symbol, "User ID", Text9);
    add("Org Code", Text10, "CTCL ID", Text11);
    add("Multi Group", Text14, "Client Group", Combo5);
    // The seven calls of add have used rows 0 to 6, so the status line lands in row 7 and spans
    // all four columns.
    middle->addWidget(Label12, row++, 0, 1, 4);
    auto* outputs = new QVBoxLayout;
    for (QCheckBox* b : {Check17, Check25, Check24, Check22, Check21})
        outputs->addWidget(b);
    outputs->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Exchange"), this));
    top->addWidget(Combo1);
    top->addWidget(frame3);
    top->addWidget(new QLabel(QStringLiteral("Instrument Type"), this));
    top->addWidget(Combo4);
    auto* body = new QHBoxLayout;
    body->addWidget(frame1);
    body->addLayout(middle);
    body->addLayout(outputs);
    auto* page = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* options_ = menu->addMenu(QStringLiteral("&Options"));
    // The function keys belong to these actions and call the same methods as the buttons, so a key
    // works wherever the focus is in the dialog.
    options_->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this, [this] { Command5_Click(); });
    options_->addAction(QStringLiteral("Contract Help"), QKeySequence(Qt::Key_F4), this, [this] { Command6_Click(); });
    options_->addAction(QStringLiteral("Symbol Help"), QKeySequence(Qt::Key_F5), this, [this] { Command8_Click(); });
    options_->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command1_Click(); });
    options_->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, [this] { Command2_Click(); });
    options_->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, [this] { Command3_Click(); });
    // Has no shortcut of its own; keyPressEvent handles Esc.
    options_->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    QAction* reco = menu->addAction(QStringLiteral("Cutrnmast_Summ_Reco"));
    // Enabled only if a registry was passed in and it has this window. A disabled action cannot be
    // triggered, which is why the lambda below uses registry_ without testing it. The state is
    // settled once, when the menu is built.
    reco->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("CUTRNMAST_SUMM_RECO")));
    connect(reco, &QAction::triggered, this,
            [this] { ui::guard([this] { registry_->open(QStringLiteral("CUTRNMAST_SUMM_RECO")); }); });
    QAction* grid = menu->addAction(QStringLiteral("Grid Report"));
    grid->setObjectName(QStringLiteral("grrep"));
    connect(grid, &QAction::triggered, this, &Conetpos_ActQty::grrep_Click);
    page->setMenuBar(menu);
    page->addLayout(top);
    page->addLayout(body);
    page->addLayout(ui::inRow({Command1, Command2, Command3, Command7, Command9, Command4}));
    page->addWidget(frame2);
}

void Conetpos_ActQty::connectRules() {
    // Passes a tick to the given setter of rules_ and then repaints all bound boxes, in case the
    // setter changed another state as well. toggled also fires when code changes a box, so
    // showRules has to silence the boxes it sets.
    const auto rule = [this](QAbstractButton* box, void (NetPositionSelection::*set)(bool)) {
        connect(box, &QAbstractButton::toggled, this, [this, set](bool ticked) {
            (rules_.*set)(ticked);
            showRules();
        });
    };
    rule(Check1, &NetPositionSelection::setIncludeBfCf);
    rule(Check5, &NetPositionSelection::setFirstBf);
    rule(Check6, &NetPositionSelection::setLastCf);
    rule(Check3, &NetPositionSelection::setOpenOnly);
    rule(Check4, &NetPositionSelection::setZeroOnly);
    rule(Check13, &NetPositionSelection::setIncludeTaxes);
    rule(Check14, &NetPositionSelection::setOptionBf);
    rule(Check17, &NetPositionSelection::setSummaryTable);
    rule(Check18, &NetPositionSelection::setCustodialTrades);
    // Changing the choice makes both buttons of the pair emit toggled, one with true and one with
    // false. The test lets only the newly chosen button act, so each change sets the mode once.
    connect(Option6, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            rules_.setAsOnDate();
            showRules();
        }
    });
    connect(Option7, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            rules_.setDateRange();
            showRules();
        }
    });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Text5, [this] { CheckDateBox(Text5); });
    onLostFocus(Text3, [this] { CheckDateBox(Text3); });
    // An accepted From code is copied to the To box, so a single client is typed once and a range
    // is made by changing Text4 afterwards. A blank From box is accepted too and so blanks Text4.
    // The copy happens each time Text6 is left.
    onLostFocus(Text6, [this] {
        if (clientValidates(Text6))
            Text4->setText(Text6->text());
    });
    onLostFocus(Text4, [this] { clientValidates(Text4); });
    // With the whole text selected on entry, typing replaces the old value instead of adding to
    // it.
    for (QLineEdit* b : {Text1, Text2, Text3, Text6})
        onGotFocus(b, [b] { b->selectAll(); });
    connect(Command1, &QPushButton::clicked, this, &Conetpos_ActQty::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Conetpos_ActQty::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Conetpos_ActQty::Command3_Click);
    connect(Command7, &QPushButton::clicked, this, &Conetpos_ActQty::Command7_Click);
    connect(Command9, &QPushButton::clicked, this, &Conetpos_ActQty::Command9_Click);
    connect(Command5, &QPushButton::clicked, this, &Conetpos_ActQty::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Conetpos_ActQty::Command6_Click);
    connect(Command8, &QPushButton::clicked, this, &Conetpos_ActQty::Command8_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);
}

// The one place where rules_ reaches the screen. It must run after each change to a bound state,
// or the boxes and the selection drift apart.
void Conetpos_ActQty::showRules() {
    // The checked button of an exclusive pair cannot be unticked directly. If asOnDate() is false
    // while Option6 is still on, setChecked(false) on Option6 does nothing, and ticking Option7
    // next clears it. The toggled(false) that Option6 then emits is ignored by its handler.
    const std::vector<std::pair<QAbstractButton*, bool>> states{
        {Option6, rules_.asOnDate()},     {Option7, !rules_.asOnDate()},      {Check1, rules_.includeBfCf()},
        {Check5, rules_.firstBf()},       {Check6, rules_.lastCf()},          {Check3, rules_.openOnly()},
        {Check4, rules_.zeroOnly()},      {Check13, rules_.includeTaxes()},   {Check14, rules_.optionBf()},
        {Check17, rules_.summaryTable()}, {Check18, rules_.custodialTrades()}};
    for (const auto& [box, on] : states) {
        // Without the blocker setChecked would emit toggled, which runs the rule's setter and
        // calls showRules again in the middle of this loop. It is released at the end of each
        // round, so the user's next click is heard.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    // selection() reads Text2 even while it is disabled, so with "As on Date" the text must go
    // too; otherwise the end of an earlier range would still be passed on.
    Text2->setEnabled(rules_.dateToEnabled());
    if (rules_.asOnDate())
        Text2->clear();
    // Disabling leaves the ticks as they are. selection() takes these three states from rules_, so
    // whether they still count is decided there and not by the look of the box.
    for (QCheckBox* b : {Check5, Check6, Check14})
        b->setEnabled(rules_.carriedBoxesEnabled());
}

// Starts from a copy of rules_, which brings along the date mode and the switches bound in
// connectRules, then overwrites what lives only in the boxes. A new box therefore needs either a
// rule there or a line here. rules_ itself is not changed.
std::optional<NetPositionSelection> Conetpos_ActQty::selection() const {
    NetPositionSelection s = rules_;
    s.dateFrom = boxDate(Text1);
    s.dateTo = boxDate(Text2);
    s.expiryDate = boxDate(Text5);
    s.closingDate = boxDate(Text3);
    // Blank boxes pass. The first box whose text gives no valid date ends the call with a single
    // message, so callers only test the result and need not inform the user again.
    for (const QLineEdit* b : {Text1, Text2, Text5, Text3})
        if (!b->text().trimmed().isEmpty() && !readDateText(b->text().trimmed()).isValid()) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
            return std::nullopt;
        }
    s.exchange = Combo1->currentText();
    s.instrumentType = Combo4->currentText();
    // Text that can be typed is trimmed, so a box holding only spaces counts as empty. The
    // exchange and instrument type come from fixed lists and are taken as they are.
    s.branch = Combo2->currentText().trimmed();
    s.groupClient = Combo3->currentText().trimmed();
    s.clientGroup = Combo5->currentText().trimmed();
    s.clientFrom = Text6->text().trimmed();
    s.clientTo = Text4->text().trimmed();
    s.contract = Text7->text().trimmed();
    s.symbol = Text8->text().trimmed();
    s.userId = Text9->text().trimmed();
    s.orgCode = Text10->text().trimmed();
    s.ctclId = Text11->text().trimmed();
    s.multiGroup = Text14->text().trimmed();
    s.includeClosing = Check2->isChecked();
    s.showExchange = Check7->isChecked();
    s.marketRate = Check8->isChecked();
    s.clientTotals = Check9->isChecked();
    s.userIdWise = Check10->isChecked();
    s.userClient = Check12->isChecked();
    s.showBrokerage = Check11->isChecked();
    s.avgRateFormat = Check19->isChecked();
    s.withMargin = Check15->isChecked();
    s.withFundBalance = Check16->isChecked();
    s.withOrgCode = Check20->isChecked();
    s.exportClientWise = Check25->isChecked();
    s.exportGroupClientWise = Check24->isChecked();
    s.exportBranchWise = Check22->isChecked();
    s.exportPdf = Check21->isChecked();
    // Reading one button is enough: Option3 and Option4 exclude each other, so false stands for
    // "MS Outlook".
    s.outlookExpress = Option3->isChecked();
    return s;
}

// When a date is refused the caller gets a default-built query, and the message has already been
// shown by selection().
NetPositionQuery Conetpos_ActQty::GetQuery() {
    const auto s = selection();
    if (!s)
        return {};
    NetPositionQuery q = NetPositionQuery::build(session_, *s);
    // The box is ticked here but never cleared, and s is not changed. From the next selection()
    // on, the split reads like the user's own choice.
    if (q.userIdWise)
        Check10->setChecked(true);
    return q;
}

// Reads the boxes itself, so it takes no selection from its caller. After a refused date report_
// keeps what it held before, which is why the methods here test selection() before they call it
// and use report_.
void Conetpos_ActQty::netposfo() {
    const auto s = selection();
    if (!s)
        return;
    // Changes the box and not s, which was read before, so the tick is seen by the next
    // selection().
    if (s->userClient)
        Check10->setChecked(true);
    report_ = netPositionReport(session_, *s, report::printerList());
}

// checkMasters names each step through the callback and returns a text if it refuses; an empty
// optional means that all checks passed. Only then is the status line cleared.
bool Conetpos_ActQty::mastersChecked(const NetPositionSelection& s) {
    const std::optional<QString> refusal = checkMasters(session_, s, [this](const QString& step) {
        Label12->setText(step);
        // repaint draws at once. setText alone only schedules the drawing for the event loop,
        // which would come too late to show progress during the checks.
        Label12->repaint();
    });
    if (!refusal) {
        Label12->clear();
        return true;
    }
    // The status line keeps the check that refused.
    ui::inform(QStringLiteral("Validate"), *refusal, this);
    Text1->setFocus();
    return false;
}

void Conetpos_ActQty::Command1_Click() {
    const auto s = selection();
    if (!s)
        return;
    ui::guard([&] {
        if (!mastersChecked(*s))
            return;
        netposfo();
        // The viewer is local to this block and is shown modally, so it is gone when the method
        // returns. report_ outlives it and stays available through report().
        FrmMG13 viewer(this);
        viewer.setWindowTitle(QStringLiteral("ClientWise Net Position(Actual Qty) "));
        viewer.CRV->setReportSource(report_);
        viewer.CRV->ViewReport();
        viewer.showModal();
    });
}

void Conetpos_ActQty::grrep_Click() {
    const auto s = selection();
    if (!s || !mastersChecked(*s))
        return;
    ui::guard([&] {
        // Called for its effect on Check10; the returned query is dropped, and the grid gets the
        // selection taken at the top.
        GetQuery();
        Comb_Netpos grid(session_, *s, this);
        // Has to come before exec, which does not return until the grid is closed.
        grid.Command5_Click();
        grid.exec();
    });
}

void Conetpos_ActQty::Command2_Click() {
    const auto s = selection();
    if (!s || !mastersChecked(*s))
        return;
    ui::guard([&] {
        netposfo();
        // kNetPositionText also governs the text file written by textFile, so a change to it
        // affects the printed page and the file alike.
        report::dosPrint(*report_, kNetPositionText.charactersPerInch, kNetPositionText.linesPerPage);
    });
}

void Conetpos_ActQty::Command3_Click() {
    const auto s = selection();
    if (!s || !mastersChecked(*s))
        return;
    QString single;
    // Only a single export asks for a file name, and an empty answer ends the method with nothing
    // written. For the exports per code, single stays empty.
    if (exportKind(*s) == ExportKind::Single) {
        // Uses the last day the report covers: a range from 01-04-2024 to 30-04-2024 passes
        // 30-04-2024. With "As on Date" showRules has cleared Date To, so Date From is taken
        // instead.
        single = report::chooseExportFile(QStringLiteral("Net Position"), s->asOnDate() ? s->dateFrom : s->dateTo,
                                          QStringLiteral(".txt"), this);
        if (single.isEmpty())
            return;
    }
    // Declared outside the guard because the boxes and the message below are filled from it. If
    // the guard reports failure, the method ends without touching either.
    ExportResult result;
    if (!ui::guard([&] {
            result = exportNetPosition(session_, *s, session_.applicationFolder, GetServerDate(session_), single,
                                       report::printerList());
        }))
        return;
    // The boxes show the last code exported, as a following View expects.
    if (!result.written.isEmpty() && result.kind != ExportKind::Single) {
        const QString last = result.written.last();
        if (result.kind == ExportKind::GroupClientWise)
            Combo3->setCurrentText(last);
        else if (result.kind == ExportKind::BranchWise)
            Combo2->setCurrentText(last);
        else {
            // Both ends get the code, which narrows the range to that client: if A9 was written
            // last of A1 to A9, the boxes then read A9 and A9.
            Text6->setText(last);
            Text4->setText(last);
        }
    }
    QString text = QStringLiteral("File Exported");
    if (!result.refused.isEmpty())
        text += QStringLiteral("\nThese codes cannot be file names and were not exported:\n") +
                result.refused.join(QLatin1Char('\n'));
    if (!result.failed.isEmpty())
        text += QStringLiteral("\nNot written:\n") + result.failed.join(QLatin1Char('\n'));
    ui::inform(ui::applicationTitle(), text, this);
}

// Both mail buttons end here, and kind alone tells text from PDF.
void Conetpos_ActQty::mail(MailKind kind) {
    const auto s = selection();
    if (!s || !mastersChecked(*s))
        return;
    MailResult result;
    if (!ui::guard([&] {
            result =
                mailNetPositions(session_, *s, kind, session_.applicationFolder, report::printerList(), askedIn(this));
        }))
        return;
    // Title and wording come from mailNetPositions; a single entry in failed is enough to turn the
    // icon into a warning.
    ui::messageBox(result.title, result.text, result.failed.isEmpty() ? ui::Icon::Information : ui::Icon::Warning,
                   ui::Buttons::Ok, this);
}

void Conetpos_ActQty::Command7_Click() { mail(MailKind::Text); }
void Conetpos_ActQty::Command9_Click() { mail(MailKind::Pdf); }

// Without a client the whole report is made through netposfo and replaces report_. With one,
// writeCodeFiles gets a list holding a single pair of code and path, and report_ stays as it was.
void Conetpos_ActQty::textFile(const QString& path, const QString& client) {
    const auto s = selection();
    if (!s)
        return;
    if (client.isEmpty()) {
        netposfo();
        report_->exportText(path, kNetPositionText);
        return;
    }
    writeCodeFiles(session_, *s, CodeList::Kind::Client, {{client, path}}, FileKind::Text, report::printerList());
}

// Folder "out" with client C100 gives "out/NetPos_C100.txt", and without a client
// "out/report.txt". filePath only joins the names and creates no folder.
void Conetpos_ActQty::CONETPOS_EXPORT(const QString& folder, const QString& client) {
    textFile(QDir(folder).filePath(client.isEmpty() ? QStringLiteral("report.txt")
                                                    : QStringLiteral("NetPos_%1.txt").arg(client)),
             client);
}

void Conetpos_ActQty::CONETPOS_EXPORT_new(const QString& folder, const QString& client) {
    textFile(QDir(folder).filePath(batch::netPositionFileName(client, session_.vars.companyName)), client);
}

void Conetpos_ActQty::CONETPOS_EXPORT_new1(const QString& fileName, const QString& expFile) {
    QString path = fileName;
    // Only a capital "Y" selects the day's folder. On 5 March 2024 the name "x.txt" becomes
    // "05032024/x.txt" below the application folder, and the folder is made before anything is
    // written to it. In the other cases a given name is used unchanged, so a relative one depends
    // on the working directory.
    if (expFile == QStringLiteral("Y")) {
        const QString day =
            files::joinPath(session_.applicationFolder, {GetServerDate(session_).toString(QStringLiteral("ddMMyyyy"))});
        files::makePrivateFolder(day);
        path = QDir(day).filePath(fileName);
    } else if (path.isEmpty()) {
        path = QDir(session_.applicationFolder).filePath(QStringLiteral("report.txt"));
    }
    textFile(path, {});
}

// Works without report_, so a report made earlier for View or Dos Print stays in place.
void Conetpos_ActQty::conet_Export_PDF(const QString& client) {
    const auto s = selection();
    if (!s)
        return;
    exportClientPdf(session_, *s, session_.applicationFolder, client, report::printerList());
}

// False covers two cases: a blank box, which may be left silently, and a bad date, which is
// reported and gets the focus back. In either case the caller must not copy the text to other
// boxes.
bool Conetpos_ActQty::dateLeft(QLineEdit* box, const QString& refusal) {
    QString text = box->text();
    if (text.trimmed().isEmpty())
        return false;
    if (!CheckDateText(session_, text)) {
        ui::inform(QStringLiteral("Validate"), refusal, this);
        box->setFocus();
        return false;
    }
    // CheckDateText leaves the accepted text in the session's shared vars, so it is fetched right
    // after the check, before another one can replace it.
    box->setText(session_.vars.validDateText);
    return true;
}

// Date From leads the other dates. Entering 05-03-2024 in range mode puts it into Clos. Price Date
// and Date To as well; with "As on Date" Date To stays blank. Since Text1 now holds the normalised
// text, it can be copied as it is.
void Conetpos_ActQty::Text1_LostFocus() {
    if (!dateLeft(Text1, QStringLiteral("Invalid Date")))
        return;
    rules_.dateFromEntered(readDateText(Text1->text()));
    Text3->setText(Text1->text());
    if (!rules_.asOnDate())
        Text2->setText(Text1->text());
}

// Moves the closing price date to the end of the range: with 05-03-2024 already entered as Date
// From, a Date To of 08-03-2024 sets Text3 to 08-03-2024.
void Conetpos_ActQty::Text2_LostFocus() {
    if (dateLeft(Text2, QStringLiteral("Invalid Date!")))
        Text3->setText(Text2->text());
}

bool Conetpos_ActQty::clientValidates(QLineEdit* box) {
    const QString code = box->text().trimmed();
    // Starts as true, so a blank box passes without a lookup. It also stays true if the lookup
    // fails inside the guard, and the user can then still leave the box.
    bool known = true;
    if (!code.isEmpty())
        ui::guard([&] { known = PartyExists(session_, code); });
    if (known)
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
    box->setFocus();
    return false;
}

// One lookup fills both ends of the range, which selects a single client.
void Conetpos_ActQty::Command5_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        Text4->setText(lookup.v_client);
        Text6->setText(lookup.v_client);
    });
}

void Conetpos_ActQty::Command6_Click() {
    ui::guard([this] {
        conthelp lookup(session_, this);
        lookup.v_exch = Combo1->currentText();
        lookup.v_expdate = boxDate(Text1);
        ui::runModal(lookup);
        // Without a pick the contract typed earlier stays in the box.
        if (lookup.picked())
            Text7->setText(lookup.v_cont);
    });
}

void Conetpos_ActQty::Command8_Click() {
    ui::guard([this] {
        symbolhelp lookup(session_, this);
        // Has to be set before the lookup runs. Combo1 can hand over "All" here as well as a
        // single exchange.
        lookup.v_exch = Combo1->currentText();
        ui::runModal(lookup);
        if (lookup.picked())
            Text8->setText(lookup.V_symbol);
    });
}

// QDialog would answer Esc with reject(); here it goes through close(), like the Exit button and
// menu entry. Other keys keep the dialog's usual handling.
void Conetpos_ActQty::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace velto::reports
