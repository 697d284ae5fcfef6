/*
 * Runs the compliance calculation for an exchange and period and shows its stored results in a
 * grid. Calculate and Show are separate steps that read the same boxes: Command3_Click runs the
 * calculation and reports its message, and Command1_Click fetches the rows and fills the grid.
 * Calculating leaves the grid as it is, so new figures appear after the next Show. Grid row 0
 * holds the headings, and the Column enum fixes the place of each value in both headings and data.
 */
#include "Compliance_ledger.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "reports/compliance/ComplianceCalculation.h"
#include "reports/compliance/ComplianceLedger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace compliance;

namespace {

// Numbering starts at 1, so grid column 0 stays free of data. ColumnCount comes out as 9, the
// eight data columns plus column 0, and is what setCols needs. The order must match the headings
// in Form_Load.
enum Column { Code = 1, TradeDate, Name, CmFinancial, Financial, Margin, SecVal, ShortFall, ColumnCount };
// The least number of rows below the headings, kept even when there is no data.
constexpr int kEmptyRows = 14;

// Two decimals fixed, so 1234.5 becomes "1234.50".
QString amount(double value) { return QString::number(value, 'f', 2); }

}  // namespace

Compliance_ledger::Compliance_ledger(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Compliance_ledger"));
    setWindowTitle(QStringLiteral("Compliance Ledger"));
    // The order matters: Form_Load fills Combo1 and Grid1, which are null until layOut() has
    // created them.
    layOut();
    Form_Load();
}

void Compliance_ledger::layOut() {
    Combo1 = new QComboBox(this);
    Text1 = dateBox(this);
    Text2 = dateBox(this);
    Text3 = ui::textBox(this, 50);
    UpperCaseBox(Text3);
    onGotFocus(Text3, [this] { SelectAllText(Text3); });
    onLostFocus(Text3, [this] { Text3_Validate(); });
    Command6 = ui::button(QStringLiteral("Client Help"), this);
    Check1 = new QCheckBox(QStringLiteral("Include Capital Financial"), this);
    Check4 = new QCheckBox(QStringLiteral("ClientWise Ledger"), this);
    Check2 = new QCheckBox(QStringLiteral("DateWise Ledger"), this);
    Command3 = ui::button(QStringLiteral("Calculate(F9)"), this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new grid::Grid(this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({Text1, new QLabel(QStringLiteral("To Date"), this), Text2}));
    fields->addRow(QStringLiteral("Client Code"), ui::inRow({Text3, Command6}));
    fields->addRow(ui::inRow({Check1, Check4, Check2}));
    fields->addRow(ui::inRow({Command3, Command1, Command2}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(Grid1, 1);

    // The captions' keys are text only: the window handles no function keys.
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard([this] { Command3_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { Command6_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void Compliance_ledger::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Grid1->setCols(ColumnCount);
    Grid1->setRows(1 + kEmptyRows);
    // One heading per enum value from Code to ShortFall, in that order. The loop reads entry col -
    // Code, so Code (1) takes entry 0 and ShortFall (8) takes entry 7; a column added to the enum
    // without a heading would read past the end of the array.
    const char* headings[] = {"Code",          "Trade Date", "Name",    "CM Financial",
                              "Financial Bal", "Margin",     "Sec Val", "ShortFall"};
    for (int col = Code; col < ColumnCount; ++col) {
        Grid1->setText(0, col, QString::fromLatin1(headings[col - Code]));
        // Everything from CmFinancial on is treated as an amount, so a new text column belongs
        // before it.
        if (col >= CmFinancial) {
            Grid1->setColKind(col, grid::CellKind::Number);
            Grid1->setColFormat(col, QStringLiteral("0.00"));
        }
    }
}

// Each code of a list is checked as it is typed, since the queries take
// the list apart at its commas.
bool Compliance_ledger::Text3_Validate() {
    for (const QString& code : clientPieces(Text3->text().trimmed()))
        if (!PartyExists(session_, code)) {
            // The first unknown code ends the check, so a list with several wrong codes gives one
            // message at a time.
            ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code"), ui::Icon::Warning,
                           ui::Buttons::Ok, this);
            Text3->setFocus();
            return false;
        }
    return true;
}

void Compliance_ledger::Command6_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    // The code from the lookup replaces the whole text of the box; it is not added to a list
    // already typed.
    Text3->setText(lookup.v_client);
}

// Takes the exchange, period, clients and capital choice from the window, while the two ledger
// view boxes play no part in the calculation. Whatever the outcome, the user sees the title, text
// and icon that the run returns.
void Compliance_ledger::Command3_Click() {
    ComplianceRequest r;
    r.dateFrom = readDateText(Text1->text());
    r.dateTo = readDateText(Text2->text());
    r.exchange = Combo1->currentText();
    r.clients = clientPieces(Text3->text());
    r.includeCapital = Check1->isChecked();
    const RunResult result = ComplianceCalculation(session_).run(r);
    ui::messageBox(result.message.title, result.message.text, result.message.icon, ui::Buttons::Ok, this);
}

void Compliance_ledger::Command1_Click() {
    // Shrinking to the heading row first drops the rows of the last Show, and the second call puts
    // blank ones back. Because this comes before the query, a search without results leaves an
    // empty grid and not the previous figures.
    Grid1->setRows(1);
    Grid1->setRows(1 + kEmptyRows);
    ComplianceLedgerRequest r;
    r.dateFrom = readDateText(Text1->text());
    r.dateTo = readDateText(Text2->text());
    r.exchange = Combo1->currentText();
    r.clients = clientPieces(Text3->text());
    r.includeCapital = Check1->isChecked();
    // With both boxes ticked ClientWise wins, and with neither the rows are shown in detail.
    r.view = Check4->isChecked()   ? LedgerView::ClientWise
             : Check2->isChecked() ? LedgerView::DateWise
                                   : LedgerView::Detail;
    const QList<ComplianceLedgerRow> rows = complianceLedger(session_, r);
    if (rows.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Data is not calculated for this date"), this);
        return;
    }
    // One empty row stays below the data once it passes the grid's rows.
    Grid1->setRows(1 + int(qMax<qsizetype>(kEmptyRows, rows.size() + 1)));
    // Data starts below the headings. With 5 rows the grid has 15 in all, the heading and 14 below
    // it; with 20 rows it has 22, of which the last stays empty.
    int row = 1;
    for (const ComplianceLedgerRow& line : rows) {
        Grid1->setText(row, Code, line.code);
        // A row without a valid day gets a blank date.
        Grid1->setText(row, TradeDate,
                       line.day.isValid() ? line.day.toString(QStringLiteral("dd-MM-yyyy")) : QString());
        Grid1->setText(row, Name, line.name);
        // The capital figure is optional: a blank cell means the row carries none, which is
        // different from an amount of 0.00.
        Grid1->setText(row, CmFinancial, line.capital ? amount(*line.capital) : QString());
        Grid1->setText(row, Financial, amount(line.financial));
        Grid1->setText(row, Margin, amount(line.margin));
        Grid1->setText(row, SecVal, amount(line.securities));
        Grid1->setText(row, ShortFall, amount(line.shortfall));
        ++row;
    }
}

}  // namespace velto::reports
