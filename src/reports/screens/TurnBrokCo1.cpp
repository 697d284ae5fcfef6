/*
 * Turns the boxes of a turnover and brokerage dialog into a selection and sends it one of two
 * ways. Show goes through fill, which runs the query for one kind and puts rows and totals in the
 * grid; View, Export and Dos Print go through showfoturnbrok, which leaves a prepared report in
 * report_ for them to use. Both ways keep their statement in queryText_, and reportColumns_
 * remembers which way was taken last, for Get_Query. XLS runs no query and saves the grid as it
 * stands.
 */
#include "TurnBrokCo1.h"

#include "common/BranchLists.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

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

using namespace turnover;

namespace {

const QString kDayForm = QStringLiteral("dd-MM-yyyy");
const QString kValidate = QStringLiteral("Validate");

}  // namespace

TurnBrokCo1::TurnBrokCo1(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TurnBrokCo1"));
    setWindowTitle(QStringLiteral("Turnover-Brokerage Statement"));
    build();
    // The widgets are built before the guarded part, so if reading a list fails the dialog still
    // has all its boxes.
    ui::guard([this] {
        const QString today = QDate::currentDate().toString(kDayForm);
        Text1->setText(today);
        Text2->setText(today);
        FillExchangeCombo(session_, Combo2);
        Combo2->addItem(QStringLiteral("All"));
        // Combo2 is not editable, so this can only select an entry already in the list and has to
        // follow the fill.
        Combo2->setCurrentText(session_.currentExchange);
        FillBranchCombo(session_, Combo3);
        Combo3->setCurrentText(QString());
        // Called by hand because no focus has been lost yet; it loads the sub branches for the
        // blank branch.
        Combo3_LostFocus();
        GridHeadings();
        setWidths({{0, 2}, {1, 10}, {2, 10}, {3, 20}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 12}, {9, 12}, {10, 12}});
        // One heading row and ten empty ones, the same size fill gives a result without rows.
        Grid1->setRows(11);
    });
}

void TurnBrokCo1::build() {
    Combo2 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Command5 = ui::button(QStringLiteral("..."), this);
    Command5->setToolTip(QStringLiteral("Client Help"));
    Combo3 = new QComboBox(this);
    Combo3->setEditable(true);
    Combo4 = new QComboBox(this);
    Combo4->addItems({QStringLiteral("Only"), QStringLiteral("Exclude")});
    Combo5 = new QComboBox(this);
    Combo5->setEditable(true);
    Text7 = ui::textBox(this, 20);
    Text8 = ui::textBox(this);
    UpperCaseBox(Text8);
    EnterMovesOn(Text8);
    Text4 = ui::textBox(this, 20);
    Command6 = ui::button(QStringLiteral("..."), this);
    Command6->setToolTip(QStringLiteral("Symbol Help"));
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->addItems(turnoverReportTypes());
    Combo1->setCurrentText(QString());
    Option1 = new QRadioButton(QStringLiteral("Premium"), this);
    Option2 = new QRadioButton(QStringLiteral("Strikeprice+Premium"), this);
    Option3 = new QRadioButton(QStringLiteral("Normal"), this);
    Option4 = new QRadioButton(QStringLiteral("In Lakh"), this);
    Option5 = new QRadioButton(QStringLiteral("In Crore"), this);
    const auto check = [this](const char* caption) { return new QCheckBox(QString::fromLatin1(caption), this); };
    Check1 = check("Include BF/CF");
    Check2 = check("Include Exchange Trxn.");
    Check3 = check("Exclude Expiry Trades");
    Check4 = check("Expiry Trades on the basis of premium");
    Check5 = check("Custodian Trades Only");
    Check6 = check("11 Trades Only");
    Grid1 = new grid::Grid(this);
    Text5 = ui::textBox(this);
    Text6 = ui::textBox(this);
    Text9 = ui::textBox(this);
    Text10 = ui::textBox(this);
    // These boxes are output only: fill writes them and selection never reads them.
    for (QLineEdit* total : {Text5, Text6, Text9, Text10})
        total->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command7 = ui::button(QStringLiteral("View(F11)"), this);
    Command8 = ui::button(QStringLiteral("XLS"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);

    // Adding a button to a group box's layout makes the box its parent, which splits the five
    // radio buttons into two independent choices.
    auto* price = new QGroupBox(QStringLiteral("Select"), this);
    auto* priceRow = new QHBoxLayout(price);
    priceRow->addWidget(Option1);
    priceRow->addWidget(Option2);
    auto* unit = new QGroupBox(QStringLiteral("Turnover Amt."), this);
    auto* unitRow = new QHBoxLayout(unit);
    for (QRadioButton* b : {Option3, Option4, Option5})
        unitRow->addWidget(b);
    // Checked once in their frames: siblings of one parent exclude each other.
    Option1->setChecked(true);
    Option3->setChecked(true);
    auto* switches = new QGroupBox(QStringLiteral("Selection"), this);
    auto* switchRows = new QGridLayout(switches);
    int n = 0;
    for (QCheckBox* b : {Check1, Check2, Check3, Check4, Check5, Check6}) {
        // Two boxes a row: Check4 has n = 3 and lands in row 1, column 1.
        switchRows->addWidget(b, n / 2, n % 2);
        ++n;
    }

    auto* fields = new QGridLayout;
    int row = 0;
    const auto add = [&](const char* label, QLayout* field) {
        fields->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        // row moves on only after the field is placed, so label and field share a row and the
        // order of the add calls is the order on screen.
        fields->addLayout(field, row++, 1);
    };
    add("Exchange", ui::inRow({Combo2}));
    add("Date From", ui::inRow({Text1, new QLabel(QStringLiteral("Date To"), this), Text2}));
    add("Client", ui::inRow({Text3, Command5}));
    add("Branch", ui::inRow({Combo3, Combo4, new QLabel(QStringLiteral("Sub Branch"), this), Combo5}));
    add("Group", ui::inRow({Text7}));
    add("Pro Client", ui::inRow({Text8}));
    add("Symbol", ui::inRow({Text4, Command6}));
    add("Report Type", ui::inRow({Combo1}));

    auto* options = new QVBoxLayout;
    options->addWidget(price);
    options->addWidget(unit);
    options->addWidget(switches);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(options);

    auto* totals = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"Total Brokeage", Text5}, {"Total TurnOver", Text6}, {"Active TurnOver", Text9}, {"Passive TurnOver", Text10}};
    for (const auto& [caption, box] : boxes) {
        totals->addWidget(new QLabel(QString::fromLatin1(caption), this));
        totals->addWidget(box);
    }

    auto* menu = new QMenuBar(this);
    QMenu* optionsMenu = menu->addMenu(QStringLiteral("&Options"));
    optionsMenu->addAction(QStringLiteral("Show"), QKeySequence(Qt::Key_F8), this, [this] { Command1_Click(); })
        ->setObjectName(QStringLiteral("m_show"));
    optionsMenu->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command7_Click(); })
        ->setObjectName(QStringLiteral("m_view"));
    optionsMenu->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, [this] { Command2_Click(); })
        ->setObjectName(QStringLiteral("m_print"));
    optionsMenu->addAction(QStringLiteral("Exit"), this, &QDialog::close)->setObjectName(QStringLiteral("m_exit"));
    // F7 sits on the button because Export has no menu entry. The other function keys belong to
    // the menu actions; giving a key to both would make it ambiguous to Qt, and neither would
    // fire.
    Command3->setShortcut(QKeySequence(Qt::Key_F7));

    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menu);
    page->addLayout(top);
    page->addWidget(Grid1, 1);
    page->addLayout(totals);
    page->addLayout(ui::inRow({Command1, Command2, Command3, Command7, Command8, Command4}));

    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Combo3, [this] { Combo3_LostFocus(); });
    // These slots are connected bare because each one calls ui::guard itself, which also covers
    // the menu actions that call them directly.
    connect(Command1, &QPushButton::clicked, this, &TurnBrokCo1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TurnBrokCo1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TurnBrokCo1::Command3_Click);
    connect(Command7, &QPushButton::clicked, this, &TurnBrokCo1::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &TurnBrokCo1::Command8_Click);
    connect(Command5, &QPushButton::clicked, this, &TurnBrokCo1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &TurnBrokCo1::Command6_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);
}

// Each call reads the boxes afresh and shows its message again on a bad date, so a caller should
// take the result once and reuse it, as fill does.
std::optional<TurnoverSelection> TurnBrokCo1::selection() const {
    TurnoverSelection s;
    s.dateFrom = readDateText(Text1->text().trimmed());
    s.dateTo = readDateText(Text2->text().trimmed());
    if (!s.dateFrom.isValid() || !s.dateTo.isValid()) {
        ui::inform(kValidate, QStringLiteral("Invalid Date!"));
        return std::nullopt;
    }
    // The box is empty only when nothing is selected, for instance when filling the list failed;
    // that counts as every exchange.
    s.exchange = Combo2->currentText().isEmpty() ? QStringLiteral("All") : Combo2->currentText();
    s.client = Text3->text().trimmed();
    s.symbol = Text4->text().trimmed();
    s.group = Text7->text().trimmed();
    s.branch = Combo3->currentText().trimmed();
    s.branchMode = Combo4->currentText();
    s.subBranch = Combo5->currentText().trimmed();
    s.proClients = Text8->text();
    s.strikePlusPremium = Option2->isChecked();
    // Option3 is not tested: Normal is what remains when neither Lakh nor Crore is checked.
    s.unit = Option4->isChecked()   ? TurnoverUnit::Lakh
             : Option5->isChecked() ? TurnoverUnit::Crore
                                    : TurnoverUnit::Normal;
    s.includeBfCf = Check1->isChecked();
    s.includeExchangeTrxn = Check2->isChecked();
    s.excludeExpiry = Check3->isChecked();
    s.expiryOnPremium = Check4->isChecked();
    s.custodianOnly = Check5->isChecked();
    s.only11 = Check6->isChecked();
    return s;
}

QDate TurnBrokCo1::reportDay() const { return readDateText(Text2->text().trimmed()); }

// On a bad date the selection stays as default-constructed. showfoturnbrok recognises this by the
// invalid dates, so a caller must check them before using the request.
TurnoverReportRequest TurnBrokCo1::reportRequest() const {
    TurnoverReportRequest r;
    if (const auto s = selection())
        r.selection = *s;
    r.reportType = Combo1->currentText();
    return r;
}

// Tests only for blank boxes, spaces included, and puts the focus on the first one found. Whether
// the text is a real date is left to selection.
bool TurnBrokCo1::Validate() {
    for (QLineEdit* box : {Text1, Text2})
        if (box->text().trimmed().isEmpty()) {
            ui::inform(kValidate,
                       box == Text1 ? QStringLiteral("From Date is Mising!") : QStringLiteral("To Date is Mising!"),
                       this);
            box->setFocus();
            return false;
        }
    return true;
}

QString TurnBrokCo1::Get_Query(int flag) {
    // The bound is written by hand and static_cast checks nothing, so a kind added to TurnoverKind
    // needs it raised. Numbers 0 to 14 build a new statement; 15 gives back the last one.
    if (flag < 0 || flag > 14)
        return queryText_;
    // With a bad date the previous statement is kept and returned.
    if (const auto s = selection())
        queryText_ = TurnoverQuery::statement(session_, static_cast<TurnoverKind>(flag), *s, reportColumns_).sql;
    return queryText_;
}

void TurnBrokCo1::headings(const QStringList& titles) {
    // The extra column is column 0, which gets no title: ten titles make eleven columns, the first
    // title in column 1.
    Grid1->setCols(int(titles.size()) + 1);
    for (int c = 0; c < titles.size(); ++c)
        Grid1->setText(0, c + 1, titles[c]);
}

void TurnBrokCo1::setWidths(std::initializer_list<std::pair<int, int>> widths) {
    const int character = fontMetrics().averageCharWidth();
    // Widths are given in characters plus 8 pixels of room: 10 characters at an average of 7
    // pixels make 78. Columns not named keep the width they had.
    for (const auto& [col, characters] : widths)
        Grid1->setColWidth(col, characters * character + 8);
}

void TurnBrokCo1::GridHeadings() {
    headings(groupedHeadings());
    // GridHeadings_NEW gives these two columns other widths, so they are set back here.
    setWidths({{1, 10}, {2, 10}});
}

void TurnBrokCo1::GridHeadings_NEW() {
    headings(clientWiseHeadings());
    setWidths({{3, 10}, {2, 20}, {1, 8}});
}

// Runs the query for a kind and shows its rows and totals. Everything is fetched before the grid
// is touched, so a bad date or a failed query leaves the earlier result on screen.
void TurnBrokCo1::fill(TurnoverKind kind) {
    const auto s = selection();
    if (!s)
        return;
    TurnoverGrid shown;
    {
        // The block ends the busy pointer once the data is in, before the grid is laid out.
        ui::BusyPointer busy;
        // Kept before the query runs, so after a failure queryText_ still holds the statement that
        // was tried.
        queryText_ = TurnoverQuery::statement(session_, kind, *s).sql;
        shown = turnoverGrid(session_, kind, *s);
    }
    // The layout is set before the fill, so that every column the kind
    // writes has its place.
    if (kind == TurnoverKind::ClientWise || kind == TurnoverKind::CustodialClientWise)
        GridHeadings_NEW();
    else if (kind == TurnoverKind::ClientPro)
        headings(clientProHeadings());
    else
        GridHeadings();
    // Drops the old rows but keeps the heading, so the new rows start at row 1 and not below the
    // last result.
    Grid1->setRows(1);
    Grid1->appendRows(QList<QStringList>(shown.rows.begin(), shown.rows.end()));
    // At least ten rows, and one empty row below the last.
    Grid1->setRows(std::max(10, int(shown.rows.size()) + 1) + 1);
    Text5->setText(shown.brokerage);
    Text6->setText(shown.turnover);
    // Not every kind yields active and passive figures, hence the optionals.
    if (shown.active)
        Text9->setText(*shown.active);
    if (shown.passive)
        Text10->setText(*shown.passive);
}

// One named entry for each kind. Command1_Click calls fill directly and passes these by, so a
// change to how a kind is shown belongs in fill.
void TurnBrokCo1::DateClientSymbolWise() { fill(TurnoverKind::None); }
void TurnBrokCo1::DateClientSymbolWise_cust() { fill(TurnoverKind::CustodialNone); }
void TurnBrokCo1::ClientWise() { fill(TurnoverKind::ClientWise); }
void TurnBrokCo1::CLIENTWISE_CUST() { fill(TurnoverKind::CustodialClientWise); }
void TurnBrokCo1::ClientProWise() { fill(TurnoverKind::ClientPro); }
void TurnBrokCo1::ClientDateWise() { fill(TurnoverKind::ClientDateWise); }
void TurnBrokCo1::SymbolWise() { fill(TurnoverKind::SymbolWise); }
void TurnBrokCo1::SymbolExpiry() { fill(TurnoverKind::SymbolExpiry); }
void TurnBrokCo1::MonthWise() { fill(TurnoverKind::MonthWise); }
void TurnBrokCo1::UserIdWise() { fill(TurnoverKind::UserIdWise); }
void TurnBrokCo1::ClientWiseinst() { fill(TurnoverKind::ClientInstrument); }
void TurnBrokCo1::instwise() { fill(TurnoverKind::InstrumentWise); }
void TurnBrokCo1::CtclIdWise() { fill(TurnoverKind::CtclIdWise); }
void TurnBrokCo1::branchwise() { fill(TurnoverKind::BranchWise); }
void TurnBrokCo1::subbranchwise() { fill(TurnoverKind::SubBranchWise); }

void TurnBrokCo1::Command1_Click() {
    if (!Validate())
        return;
    // Puts Get_Query back to the grid's columns after a report had switched it to the report's.
    reportColumns_ = false;
    // With custodian trades only, the other report types have nothing to show
    // and leave the grid as it was.
    if (const auto kind = turnoverKind(Combo1->currentText(), Check5->isChecked()))
        ui::guard([&] { fill(*kind); });
}

// Prepares report_ from the boxes as they stand, without looking at the grid. It has no guard of
// its own, so callers wrap it.
void TurnBrokCo1::showfoturnbrok() {
    // Cleared first, so that an early return or a failure leaves no report; callers test report_
    // and can never print or export the one before.
    report_.reset();
    const TurnoverReportRequest request = reportRequest();
    if (!request.selection.dateFrom.isValid() || !request.selection.dateTo.isValid())
        return;
    ui::BusyPointer busy;
    // Stays set after this call, so Get_Query keeps giving the report's columns until the next
    // Show.
    reportColumns_ = true;
    // Without a kind queryText_ stays as it was, yet turnoverReport is still asked and decides
    // whether there is a report.
    if (const auto kind = reportKind(request))
        queryText_ = TurnoverQuery::statement(session_, *kind, request.selection, true).sql;
    report_ = turnoverReport(session_, request, report::printerList());
    // A report that names a printer makes it the current one; an empty name leaves the current
    // printer alone.
    if (report_ && !report_->printer().isEmpty())
        report::setCurrentPrinter(report_->printer());
}

// Failures pass through to the guard in Command3_Click, which then finds no file name and
// announces nothing.
QString TurnBrokCo1::turnbrok_export() {
    showfoturnbrok();
    if (!report_)
        return {};
    ui::BusyPointer busy;
    return report::exportText(*report_, kTurnoverText, windowTitle(), reportDay(), this);
}

void TurnBrokCo1::Command2_Click() {
    if (!Validate())
        return;
    ui::guard([this] {
        showfoturnbrok();
        // Uses the same kTurnoverText layout as the text export, so a change to it affects both.
        if (report_)
            report::dosPrint(*report_, kTurnoverText.charactersPerInch, kTurnoverText.linesPerPage);
    });
}

void TurnBrokCo1::Command3_Click() {
    if (!Validate())
        return;
    // Declared outside the guard so that it is still empty afterwards if the export failed or gave
    // no file.
    QString written;
    ui::guard([&] { written = turnbrok_export(); });
    // Said only once the file is there.
    if (!written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("Turnover-Brokerage Statement Exported Successfully"),
                   this);
}

void TurnBrokCo1::Command7_Click() {
    if (!Validate())
        return;
    ui::guard([this] {
        showfoturnbrok();
        if (report_)
            viewReportModal(report_, QStringLiteral("TurnOver Brokerage Statement"), this);
    });
}

// Needs no Validate because it saves the grid as shown. Only the day passed along comes from the
// To box, as it stands now.
void TurnBrokCo1::Command8_Click() {
    QString path;
    const bool written =
        ui::guard([&] { path = Grid1->exportWorkbook(QStringLiteral("Turnover_Brok_Currency"), reportDay(), this); });
    // Two things can stop the message: the guard reports a failure, or the path is empty because
    // there is no file.
    if (written && !path.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Export to ") + QDir::toNativeSeparators(path), this);
}

void TurnBrokCo1::Command5_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // Closing the lookup without a choice keeps the client already typed.
        if (!lookup.v_client.isEmpty())
            Text3->setText(lookup.v_client);
    });
}

void TurnBrokCo1::Command6_Click() {
    ui::guard([this] {
        symbolhelp lookup(session_, this);
        // Set before runModal, which returns only once the lookup is closed.
        lookup.v_exch = Combo2->currentText();
        ui::runModal(lookup);
        if (lookup.picked())
            Text4->setText(lookup.V_symbol);
    });
}

// Reloads the sub branches to match the branch just left, keeping what the sub branch box showed.
void TurnBrokCo1::Combo3_LostFocus() {
    ui::guard([this] {
        // Saved because clear() also empties the edit text, and the first item added to an empty
        // combo box becomes the current one.
        const QString kept = Combo5->currentText();
        Combo5->clear();
        for (const BranchListRow& r :
             listBranchUnits(session_, BranchList::SubBranches, std::nullopt, Combo3->currentText().trimmed()))
            Combo5->addItem(r.code);
        // Combo5 is editable, so the text returns even if the new list lacks it; a blank stays
        // blank and does not turn into the first code.
        Combo5->setCurrentText(kept);
    });
}

// True only when the box held an accepted date and was rewritten in the checked form. A blank box
// passes without a message here; Validate asks for it later.
bool TurnBrokCo1::dateLeft(QLineEdit* box) {
    QString text = box->text();
    if (text.trimmed().isEmpty())
        return false;
    if (!CheckDateText(session_, text)) {
        ui::inform(kValidate, QStringLiteral("Invalid Date!"), this);
        box->setFocus();
        return false;
    }
    // CheckDateText leaves its result in the shared session, so it has to be read before another
    // check replaces it.
    box->setText(session_.vars.validDateText);
    return true;
}

// Leaving From with a good date always overwrites To, making a one-day range; for a longer one To
// has to be entered afterwards.
void TurnBrokCo1::Text1_LostFocus() {
    if (dateLeft(Text1))
        Text2->setText(Text1->text());
}

void TurnBrokCo1::Text2_LostFocus() { dateLeft(Text2); }

// Esc closes the dialog through close(), as the Exit button and menu entry do, where QDialog
// itself would call reject(). Other keys go on to QDialog.
void TurnBrokCo1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace velto::reports
