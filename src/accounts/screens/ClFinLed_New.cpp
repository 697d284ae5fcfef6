/*
 * Shows one client's financial ledger in a grid with its totals and balances, and sends it to the
 * printer, a text or PDF file, or a workbook. Show checks the boxes, packs them into a request and
 * fills the grid from it. Two things are remembered from that fill, the lines behind the rows and
 * the account they belong to, and hovering, drill-down and the workbook rely on them. Print and
 * the text or PDF export instead build their own ledger from the boxes as they stand. Most work
 * that reads data runs inside ui::guard, whose result tells the exports whether to report success.
 */
#include "ClFinLed_New.h"

#include "Vou_Entry.h"
#include "accounts/ClientLedgerExports.h"
#include "accounts/EntryKinds.h"
#include "accounts/LedgerReports.h"
#include "accounts/LedgerScreenSetup.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/process/Process.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

// Builds the read-only, right-aligned box used for balances and totals. The user cannot type in
// one, so its text changes only through code such as ShowFin, hover and Command3_Click.
QLineEdit* figure(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Shows the message first and moves the focus afterwards, so that the user returns from the
// message to the box that has to be corrected. It does not stop the caller, which must return by
// itself.
void validate(const QString& text, QWidget* focus, QWidget* parent) {
    ui::messageBox(QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok, parent);
    focus->setFocus();
}

// The form in which dates are written to boxes, grid and drill-down inputs: 5 April 2024 becomes
// 05-04-2024. The month must stay in capitals, since Qt reads "mm" as minutes. The period boxes
// are filled in this form and read back through readDateText, so the two have to agree.
const QString kDate = QStringLiteral("dd-MM-yyyy");

// "Export In PDF" writes beside the text file, under its name, so that two
// ledgers exported under two names do not meet in one "report.pdf".
QString pdfBeside(const QString& textFile) {
    // completeBaseName cuts only at the last dot, so "Ledger.May.txt" gives "Ledger.May.pdf" in
    // the same folder; baseName would shorten it to "Ledger" and let two exports collide.
    const QFileInfo text(textFile);
    return text.dir().filePath(text.completeBaseName() + QStringLiteral(".pdf"));
}

}  // namespace

// Builds the controls, connects them, lays them out and only then loads lists and defaults. That
// order matters: the layout must exist before buildMenu, and Combo1 must hold its items before
// loadSetUp selects one. The controls are children of this widget, which deletes them.
ClFinLed_New::ClFinLed_New(Session& session, ScreenRegistry& windows, QWidget* parent)
    : QWidget(parent), session_(session), windows_(windows) {
    setObjectName(QStringLiteral("ClFinLed_New"));
    setWindowTitle(QStringLiteral("Client Financial Ledger"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Command1 = ui::button(QStringLiteral("..."), this);
    Command1->setToolTip(QStringLiteral("Client Help"));
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    Text11 = ui::textBox(this, 10);
    Text12 = ui::textBox(this, 10);
    Combo2 = new QComboBox(this);
    Combo2->addItems(entryKindLabels());
    // No entry kind is chosen at the start, so request() passes an empty selection until the user
    // picks one.
    Combo2->setCurrentIndex(-1);
    Combo3 = new QComboBox(this);
    Combo3->addItems(
        {QStringLiteral("Date"), QStringLiteral("Narration"), QStringLiteral("Value Date"), QStringLiteral("Bill No")});
    Text14 = ui::textBox(this, 200);
    UpperCaseBox(Text14);
    Check1 = new QCheckBox(QStringLiteral("On Real Date Basis"), this);
    Check2 = new QCheckBox(QStringLiteral("Include NSE Cash"), this);
    Check3 = new QCheckBox(QStringLiteral("Show Margin"), this);
    Check3->setChecked(true);
    Check5 = new QCheckBox(QStringLiteral("Exclude OPTMTM Bal"), this);
    Check7 = new QCheckBox(QStringLiteral("Ingnore Opening Balance"), this);
    Check8 = new QCheckBox(QStringLiteral("Include Unreleased Voucher"), this);
    Check6 = new QCheckBox(QStringLiteral("Include Security Val"), this);
    // The list holds the addresses of the member pointers, because the loop has to assign the
    // members themselves and not copies of them.
    for (QLineEdit** box : {&Text6, &Text15, &Text3, &Text4, &Text5, &Text7, &Text16, &Text17, &Text8, &Text9, &Text10})
        *box = figure(this);
    Text18 = figure(this);
    Label21 = new QLabel(this);
    Command2 = ui::button(QStringLiteral("&Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("&Refresh(F2)"), this);
    Command5 = ui::button(QStringLiteral("&Exit(Esc)"), this);
    Command4 = ui::button(QStringLiteral("&Print(F12)"), this);
    Command6 = ui::button(QStringLiteral("Export(F7)"), this);
    Picture1 = ui::button(QStringLiteral("Export To Excel"), this);
    Check4 = new QCheckBox(QStringLiteral("Export In PDF"), this);
    Text13 = new QLineEdit(this);
    Command7 = ui::button(QStringLiteral("..."), this);
    Command7->setToolTip(QStringLiteral("Save to File"));
    Grid1 = new grid::Grid(this);
    Grid1->setCols(10);
    Grid1->setRows(10);
    const QStringList headings{QStringLiteral("Date"),      QStringLiteral("Narration"),  QStringLiteral("Billno"),
                               QStringLiteral("Cheque No"), QStringLiteral("Value Date"), QStringLiteral("Debit"),
                               QStringLiteral("Credit"),    QStringLiteral("Net Bal.")};
    // Column 0 gets no heading, so heading c - 1 belongs to column c: "Date" is column 1 and "Net
    // Bal." column 8. ShowFin writes its texts with the same shift, and Grid1_DblClick depends on
    // "Billno" being column 3.
    for (int c = 1; c <= 8; ++c)
        Grid1->setText(0, c, headings[c - 1]);
    for (int c = 6; c <= 8; ++c) {
        Grid1->setColKind(c, grid::CellKind::Number);
        Grid1->setColFormat(c, QStringLiteral("0.00"));
    }
    Grid1->setColHidden(9, true);
    Grid1->setColWidth(2, 260);
    Grid1->setReadOnly(grid::Range::all(), true);
    narrationPause_ = new QTimer(this);
    narrationPause_->setSingleShot(true);
    // Each edit of Text14 starts this single-shot timer again, so the ledger is read 400 ms after
    // the last key. The signal used is textEdited, which Qt sends for typing but not for setText,
    // so code that fills the box starts no search.
    narrationPause_->setInterval(400);

    connect(Command1, &QPushButton::clicked, this, &ClFinLed_New::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &ClFinLed_New::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &ClFinLed_New::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &ClFinLed_New::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &ClFinLed_New::Command7_Click);
    connect(Picture1, &QPushButton::clicked, this, &ClFinLed_New::Picture1_Click);
    ui::exitOnEscape(*this);
    connect(Grid1, &grid::Grid::cellDoubleClicked, this, &ClFinLed_New::Grid1_DblClick);
    // Turns the mouse position into a grid row and leaves it to hover to ignore rows that have no
    // ledger line.
    connect(Grid1, &grid::Grid::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, const QPoint& at) { hover(Grid1->cellAt(at).row); });
    // The narration search re-runs Show once typing pauses, not on every key.
    connect(Text14, &QLineEdit::textEdited, narrationPause_, qOverload<>(&QTimer::start));
    connect(narrationPause_, &QTimer::timeout, this, [this] { Command2_Click(); });
    // Looks up the name when the user leaves the code box. An empty box is passed over in silence,
    // so tabbing through the screen raises no message. Unlike Command1_Click, an unknown code is
    // reported but stays in the box to be corrected.
    onLostFocus(Text1, [this] {
        if (Text1->text().trimmed().isEmpty())
            return;
        ui::guard([&] {
            if (PartyExists(session_, Text1->text().trimmed()))
                Text2->setText(GetPartyName(session_, Text1->text().trimmed()));
            else
                ui::messageBox(QStringLiteral("Message"), QStringLiteral("Invalid Client!"), ui::Icon::Information,
                               ui::Buttons::Ok, this);
        });
    });
    for (QLineEdit* box : {Text11, Text12})
        onLostFocus(box, [box] { CheckDateBox(box); });

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Exchange"), this), 0, 0);
    fields->addWidget(Combo1, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Client Code"), this), 0, 2);
    fields->addWidget(Text1, 0, 3);
    fields->addWidget(Command1, 0, 4);
    fields->addWidget(Text2, 0, 5, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Date From"), this), 1, 0);
    fields->addWidget(Text11, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Date To"), this), 1, 2);
    fields->addWidget(Text12, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Selection"), this), 1, 4);
    fields->addWidget(Combo2, 1, 5);
    fields->addWidget(new QLabel(QStringLiteral("Order By"), this), 1, 6);
    fields->addWidget(Combo3, 1, 7);
    fields->addWidget(new QLabel(QStringLiteral("Search Narr"), this), 2, 0);
    fields->addWidget(Text14, 2, 1, 1, 3);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {Check1, Check2, Check3, Check5, Check7, Check8, Check6})
        checks->addWidget(c);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Opening Bal."), Text6);
    auto* closing = new QHBoxLayout;
    closing->addWidget(Text15);
    closing->addWidget(Label21);
    boxes->addRow(QStringLiteral("Closing Bal."), closing);
    boxes->addRow(QStringLiteral("Daily Margin A/c Bal."), Text3);
    boxes->addRow(QStringLiteral("MTM A/c Bal."), Text4);
    boxes->addRow(QStringLiteral("Cash Margin A/c Bal."), Text5);
    boxes->addRow(QStringLiteral("Closing Bal.+ Other A/c Bal"), Text7);
    boxes->addRow(QStringLiteral("UnReleased Voucher Balance"), Text16);
    boxes->addRow(QStringLiteral("Last Modified By"), Text17);
    boxes->addRow(QStringLiteral("Security Bal"), Text18);
    auto* totals = new QHBoxLayout;
    // The first entry is spelled as std::pair so that the list has a type to deduce; the others
    // are then converted to it.
    for (auto [caption, box] : {std::pair{"Total Credit", Text9}, {"Total Debit", Text8}, {"Net Balance", Text10}}) {
        totals->addWidget(new QLabel(QString::fromLatin1(caption), this));
        totals->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check4);
    buttons->addWidget(Text13);
    buttons->addWidget(Command7);
    for (QPushButton* b : {Command2, Command3, Command6, Command4, Picture1, Command5})
        buttons->addWidget(b);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Grid1, 1);
    middle->addLayout(boxes);
    // Constructing the layout with this widget installs it at once, which is what lets buildMenu
    // reach it through layout().
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(checks);
    layout->addLayout(middle, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    // Must follow the creation of the main layout, because buildMenu hangs the menu bar on it and
    // layout() would be null before.
    buildMenu();
    resize(1100, 600);

    // Filled before loadSetUp, which selects "All" by its text: on a list that cannot be edited,
    // setCurrentText changes nothing when no item matches.
    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        Combo1->addItem(QStringLiteral("All"));
    });
    loadSetUp();
}

// Puts the button actions in a menu as well, where their key shortcuts live: F3, F8, F2, F7 and
// F12 work through these actions and not through the captions on the buttons. Exit has no shortcut
// here because the constructor ties Escape to the window with ui::exitOnEscape.
void ClFinLed_New::buildMenu() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this, &ClFinLed_New::Command1_Click);
    options->addAction(QStringLiteral("Show"), QKeySequence(Qt::Key_F8), this, [this] { Command2_Click(); });
    options->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::Key_F2), this, &ClFinLed_New::Command3_Click);
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, &ClFinLed_New::Command6_Click);
    options->addAction(QStringLiteral("Print"), QKeySequence(Qt::Key_F12), this, &ClFinLed_New::Command4_Click);
    options->addAction(QStringLiteral("Exit"), this, &QWidget::close);
    options->addAction(QStringLiteral("Export To Excel"), this, &ClFinLed_New::Picture1_Click);
}

// Empties the grid to the given number of rows, which includes the heading row 0: 10 leaves nine
// blank lines. The remembered lines are dropped in the same step, so that hovering or
// double-clicking a blank row cannot reach a line of the previous ledger.
void ClFinLed_New::clearLedgerGrid(int rows) {
    Grid1->setRows(rows);
    for (int row = 1; row < rows; ++row)
        for (int c = 1; c <= 9; ++c)
            Grid1->setText(row, c, {});
    lines_.clear();
}

// Sets the plain defaults first and lets the company's settings replace them afterwards. If
// reading the settings fails, the financial year and the default export name are therefore already
// in the boxes.
void ClFinLed_New::loadSetUp() {
    Combo1->setCurrentText(QStringLiteral("All"));
    Combo3->setCurrentText(QStringLiteral("Date"));
    Text13->setText(report::exportPath(QStringLiteral("Financial Ledger.txt")));
    Text11->setText(session_.vars.finYrFrom.toString(kDate));
    Text12->setText(session_.vars.finYrTo.toString(kDate));
    ui::guard([&] {
        const LedgerScreenSetup setup = ledgerScreenSetup(session_, session_.currentExchange);
        // The settings only ever tick Check2 and only ever untick Check3. In the opposite case the
        // box keeps its state, so a choice made by the user can survive a Refresh.
        if (setup.includeSibling)
            Check2->setChecked(true);
        if (!setup.showMargin)
            Check3->setChecked(false);
        Check3->setText(setup.marginCaption);
        // Each end of the period is optional by itself; a missing one leaves the financial year's
        // date in its box.
        if (setup.from)
            Text11->setText(setup.from->toString(kDate));
        if (setup.to)
            Text12->setText(setup.to->toString(kDate));
        Grid1->setColHidden(5, !setup.valueDates);
    });
}

// Inputs are keyed by the names of the boxes, and a key that is absent leaves its box as it was.
// The boxes are filled before "show" is looked at, because Command2_Click reads the account and
// period from them.
void ClFinLed_New::take(const QVariantMap& inputs) {
    for (auto [key, box] : {std::pair{"Text1", Text1}, {"Text11", Text11}, {"Text12", Text12}})
        if (inputs.contains(QLatin1String(key)))
            box->setText(inputs.value(QLatin1String(key)).toString());
    // Setting the text in code does not pass through the lost-focus handler, so the client's name
    // has to be fetched here.
    if (inputs.contains(QStringLiteral("Text1")))
        ui::guard([&] { Text2->setText(GetPartyName(session_, Text1->text().trimmed())); });
    // An absent "show" gives an invalid QVariant, which converts to false: the boxes are filled
    // and nothing is displayed.
    if (inputs.value(QStringLiteral("show")).toBool())
        Command2_Click();
}

// Opens the client help, but only when the code box is empty or holds a known code. An unknown
// code is reported and cleared first, and the help does not open on that click.
void ClFinLed_New::Command1_Click() {
    ui::guard([&] {
        const QString typed = Text1->text().trimmed().toUpper();
        if (!typed.isEmpty() && !PartyExists(session_, typed)) {
            ui::messageBox(QStringLiteral("Message"), QStringLiteral("Invalid Client!"), ui::Icon::Information,
                           ui::Buttons::Ok, this);
            Text1->clear();
            Text1->setFocus();
            return;
        }
        clienthelp help(session_, this);
        ui::runModal(help);
        // When the help hands back no code, both boxes keep what they had; otherwise code and name
        // are replaced together so that they stay a pair.
        if (!help.v_client.isEmpty()) {
            Text1->setText(help.v_client);
            Text2->setText(help.v_clname);
        }
    });
}

// Copies the boxes into a request without checking them; the checks for Show are made in
// Command2_Click. "Include Security Val" is not part of it, since that figure is read separately
// after the ledger.
ClientLedgerRequest ClFinLed_New::request() const {
    ClientLedgerRequest r;
    r.client = Text1->text().trimmed();
    r.from = readDateText(Text11->text());
    r.to = readDateText(Text12->text());
    r.exchange = Combo1->currentText();
    r.selection = Combo2->currentText();
    r.order = Combo3->currentText();
    r.narration = Text14->text();
    r.realDate = Check1->isChecked();
    r.includeSibling = Check2->isChecked();
    r.showMargin = Check3->isChecked();
    r.excludeOptMtm = Check5->isChecked();
    r.ignoreOpening = Check7->isChecked();
    r.unreleasedVouchers = Check8->isChecked();
    return r;
}

// Checks in the order client, dates present, date range, and stops at the first refusal with the
// focus on a box to correct. The result speaks of the inputs only: ShowFin handles its own
// failures, so true does not prove that a ledger was displayed.
bool ClFinLed_New::Command2_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        validate(QStringLiteral("Client Code is Missing!"), Text1, this);
        return false;
    }
    if (Text11->text().isEmpty()) {
        validate(QStringLiteral("From Date is Missing!"), Text11, this);
        return false;
    }
    if (Text12->text().isEmpty()) {
        validate(QStringLiteral("To Date is Missing!"), Text12, this);
        return false;
    }
    // Both boxes go through CheckDateBox before their text is parsed, so the range test works on
    // what that check leaves in them.
    CheckDateBox(Text11);
    CheckDateBox(Text12);
    const QDate from = readDateText(Text11->text()), to = readDateText(Text12->text());
    // Equal dates pass, which allows a ledger of a single day; a range from 02-04-2024 to
    // 01-04-2024 is refused. Validity is tested first because comparing an invalid date says
    // nothing about the order.
    if (!from.isValid() || !to.isValid() || to < from) {
        validate(QStringLiteral("Invalid Date Range!"), Text12, this);
        return false;
    }
    ShowFin();
    if (Check6->isChecked())
        ui::guard([&] {
            // Valued at the end date of the period. It has a guard of its own and runs after
            // ShowFin, so a failure here leaves the ledger already on screen.
            const SecurityValue held = securityValue(session_, Text1->text().trimmed(), to);
            // A value that counts a scrip once per price is not shown at all.
            Text18->setText(held.refusals.isEmpty() ? QString::number(held.value, 'g', 15) : QString());
            if (!held.refusals.isEmpty())
                ui::inform(QStringLiteral("Validate"), held.refusals.join(QLatin1Char('\n')), this);
        });
    return true;
}

// The search text, the entry kind and the check boxes stay for the next
// client; what was shown of the last one goes.
void ClFinLed_New::Command3_Click() {
    // Puts exchange, order, export name and period back to their defaults before the results are
    // cleared.
    loadSetUp();
    clearLedgerGrid(10);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text15, Text8, Text9, Text10})
        box->clear();
    Label21->clear();
}

// Fills the grid and the figures from one call of showClientLedger. Its callback delivers the
// lines one at a time, its return value carries the totals. Lines are collected first and written
// to the grid afterwards, so that the long part can be appended in a single step.
void ClFinLed_New::ShowFin() {
    ui::guard([&] {
        const ClientLedgerRequest r = request();
        // Painting is held back while rows change and must be switched on again once they are
        // complete.
        Grid1->setRedraw(false);
        clearLedgerGrid(10);
        QList<QStringList> texts;
        // lines_ and texts grow together, one entry each per ledger line. Entry i of both belongs
        // to grid row i + 1, which is the mapping hover and Grid1_DblClick use; adding to one
        // without the other would shift the drill-down to a wrong line.
        const auto sum = showClientLedger(session_, r, [&](const ClientLedgerLine& l) {
            lines_.push_back(l);
            texts.append({l.date.toString(kDate), l.narration, l.billNo, l.chequeNo, l.valueDate.toString(kDate),
                          l.debit.text(), l.credit.text(), l.balance.text()});
        });
        // The first nine rows stay as the empty grid shows them; lines beyond
        // them are appended in one go.
        const int kept = qMin(int(texts.size()), Grid1->rows() - 1);
        // With 25 lines, kept is 9: those go into the existing rows and the other 16 are appended.
        // With 4 lines, kept is 4, rows 5 to 9 stay blank and nothing is appended.
        for (int row = 1; row <= kept; ++row)
            for (int c = 1; c <= 8; ++c)
                Grid1->setText(row, c, texts[row - 1][c - 1]);
        Grid1->appendRows(texts.mid(kept));
        // The first rows are reused from one ledger to the next, so their bold must be set or
        // removed explicitly. Appended rows are new and need a call only when the line is bold,
        // which saves work on long ledgers.
        for (int row = 1; row <= int(lines_.size()); ++row)
            if (row <= kept || lines_[row - 1].bold)
                Grid1->setBold(grid::Range::cell(row, 3), lines_[row - 1].bold);
        Grid1->setRedraw(true);
        // Recorded only after the ledger was read, and taken from the request instead of the box,
        // so it names the account that the grid really shows even after another code is typed.
        shownClient_ = r.client;
        Text6->setText(sum.opening.text());
        Text8->setText(sum.debit.text());
        Text9->setText(sum.credit.text());
        Text10->setText(sum.closing.text());
        Text15->setText(sum.closing.text());
        Text3->setText(sum.dailyMargin.text());
        Text5->setText(sum.cashMargin.text());
        Text4->setText(sum.mtm.text());
        Text7->setText(sum.withMargins.text());
        Text16->setText(sum.unreleased.text());
        // A balance below zero is a debit and shown in red. Anything else is green, and a balance
        // of exactly zero gets no "Debit" or "Credit" caption.
        const bool debit = sum.closing < Paise{};
        const QColor colour = debit ? QColor(255, 0, 0) : QColor(0, 128, 0);
        Label21->setText(sum.closing.isZero() ? QString()
                         : debit              ? QStringLiteral(" Debit")
                                              : QStringLiteral(" Credit"));
        // Both colour roles are set because a label draws its text with WindowText and a line edit
        // with Text. The casts give the list one common pointer type.
        for (QWidget* w : {static_cast<QWidget*>(Label21), static_cast<QWidget*>(Text15)}) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, colour);
            p.setColor(QPalette::Text, colour);
            w->setPalette(p);
        }
    });
}

// Shows the exchange as a tip and the line's user in "Last Modified By". The bound is the number
// of ledger lines and not of grid rows, so the heading and the blank rows of a short ledger are
// ignored and the last user shown stays.
void ClFinLed_New::hover(int row) {
    if (row < 1 || row > int(lines_.size()))
        return;
    const ClientLedgerLine& l = lines_[row - 1];
    Grid1->setTip(l.exchange);
    Text17->setText(l.userId);
}

// Opens what stands behind a bill number: a voucher in the entry window, a margin or expiry bill
// in its own window. Only column 3 responds, and a bill number with none of the known prefixes
// does nothing.
void ClFinLed_New::Grid1_DblClick(int row, int col) {
    if (col != 3 || row < 1 || row > int(lines_.size()))
        return;
    const ClientLedgerLine& l = lines_[row - 1];
    // Only lines of the local ledger are rows a document can be read back from.
    if (l.source != LineSource::Local)
        return;
    ui::guard([&] {
        // The line is read again by its row id, so the window opens with the stored bill number
        // and exchange; if the row is no longer found, nothing opens.
        const auto line = readLedgerLine(session_, l.rowId);
        if (!line)
            return;
        const QString bill = line->billNo;
        const auto startsWith = [&](std::initializer_list<const char*> kinds) {
            for (const char* k : kinds)
                if (bill.startsWith(QLatin1String(k)))
                    return true;
            return false;
        };
        if (startsWith({"BRV", "BPV", "CPV", "CRV", "JV"})) {
            auto* voucher =
                qobject_cast<Vou_Entry*>(windows_.show(QStringLiteral("Vou_Entry"), {}, Modality::Modeless));
            if (voucher) {
                // The kind is the first three characters without blanks: "BRV" stays as it is,
                // while "JV " becomes "JV". An empty exchange is passed on as "NSE".
                voucher->vouedit(bill.left(3).trimmed(), line->controlNo, l.date.toString(kDate), bill, true,
                                 line->exchange.isEmpty() ? QStringLiteral("NSE") : line->exchange);
                // Set after the load, which clears it: the voucher window closes itself once saved.
                voucher->DrillFromFin = true;
            }
            // This refills lines_, to which l refers, so l must not be used after this call.
            Command2_Click();
        } else if (startsWith({"DLYEXP", "DLYMTM", "MTMEDY", "OPTEXP", "OPTDLY"})) {
            // The account the grid was filled for, whatever the code box holds now.
            windows_.open(
                QStringLiteral("clfinled_MTMEXP"),
                {{QStringLiteral("v_exch"), line->exchange.isEmpty() ? QVariant() : QVariant(line->exchange)},
                 {QStringLiteral("v_client"), shownClient_},
                 {QStringLiteral("V_billno"), bill},
                 {QStringLiteral("v_BillDate"), l.valueDate.toString(kDate)},
                 {QStringLiteral("caption"),
                  bill.startsWith(QLatin1String("MTMEDY")) ? QStringLiteral("Client Expiry Bill") : QString()}});
        }
    });
}

void ClFinLed_New::Command4_Click() {
    // The text it prints, whatever "Export In PDF" says, of the kind now chosen.
    ui::guard([&] {
        // Built from the boxes at this moment and not from the grid, so it can be printed without
        // a Show before it.
        report::dosPrint(*financialLedgerReport(session_, printedClientLedger(request())),
                         kLedgerText.charactersPerInch, kLedgerText.linesPerPage);
    });
}

void ClFinLed_New::Command6_Click() {
    // Leaving the lambda early is not a failure for the guard, so this flag is what separates a
    // cancelled file choice from a finished export.
    bool written = false;
    if (!ui::guard([&] {
            // The box names the file; one that is there is replaced only
            // when the user says so.
            const bool pdf = Check4->isChecked();
            const std::optional<QString> file =
                report::typedExportFile(pdf ? pdfBeside(Text13->text()) : Text13->text(),
                                        pdf ? QStringLiteral(".pdf") : QStringLiteral(".txt"), this);
            if (!file)
                return;
            // The ledger is read only once the file name is settled, so that a cancelled choice
            // costs no reading.
            const auto printed = financialLedgerReport(session_, printedClientLedger(request()));
            if (pdf)
                printed->exportPdf(*file);
            else
                printed->exportText(*file, kLedgerText);
            written = true;
        }) ||
        !written)
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("Financial Ledger Exported Successfully!"), this);
}

// Only puts the chosen name in the box; Command6_Click does the writing and derives the PDF name
// from it. A cancelled dialog gives an empty name and keeps the old one.
void ClFinLed_New::Command7_Click() {
    const QString file = ui::dialogs().saveFile(QStringLiteral("Save to File"), Text13->text(),
                                                QStringLiteral("Text Files (*.txt);;All Files (*)"), this);
    if (!file.isEmpty())
        Text13->setText(file);
}

void ClFinLed_New::Picture1_Click() {
    // Without a ledger shown before, there is no account to export and the click does nothing.
    if (shownClient_.isEmpty())
        return;
    const QString title = clientLedgerSheetTitle(shownClient_);
    if (title.isEmpty()) {
        ui::inform(QStringLiteral("Message"),
                   QStringLiteral("The client code %1 cannot name a file: nothing is exported.").arg(shownClient_),
                   this);
        return;
    }
    QString file;
    if (!ui::guard([&] {
            // The account the grid was filled for, whatever the code box holds now.
            ClientLedgerRequest shown = request();
            // Only the account is fixed to the one shown. Period, order and switches come from the
            // boxes as they are now, so changes made since the last Show go into the workbook.
            shown.client = shownClient_;
            // Older versions replaced the application folder's one workbook
            // of the client, whatever period it held.
            file = report::chooseExportFile(title, shown.to, QStringLiteral(".xlsx"), this);
            if (file.isEmpty())
                return;
            exportClientLedgerSheet(session_, shown, GetPartyName(session_, shownClient_), file);
        }) ||
        file.isEmpty())
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("File Export to ") + file, this);
    // Reached only when the guard succeeded and a file was chosen, so the file to open has been
    // written by then.
    process::OpenAndExporeFile(file);
}

}  // namespace velto::accounts
