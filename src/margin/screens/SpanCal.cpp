/*
 * Lets the user build a list of positions in a grid and shows the margins worked out for them.
 * Rows are typed, each cell being checked or completed as it is left, or Show replaces them with a
 * client's open positions. Calculate collects the filled rows through completeRows and passes them
 * to MarginCalculator with the exchange, the non-spread expiry and the key in Text7. The class
 * keeps no list of its own: the grid text is the data, so writeRow, the cell checks and
 * completeRows must agree on how each column is written.
 */
#include "SpanCal.h"

#include "common/ContractLookup.h"
#include "common/Counters.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "margin/span/CalculatorPositions.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/numbers/Decimal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

const QString kAll = QStringLiteral("All");
const QString kFuture = QStringLiteral("FUTURE");
// Typing rows below the heading; blankGrid adds one for row 0, so a blank grid has 11 rows.
constexpr int kBlankRows = 10;

QString dmy(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }
// Rounds with roundDecimal before formatting, so the text has exactly two decimals: 1234.5 shows
// as 1234.50.
QString amount(double value) { return QString::number(roundDecimal(value, 2), 'f', 2); }

// Output boxes are read-only because Command2_Click alone writes them; a typed figure would pass
// for a calculated one.
QLineEdit* resultBox(QWidget* parent) {
    QLineEdit* box = ui::textBox(parent, 14);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setReadOnly(true);
    return box;
}

}  // namespace

SpanCal::SpanCal(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("SpanCal"));
    setWindowTitle(QStringLiteral("Margin Calculator"));
    Combo2 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Command1 = new QPushButton(this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Text2 = ui::textBox(this, 30);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Command5 = ui::button(QStringLiteral("Show(F8)"), this);
    Text7 = ui::textBox(this, 10);
    Text7->setReadOnly(true);
    Command2 = ui::button(QStringLiteral("Calculate(F9)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Text5 = resultBox(this);
    Text6 = resultBox(this);

    Grid1 = new grid::Grid(this);
    Grid1->setCols(NetPosColumn + 1);
    Grid1->setRowHeight(0, 22);
    const QStringList headings{QStringLiteral("Instrument Type"), QStringLiteral("Instrument"),
                               QStringLiteral("Expiry Date"),     QStringLiteral("Strike Price"),
                               QStringLiteral("Option Type"),     QStringLiteral("Net Pos")};
    // In average character widths, so the columns follow the dialog's font. A 0 keeps the grid's
    // own width, here for Net Pos. Both lists start at 0 while the grid columns start at 1, hence
    // the c - 1.
    const int widths[] = {9, 11, 9, 7, 7, 0};
    const int character = fontMetrics().averageCharWidth();
    for (int c = InsTypeColumn; c <= NetPosColumn; ++c) {
        Grid1->setText(0, c, headings[c - 1]);
        if (widths[c - 1])
            Grid1->setColWidth(c, widths[c - 1] * character);
    }
    // The first choice must stay the same text as kFuture, because Grid1_LeaveCell compares the
    // cell with it to tell a future from an option.
    Grid1->setColKind(InsTypeColumn, grid::CellKind::List, {kFuture, QStringLiteral("OPTION")});
    Grid1->setEnterMovesOn(true);
    blankGrid();

    // Load: the exchange of the main window, today's positions, a fresh key.
    FillExchangeCombo(session_, Combo2);
    // Has to come before the symbols are loaded below, since contractSymbols is asked for the
    // exchange this box shows.
    Combo2->setCurrentText(session_.currentExchange);
    Text3->setText(dmy(GetServerDate(session_)));
    Combo1->addItem(kAll);
    Combo1->addItems(contractSymbols(session_, Combo2->currentText()));
    Combo1->setCurrentText(kAll);
    // The cast to a 64-bit integer writes the key in plain whole digits. Command2_Click passes
    // this text on with each calculation, so one window uses one key for as long as it is open.
    Text7->setText(QString::number(qint64(NextSysDbSeq(session_))));

    for (QLineEdit* box : {Text1, Text3, Text4}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
        onGotFocus(box, [box] { SelectAllText(box); });
    }
    EnterMovesOn(Combo1);
    onLostFocus(Text3, [this] { CheckDateBox(Text3); });
    onLostFocus(Text4, [this] { CheckDateBox(Text4); });
    // The character arrives by reference, so changing it changes what is typed. The cell checks
    // compare with capitals only: "put" has to reach them as "PUT" to be accepted.
    connect(Grid1, &grid::Grid::keyPress, this, [](QChar& c) { c = c.toUpper(); });
    // cancel is the grid's own flag, passed through by reference so that refuse can hold the user
    // in the cell.
    connect(Grid1, &grid::Grid::leaveCell, this, [this](int row, int col, int, int, bool& cancel) {
        ui::guard([&] { Grid1_LeaveCell(row, col, cancel); });
    });
    connect(Grid1, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) { Grid1_KeyDown(key); });
    onGotFocus(Grid1->view(), [this] { Grid1->setCurrent(1, InsTypeColumn); });
    connect(Command1, &QPushButton::clicked, this, &SpanCal::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SpanCal::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &SpanCal::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    // Buttons in a QDialog are auto-default unless told otherwise; this keeps Enter in a field
    // from being taken as a press of Exit.
    Command3->setAutoDefault(false);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("Client Code"), ui::inRow({Text1, Command1, Text2}));
    fields->addRow(QStringLiteral("Position Upto"), Text3);
    fields->addRow(QStringLiteral("Non-Spread Expiry"), Text4);
    fields->addRow(QStringLiteral("Symbol"), ui::inRow({Combo1, Command5, Text7}));
    auto* results = new QFormLayout;
    results->addRow(QStringLiteral("SPAN Margin"), Text5);
    results->addRow(QStringLiteral("Exposure Margin"), Text6);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(results);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(QStringLiteral("Press F3 for Instrument Help"), this));
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
}

// Shrinking to the heading row first drops the old rows with their text; growing again then gives
// empty ones. Setting the final count alone would leave earlier positions standing.
void SpanCal::blankGrid() {
    Grid1->setRows(1);
    Grid1->setRows(kBlankRows + 1);
}

// Writes the six cells in the form completeRows reads back: the expiry as dd-MM-yyyy, the strike
// with two decimals (18500 becomes 18500.00) and the net position as a number.
void SpanCal::writeRow(int row, const span::WhatIfRow& r) {
    Grid1->setText(row, InsTypeColumn, r.insType);
    Grid1->setText(row, InstrumentColumn, r.instrument);
    Grid1->setText(row, ExpiryColumn, dmy(r.expiry));
    Grid1->setText(row, StrikeColumn, QString::number(r.strike, 'f', 2));
    Grid1->setText(row, OptionTypeColumn, r.optionType);
    Grid1->setText(row, NetPosColumn, QString::number(r.netPos));
}

void SpanCal::Command1_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    Text1->setText(help.v_client);
    Text2->setText(help.v_clname);
}

void SpanCal::Command5_Click() {
    ui::guard([this] {
        // The date is checked before anything is queried or cleared, so a refused date leaves the
        // rows already in the grid.
        const QDate upTo = readDateText(Text3->text());
        if (!upTo.isValid()) {
            ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), ui::Icon::Information,
                           ui::Buttons::Ok, this);
            Text3->setFocus();
            return;
        }
        // "All" is only a caption of the list; the query gets an empty symbol in its place.
        const QString symbol = Combo1->currentText() == kAll ? QString() : Combo1->currentText();
        const std::vector<span::WhatIfRow> rows =
            span::openPositions(session_, {Text1->text(), Combo2->currentText(), upTo, symbol});
        // The positions are already in hand here, so a query that throws leaves the old rows.
        // Redrawing is off while the rows are replaced.
        Grid1->setRedraw(false);
        blankGrid();
        // Grid rows start at 1 because row 0 is the heading. With 11 rows, the tenth position
        // lands on row 10, the last one, so the grid grows to 12 and row 11 stays blank.
        for (int i = 0; i < int(rows.size()); ++i) {
            const int row = i + 1;
            // Always one blank row below the last position for the next one typed.
            if (row == Grid1->rows() - 1)
                Grid1->setRows(Grid1->rows() + 1);
            writeRow(row, rows[i]);
        }
        Grid1->setRedraw(true);
    });
}

// Reads the grid from the top and keeps the order of the rows. Blank and half-typed rows are
// passed over without a message, so a row counts only once all its cells hold text; for a future
// that includes the strike and option type that Grid1_LeaveCell fills in.
std::vector<span::WhatIfRow> SpanCal::completeRows() const {
    std::vector<span::WhatIfRow> rows;
    for (int row = 1; row < Grid1->rows(); ++row) {
        bool filled = true;
        for (int c = InsTypeColumn; c <= NetPosColumn; ++c)
            filled = filled && !Grid1->text(row, c).trimmed().isEmpty();
        if (!filled)
            continue;
        bool quantity = false;
        const double netPos = Grid1->text(row, NetPosColumn).trimmed().toDouble(&quantity);
        // A net position that reads as no number is no position; counting
        // it as nought would hide the typing slip behind a plausible total.
        if (!quantity)
            continue;
        span::WhatIfRow r;
        r.insType = Grid1->text(row, InsTypeColumn).trimmed();
        r.instrument = Grid1->text(row, InstrumentColumn).trimmed();
        r.expiry = readDateText(Grid1->text(row, ExpiryColumn).trimmed());
        r.strike = Grid1->text(row, StrikeColumn).trimmed().toDouble();
        r.optionType = Grid1->text(row, OptionTypeColumn).trimmed();
        // Positions are whole numbers, so a typed fraction goes to the nearest one: 75.6 becomes
        // 76.
        r.netPos = qRound64(netPos);
        rows.push_back(std::move(r));
    }
    return rows;
}

void SpanCal::Command2_Click() {
    ui::guard([this] {
        // The boxes and the grid are read at the moment of the click, so edits made since Show are
        // part of the calculation.
        const span::CalculatorTotals totals = span::MarginCalculator(session_).calculate(
            Text7->text(), Combo2->currentText(), readDateText(Text4->text().trimmed()), completeRows());
        // A row no risk array values would count as no risk: the sums
        // would ask too little, so none is shown.
        if (const QString unvalued = totals.unvaluedText(Combo2->currentText()); !unvalued.isEmpty()) {
            // Clears the earlier result as well, so totals of a previous calculation cannot be
            // read as the answer for the present rows.
            Text5->clear();
            Text6->clear();
            ui::messageBox(QStringLiteral("Validate"), unvalued, ui::Icon::Information, ui::Buttons::Ok, this);
            return;
        }
        Text5->setText(amount(totals.span));
        Text6->setText(amount(totals.exposure));
    });
}

// The cell is emptied before the message opens. An empty expiry or option type passes
// Grid1_LeaveCell, so after one refusal the user may move on without typing a valid value.
void SpanCal::refuse(int row, int col, const QString& text, bool& cancel) {
    Grid1->setText(row, col, QString());
    Grid1->setCurrent(row, col);
    ui::messageBox(QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok, this);
    cancel = true;
}

// Runs each time a cell is left, and may rewrite the cell or its neighbour. Leaving any cell of
// the last row first adds another row, so there is always one below to move to.
void SpanCal::Grid1_LeaveCell(int row, int col, bool& cancel) {
    if (row == Grid1->rows() - 1)
        Grid1->setRows(Grid1->rows() + 1);
    const QString text = Grid1->text(row, col).trimmed();
    switch (col) {
    case InsTypeColumn:
        // Leaving the type sets the option type afresh: a put is typed after.
        if (text.isEmpty() || text == kFuture) {
            // An empty type counts as a future. The option type is filled with FUT at the same
            // time, which completeRows needs to find before it accepts the row.
            Grid1->setText(row, InsTypeColumn, kFuture);
            Grid1->setText(row, OptionTypeColumn, QStringLiteral("FUT"));
        } else {
            Grid1->setText(row, OptionTypeColumn, QStringLiteral("CAL"));
        }
        break;
    case ExpiryColumn:
        if (!text.isEmpty()) {
            QString day = text;
            if (!CheckDateText(session_, day))
                return refuse(row, col, QStringLiteral("Invalid Date"), cancel);
            // The cell takes the date text that the check just made left in the session, not the
            // text as typed. The session is shared, so it must be read before another check runs.
            Grid1->setText(row, col, session_.vars.validDateText);
        }
        break;
    case StrikeColumn:
        // Futures have no strike, yet completeRows skips a row with an empty cell; 0.00 lets such
        // a row through.
        if (text.isEmpty())
            Grid1->setText(row, col, QStringLiteral("0.00"));
        break;
    case OptionTypeColumn:
        // Empty is let through here so that the user can move about the grid, but the row stays
        // out of the calculation until a value is given.
        if (!text.isEmpty() && text != QLatin1String("CAL") && text != QLatin1String("PUT") &&
            text != QLatin1String("FUT"))
            return refuse(row, col, QStringLiteral("Invalid Value for Option Type"), cancel);
        break;
    default:
        break;
    }
}

void SpanCal::Grid1_KeyDown(int key) {
    if (key != Qt::Key_F3)
        return;
    ui::guard([this] {
        symbolhelp help(session_, this);
        ui::runModal(help);
        // The pick goes into the Instrument column of the current row, whichever column F3 was
        // pressed in. Closing the help without a pick changes nothing, and the row test protects
        // the heading in row 0.
        if (help.picked() && Grid1->row() >= 1)
            Grid1->setText(Grid1->row(), InstrumentColumn, help.V_symbol);
    });
}

}  // namespace velto::margin
