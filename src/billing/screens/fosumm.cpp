/*
 * Runs the bill summary window: the boxes become one BillSummaryRequest, which feeds either the
 * on-screen grid or a report. The grid path queries rows, turns them into text and adds a total
 * row computed back from that text. View, print and export instead go through showfosumm, which
 * builds a new report into report_, so they do not need the grid to be filled first. The
 * spreadsheet button takes the opposite route and writes out the grid as it stands. The headings,
 * the amount fields, the row layout and kColumns describe the same columns and have to change
 * together.
 */
#include "fosumm.h"

#include "BillWindows.h"
#include "billing/BillReport.h"
#include "common/DateText.h"
#include "common/Rounding.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/process/Process.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// Stands in the branch, group and bill number cells when the database value is null.
const QString kNotDefined = QStringLiteral("**Not Def**");

// A null amount becomes "0.00" and 1234.5 becomes "1234.50". QString::number writes no thousands
// separators, and leadingNumber relies on that when the total row reads these cells back.
QString money(const QVariant& v) { return QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', 2); }

// The number a cell's text begins with; 0 for none.
double leadingNumber(const QString& text) {
    // Accepts a sign, digits with an optional point, or a point followed by digits: "-3.40" gives
    // -3.4 and a blank cell gives 0. Reading stops at the first other character, so "1,250.00"
    // would count as 1; cells to be totalled must stay free of commas.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(0).toDouble() : 0;
}

}  // namespace

// Builds the widgets, wires them, and only then queries for the lists. The queries come last so
// that the boxes they fill already exist.
fosumm::fosumm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("fosumm"));
    setWindowTitle(QStringLiteral("Bill Summary"));
    Text1 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Combo2 = new QComboBox(this);
    Text2 = ui::textBox(this, 10);
    UpperCaseBox(Text2);
    Command6 = ui::button(QStringLiteral("..."), this);
    Combo1 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    Combo4 = new QComboBox(this);
    // Editable so that the text can be blank or typed. The exchange box is left out: it is limited
    // to its list entries.
    for (QComboBox* box : {Combo1, Combo3, Combo4})
        box->setEditable(true);
    auto* selection = new QGroupBox(QStringLiteral("Bill Selection"), this);
    // The five bill types have the group box as parent, which makes them exclusive among
    // themselves and independent of the layout pair below.
    Option1 = new QRadioButton(QStringLiteral("Future MTM Bill"), selection);
    Option3 = new QRadioButton(QStringLiteral("Future Expiry Bill"), selection);
    Option5 = new QRadioButton(QStringLiteral("Option Daily Bill"), selection);
    Option4 = new QRadioButton(QStringLiteral("Option Expiry Bill"), selection);
    Option2 = new QRadioButton(QStringLiteral("All"), selection);
    Option2->setChecked(true);
    auto* types = new QHBoxLayout(selection);
    for (QRadioButton* o : {Option1, Option3, Option5, Option4, Option2})
        types->addWidget(o);
    Option6 = new QRadioButton(QStringLiteral("ClientWise"), this);
    Option7 = new QRadioButton(QStringLiteral("DateWise"), this);
    Option6->setChecked(true);
    // The button group ties ClientWise and DateWise together explicitly, so choosing one clears
    // the other without touching the bill type.
    auto* layouts = new QButtonGroup(this);
    layouts->addButton(Option6);
    layouts->addButton(Option7);
    Command5 = ui::button(QStringLiteral("Show"), this);
    Command9 = ui::button(QStringLiteral("X&LS"), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new grid::Grid(this);
    // Column 0 carries no data. Columns 1 to 5 identify the bill, 6 to 27 hold amounts and 28
    // holds the state, which makes 29.
    Grid1->setCols(kColumns);
    Grid1->setRows(1);
    // The client (or day), name, branch, group and bill number stay in view;
    // the user sorts by any column.
    Grid1->setFrozenCols(5);
    Grid1->setUserSort(true);

    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu(QStringLiteral("&Options"));
    addReportItems(options, {Command6, Command1, Command2, Command3, Command4}, QKeySequence(Qt::Key_F11),
                   QKeySequence(Qt::Key_F12), QKeySequence(Qt::Key_F7));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Trade Date"), ui::inRow({Text1, Text3}));
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text2, Command6}));
    fields->addRow(QStringLiteral("A/c Group"), Combo1);
    fields->addRow(QStringLiteral("Branch"), Combo3);
    fields->addRow(QStringLiteral("Group"), Combo4);
    fields->addRow(selection);
    fields->addRow(ui::inRow({Option6, Option7}));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addWidget(Grid1, 1);
    layout->addLayout(ui::inRow({Command5, Command9, Command1, Command2, Command3, Command4}));

    // Leaving the first date box can overwrite the second, while leaving the second affects only
    // itself.
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(Command5, &QPushButton::clicked, this, &fosumm::Command5_Click);
    connect(Command9, &QPushButton::clicked, this, &fosumm::Command9_Click);
    connect(Command1, &QPushButton::clicked, this, &fosumm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &fosumm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &fosumm::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &fosumm::Command6_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);

    ui::guard([this] {
        db::Query q = session_.db().query(
            QStringLiteral("SELECT DISTINCT GROUPLEVEL1 FROM %1 WHERE GROUPLEVEL1 IS NOT NULL ORDER BY 1")
                .arg(session_.table(tables::CUPARTYMST)));
        while (q.next())
            Combo1->addItem(q.text(0));
        Combo1->setCurrentText(QString());  // every account group's bills until one is chosen
        FillExchangeCombo(session_, Combo2);
        // "All" has to be in the list before the current exchange is set: on a box that is not
        // editable, setCurrentText selects an existing entry and does nothing when there is no
        // match.
        Combo2->addItem(kAllExchanges);
        Combo2->setCurrentText(session_.currentExchange);
        // The date is fetched once and put in both boxes, so the window opens on a period of a
        // single day.
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        Text1->setText(today);
        Text3->setText(today);
        FillBranchCombo(session_, Combo3);
        FillGroupClientCombo(session_, Combo4);
        // Blanked after the fill, because Qt makes the first item added to an empty box the
        // current one, and the request would then be narrowed to that branch and group.
        Combo3->setCurrentText(QString());
        Combo4->setCurrentText(QString());
    });
}

// Reads the boxes afresh at each call and stores nothing. Both dates must be readable; if either
// is not, the user is told here, so callers just return on an empty result without a message of
// their own.
std::optional<BillSummaryRequest> fosumm::request() const {
    const QDate from = readDateText(Text1->text().trimmed());
    const QDate to = readDateText(Text3->text().trimmed());
    if (!from.isValid() || !to.isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
        return std::nullopt;
    }
    BillSummaryRequest r;
    r.from = from;
    r.to = to;
    r.exchange = Combo2->currentText();
    r.client = Text2->text().trimmed();
    r.branch = Combo3->currentText().trimmed();
    r.group = Combo4->currentText().trimmed();
    r.accountGroup = Combo1->currentText().trimmed();
    // With "All" checked none of these branches applies, and type keeps the value a new
    // BillSummaryRequest starts with.
    if (Option1->isChecked())
        r.type = BillType::DlyMtm;
    else if (Option3->isChecked())
        r.type = BillType::DlyExp;
    else if (Option5->isChecked())
        r.type = BillType::OptDly;
    else if (Option4->isChecked())
        r.type = BillType::OptExp;
    r.dateWise = Option7->isChecked();
    return r;
}

// Fills the grid from top to bottom: headings in row 0, titles in rows 1 and 2, bills from row 3,
// then blank rows and the total. It has its own try block, so a failed query ends in a warning
// box; by then the earlier rows may already be gone.
void fosumm::Command5_Click() {
    const std::optional<BillSummaryRequest> r = request();
    if (!r)
        return;
    try {
        // The charge names depend on the exchange asked for. The three entries used head columns
        // 11, 14 and 24, and they also complete the "S.Tax on" headings in columns 13, 15 and 25.
        const QStringList charges = billSummaryChargeNames(session_, r->exchange);
        // Cutting back to three rows drops the bills and total of an earlier run, which would
        // otherwise be counted again. It comes before setFixedRows because a new grid has just one
        // row, and the three to be fixed must exist.
        Grid1->setRows(kFirstDataRow);
        Grid1->setFixedRows(kFirstDataRow);
        // DateWise changes just the first two headings; the other columns mean the same in both
        // layouts.
        const QStringList headings{r->dateWise ? QStringLiteral("TradeDate") : QStringLiteral("Client"),
                                   r->dateWise ? QStringLiteral("Client Code") : QStringLiteral("Client Name"),
                                   QStringLiteral("Branch"),
                                   QStringLiteral("Group Client"),
                                   QStringLiteral("Bill No."),
                                   QStringLiteral("Gross Amt"),
                                   QStringLiteral("Brokerage"),
                                   QStringLiteral("Service Tax"),
                                   QStringLiteral("Trxn. Tax"),
                                   QStringLiteral("Stamp Duty"),
                                   charges[0],
                                   QStringLiteral("S.Tax on Trxn."),
                                   QStringLiteral("S.Tax on ") + charges[0],
                                   charges[1],
                                   QStringLiteral("S.Tax on ") + charges[1],
                                   QStringLiteral("SBC Tax"),
                                   QStringLiteral("KKC Tax"),
                                   QStringLiteral("CGST"),
                                   QStringLiteral("SGST"),
                                   QStringLiteral("IGST"),
                                   QStringLiteral("UTT"),
                                   QStringLiteral("Debit"),
                                   QStringLiteral("Credit"),
                                   charges[2],
                                   QStringLiteral("S.Tax on ") + charges[2],
                                   QStringLiteral("TurnOver"),
                                   QStringLiteral("Net"),
                                   QStringLiteral("State")};
        // The list starts at 0 but the grid's headings at column 1, hence c - 1: headings[5],
        // "Gross Amt", lands in column 6. The list needs kColumns - 1 entries, 28 here.
        for (int c = 1; c < kColumns; ++c)
            Grid1->setText(0, c, headings[c - 1]);
        Grid1->setText(1, 1, session_.vars.compPrefix);
        // The three-argument form of arg replaces the markers in one pass, so a percent sign
        // inside an inserted text is not taken for another marker.
        Grid1->setText(2, 1,
                       QStringLiteral("Bill Summary Report - %1 - From %2 To %3")
                           .arg(r->exchange, Text1->text().trimmed(), Text3->text().trimmed()));
        // Each title's text sits in column 1 and is spread over columns 1 to 28.
        for (int row : {1, 2}) {
            Grid1->merge({row, 1, row, kColumns - 1});
            Grid1->setBold(grid::Range::row(row), true);
        }
        // The summary's fields in the grid's column order, from column 6.
        static const QStringList amounts{
            QStringLiteral("GROSSAMT"),  QStringLiteral("BROK"),      QStringLiteral("STAX"),
            QStringLiteral("NSETAX"),    QStringLiteral("STAMP"),     QStringLiteral("TAX1"),
            QStringLiteral("STAX_TURN"), QStringLiteral("STAX_TAX1"), QStringLiteral("TAX2"),
            QStringLiteral("STAX_TAX2"), QStringLiteral("SBC_STAX"),  QStringLiteral("KKC_STAX"),
            QStringLiteral("CGST"),      QStringLiteral("SGST"),      QStringLiteral("IGST"),
            QStringLiteral("UTT"),       QStringLiteral("DEBIT"),     QStringLiteral("CREDIT"),
            QStringLiteral("TAX3"),      QStringLiteral("STAX_TAX3"), QStringLiteral("TURNOVER"),
            QStringLiteral("NETAMT")};
        const report::RowSource rows = billSummaryRows(session_, *r);
        // A reference into rows, which therefore has to stay alive as long as the lambdas below
        // use it.
        const QStringList& fields = rows.fields();
        // Finds a value by field name, so the order of the query's fields does not matter. Each
        // name asked for below must be among them, since indexOf gives -1 for an unknown one.
        auto at = [&fields](const QString& f) { return fields.indexOf(f); };
        QList<QStringList> lines;
        // The callback turns one record into one line of 28 texts: 5 identifying ones, 22 amounts
        // and the state. The lines are collected first and go to the grid in a single call.
        rows.open([&](const QVariantList& v) {
            auto text = [&](const char* f, const QString& orElse = {}) {
                // Only a null takes the substitute text; an empty string from the database stays
                // empty.
                const QVariant value = v[at(QLatin1String(f))];
                return value.isNull() ? orElse : value.toString();
            };
            // In the DateWise layout PARTY_CD carries the trade day instead of a client code, so
            // it is converted as a date.
            QStringList line{r->dateWise
                                 ? v[at(QStringLiteral("PARTY_CD"))].toDate().toString(QStringLiteral("dd-MM-yyyy"))
                                 : text("PARTY_CD"),
                             text("PAR_NAME"), text("BRANCHIND", kNotDefined), text("GROUPCLIENT", kNotDefined),
                             text("BILLNO", kNotDefined)};
            // The order of amounts decides the column: GROSSAMT goes to 6 and NETAMT, the 22nd, to
            // 27. A field added here needs its heading at the same position.
            for (const QString& a : amounts)
                line << money(v[at(a)]);
            line << text("STATE");
            lines << line;
        });
        Grid1->appendRows(lines);
        const int last = Grid1->rows() - 1;
        // Without bills the grid has 3 rows and last is 2, so the ranges would run backwards into
        // the titles. With two bills last is 4 and rows 3 to 4 are formatted.
        if (last >= kFirstDataRow) {
            Grid1->setBold({kFirstDataRow, 1, last, 1}, true);
            Grid1->setBold({kFirstDataRow, 3, last, 4}, true);
            Grid1->setForeColor({kFirstDataRow, 3, last, 3}, Qt::blue);
            Grid1->setForeColor({kFirstDataRow, 4, last, 4}, QColor(192, 0, 0));
        }
        // Covers the bill number and the state as well as the amounts, and is applied even when no
        // bills were found.
        for (int c = 5; c < kColumns; ++c)
            Grid1->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        Grid1->autoFit();
        // Three blank rows here and two more rows in ShowGridTotal set the total apart. With two
        // bills the grid goes from 5 rows to 8 and then 10, and the total stands in row 9.
        Grid1->setRows(Grid1->rows() + 3);
        ShowGridTotal();
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Error"), QString::fromUtf8(e.what()), ui::Icon::Warning, ui::Buttons::Ok, this);
    }
}

// Appends the total as the last row and sums whatever is above it. It expects a grid freshly
// filled by Command5_Click; called again on the same grid, it would add the earlier total into the
// new one.
void fosumm::ShowGridTotal() {
    Grid1->setRows(Grid1->rows() + 2);
    const int total = Grid1->rows() - 1;
    Grid1->setText(total, 1, QStringLiteral("TOTAL : -"));
    // Starts at the gross amount and stops before the last column, which holds the state and not
    // an amount.
    for (int c = 6; c < kColumns - 1; ++c) {
        double sum = 0;
        // Row 0 is skipped as the heading, and the blank spacer rows add 0. The sum is made of the
        // two-decimal texts on show, so it agrees with the visible figures.
        for (int row = 1; row < total; ++row)
            sum += leadingNumber(Grid1->text(row, c));
        // Rounding removes the small remainders of binary addition: 0.1 + 0.2 is shown as "0.30".
        Grid1->setText(total, c, QString::number(roundDecimal(sum, 2), 'f', 2));
    }
}

// Replaces report_ and returns the request it was built from, so a caller can use the same dates.
// The buttons check request() first and leave quietly; the exception is for a call made while the
// dates cannot be read.
BillSummaryRequest fosumm::showfosumm() {
    const std::optional<BillSummaryRequest> r = request();
    if (!r)
        throw report::ReportError(QStringLiteral("the summary's dates cannot be read"));
    report_ = billSummaryReport(session_, *r);
    // The paper size is set only when choosePrinter names a printer. The length is passed before
    // the width.
    if (!report::choosePrinter(*report_, kBillPrinters, false).isEmpty())
        report_->setUserPaperSize(kBillSummaryPaperLength, kBillSummaryPaperWidth);
    return *r;
}

// Uses the end date of the request just reported instead of reading the box again, so the date
// passed on belongs to the report's content.
QString fosumm::fosumm_export() {
    const BillSummaryRequest shown = showfosumm();
    return report::exportText(*report_, kBillSummaryText, windowTitle(), shown.to, this);
}

// The first request() is only a check that gives the user the date message; showfosumm then reads
// the boxes itself.
void fosumm::Command1_Click() {
    if (!request())
        return;
    ui::guard([this] {
        showfosumm();
        // Created on the heap with this window as parent, because a modeless viewer has to outlive
        // the click. The parent deletes it at the latest with itself.
        auto* viewer = new FrmMG13(this);
        viewer->setWindowTitle(QStringLiteral("Bill Summary"));
        viewer->CRV->setReportSource(report_);
        viewer->CRV->ViewReport();
        viewer->showModeless();
    });
}

void fosumm::Command2_Click() {
    if (!request())
        return;
    ui::guard([this] {
        showfosumm();
        // Takes its pitch and page length from the same kBillSummaryText as the export, so both
        // use one text layout.
        report::dosPrint(*report_, kBillSummaryText.charactersPerInch, kBillSummaryText.linesPerPage);
    });
}

void fosumm::Command3_Click() {
    if (!request())
        return;
    QString file;
    // The message needs both a successful guard and a file name; an empty name ends the click
    // silently.
    if (ui::guard([&] { file = fosumm_export(); }) && !file.isEmpty())
        ui::messageBox(QString(), QStringLiteral("F&O Bill Summary Exported to ") + QDir::toNativeSeparators(file),
                       ui::Icon::None, ui::Buttons::Ok, this);
}

// Works from the grid and not from a new query, so the workbook holds what the last Show left
// there, whatever has been typed since.
void fosumm::Command9_Click() {
    ui::guard([this] {
        const QString path =
            Grid1->exportWorkbook(QStringLiteral("BillSummary_Curr"), readDateText(Text3->text()), this);
        // An empty path means there is no file to announce or to open.
        if (path.isEmpty())
            return;
        ui::messageBox(QString(), QStringLiteral("File Exported in ") + QDir::toNativeSeparators(path), ui::Icon::None,
                       ui::Buttons::Ok, this);
        process::OpenAndExporeFile(path);
    });
}

void fosumm::Command6_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // Read after the modal run has ended, while the lookup object is still in scope.
        Text2->setText(lookup.v_client);
    });
}

// Copies a valid start date into the end date, so a single day needs to be typed only once. For a
// longer period the end date has to be entered after the start date, because leaving this box
// replaces it. A blank box changes nothing.
void fosumm::Text1_LostFocus() {
    if (Text1->text().trimmed().isEmpty())
        return;
    CheckDateBox(Text1);
    // The text is read again after CheckDateBox, so the end date receives it in the form that call
    // leaves behind.
    if (readDateText(Text1->text()).isValid())
        Text3->setText(Text1->text());
}

void fosumm::Text3_LostFocus() { CheckDateBox(Text3); }

}  // namespace velto::billing
