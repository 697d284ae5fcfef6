/*
 * Checks trades by drilling down through four windows: dates, then the trades of one date, then
 * one symbol, then that symbol's detail. A click in the narrow drill column opens the next window
 * modally on top, passing down the exchange, date and, from the second step, the symbol. The three
 * lower windows share TrdReconLevel, which holds those keys and refills its grid from rows(). Set
 * the keys first, then call Form_Load(), which fills the labels and the grid. showLevel() draws
 * the grid in all four, so they share one column layout.
 */
#include "TrdRecon.h"

#include "RangeBar.h"

#include "common/ParameterRow.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

constexpr int kDrill = 1;  // the grid column a click drills from
// Widths in twips (1440 to the inch), one per grid column: 0 hides the first, 300 is the drill
// strip, about a fifth of an inch, and the rest are data.
const QList<int> kDateWidths{0, 300, 2000, 2000};

// The level's rows under its headings, after the hidden column 0 and the
// empty drill column.
void showLevel(grid::Grid& grid, const ReconLevel& level, const QList<int>& widths) {
    // Two lead columns and one heading row are added: 2 headings and 3 rows make a grid of 4
    // columns by 4 rows, and data cell (0, 0) lands in grid row 1, column 2. A row must not have
    // more cells than there are headings. A level without rows leaves the headings alone.
    grid.setCols(int(level.headings.size()) + 2);
    grid.setRows(int(level.rows.size()) + 1);
    grid.setText(0, kDrill, QString());
    for (int col = 0; col < level.headings.size(); ++col)
        grid.setText(0, col + 2, level.headings[col]);
    for (int row = 0; row < level.rows.size(); ++row)
        for (int col = 0; col < level.rows[row].size(); ++col)
            grid.setText(row + 1, col + 2, level.rows[row][col]);
    // The widths count from grid column 0, so a list needs the two lead columns as well as the
    // data.
    for (int col = 0; col < widths.size(); ++col)
        grid.setColWidth(col, ui::twips(widths[col]));
}

// 5 April 2024 reads "05-Apr-2024".
QString labelDate(const QDate& date) { return date.toString(QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

TrdRecon::TrdRecon(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TrdRecon"));
    setWindowTitle(QStringLiteral("Trade Checking for Reconciliation"));
    setFont(QFont(QStringLiteral("Verdana")));
    Combo1 = new QComboBox(this);
    // Both dates start at today and keep it wherever the exchange's parameters give no financial
    // year.
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP2 = new QDateEdit(QDate::currentDate(), this);
    Command1 = ui::button(QStringLiteral("&Show"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    Grid1 = new grid::Grid(this);
    layOutRange(this, Combo1, DTP1, DTP2, QStringLiteral("To Date"), Command1, Command2, Grid1);
    connect(Command1, &QPushButton::clicked, this, &TrdRecon::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &grid::Grid::cellClicked, this, &TrdRecon::Grid1_Click);
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        // This list is not editable, so an exchange that is missing from it leaves the selection
        // unchanged. The year is looked up next by the text actually selected, so this must come
        // first.
        Combo1->setCurrentText(session_.currentExchange);
        // The financial year of the exchange, where its parameters give it.
        if (const auto year = ParameterRow::of(session_, Combo1->currentText(),
                                               {QStringLiteral("FINYRFROM"), QStringLiteral("FINYRTO")})) {
            // Start and end are tested separately, so one may come from the parameters while the
            // other stays at today.
            if (!year->isNull(QStringLiteral("FINYRFROM")))
                DTP1->setDate(year->date(QStringLiteral("FINYRFROM")));
            if (!year->isNull(QStringLiteral("FINYRTO")))
                DTP2->setDate(year->date(QStringLiteral("FINYRTO")));
        }
        // Headings with no rows, so the window opens with an empty grid until "Show" is pressed.
        showLevel(*Grid1, {{QStringLiteral("Date"), QStringLiteral("Value")}, {}}, kDateWidths);
    });
}

void TrdRecon::Command1_Click() {
    ui::guard([this] {
        showLevel(*Grid1, reconDates(session_, Combo1->currentText(), DTP1->date(), DTP2->date()), kDateWidths);
    });
}

void TrdRecon::Grid1_Click(int row, int column) {
    // A grid of headings alone names no date to open.
    const QDate date = reconDate(Grid1->text(row, 2));
    // Opens nothing unless the click is in the drill column, below the headings, on a row whose
    // first data cell reads as a date.
    if (column != kDrill || row < 1 || !date.isValid())
        return;
    // The next level lives on the stack and is destroyed when its modal run ends, so nothing may
    // keep a pointer to it.
    TrdRecon1 next(session_, this);
    next.v_exch = Combo1->currentText();
    next.tdate = date;
    next.Form_Load();
    ui::runModal(next);
}

// The symbol flag decides whether Label5 exists; without it the pointer stays null and Form_Load()
// skips it. No data is read here, because the keys are not known until the caller sets them.
TrdReconLevel::TrdReconLevel(Session& session, const char* name, const char* caption, bool symbol, QList<int> widths,
                             QWidget* parent)
    : QDialog(parent), session_(session), widths_(std::move(widths)) {
    setObjectName(QLatin1String(name));
    setWindowTitle(QLatin1String(caption));
    setFont(QFont(QStringLiteral("Verdana")));
    Label2 = new QLabel(this);
    Label4 = new QLabel(this);
    Command1 = ui::button(QString(), this);
    Command1->setToolTip(QStringLiteral("Exit"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Grid1 = new grid::Grid(this);
    auto* labels = new QFormLayout;
    labels->addRow(QStringLiteral("Exchange"), Label2);
    labels->addRow(QStringLiteral("Date"), Label4);
    if (symbol) {
        Label5 = new QLabel(this);
        labels->addRow(QStringLiteral("Symbol"), Label5);
    }
    auto* top = new QHBoxLayout;
    top->addLayout(labels);
    top->addStretch();
    top->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

// Call after v_exch, tdate and V_symbol are set: it copies them to the labels and then reads the
// rows.
void TrdReconLevel::Form_Load() {
    Label2->setText(v_exch);
    Label4->setText(labelDate(tdate));
    if (Label5)
        Label5->setText(V_symbol);
    fill();
}

// Sets new keys and refills the grid; the labels are left to Form_Load().
void TrdReconLevel::showFor(const QString& exchange, const QDate& date, const QString& symbol) {
    v_exch = exchange;
    tdate = date;
    V_symbol = symbol;
    fill();
}

void TrdReconLevel::fill() {
    // rows() is evaluated before showLevel() starts, so if reading throws, the grid still shows
    // its earlier content.
    ui::guard([this] { showLevel(*Grid1, rows(), widths_); });
}

// Passes false for the symbol, since this level covers a whole date and the symbol is picked from
// its rows.
TrdRecon1::TrdRecon1(Session& session, QWidget* parent)
    : TrdReconLevel(session, "TrdRecon1", "Trade Checking On Date", false, {0, 300, 1400, 1400, 1200}, parent) {
    connect(Grid1, &grid::Grid::cellClicked, this, &TrdRecon1::Grid1_Click);
}

void TrdRecon1::ShowTrades(const QString& EXCHANGE, const QDate& TradeDate) { showFor(EXCHANGE, TradeDate); }

void TrdRecon1::Grid1_Click(int row, int column) {
    if (column != kDrill || row < 1)
        return;
    TrdRecon2 next(session_, this);
    // The exchange comes from the label, so Form_Load() must have run before a drill.
    next.v_exch = Label2->text();
    next.tdate = tdate;
    // Grid column 3 is the second data cell, after the two lead columns, so the symbol must stay
    // second in this level's rows.
    next.V_symbol = Grid1->text(row, 3);
    next.Form_Load();
    ui::runModal(next);
}

TrdRecon2::TrdRecon2(Session& session, QWidget* parent)
    : TrdReconLevel(session, "TrdRecon2", "Trade Checking on Symbol", true, {0, 300, 1400, 1400, 1200}, parent) {
    connect(Grid1, &grid::Grid::cellClicked, this, &TrdRecon2::Grid1_Click);
}

void TrdRecon2::ShowTrades(const QString& EXCHANGE, const QDate& TradeDate, const QString& Symbol) {
    showFor(EXCHANGE, TradeDate, Symbol);
}

// The row's trade number is not handed down: the symbol's trades are all
// listed below.
void TrdRecon2::Grid1_Click(int row, int column) {
    if (column != kDrill || row < 1)
        return;
    TrdRecon3 next(session_, this);
    next.v_exch = Label2->text();
    next.tdate = tdate;
    // The symbol is this window's own key, not a cell, so whichever row is clicked opens the same
    // detail.
    next.V_symbol = V_symbol;
    next.Form_Load();
    ui::runModal(next);
}

// The last level: no click handler is connected, though the drill column is still laid out. The
// seven widths are the two lead columns and five for data.
TrdRecon3::TrdRecon3(Session& session, QWidget* parent)
    : TrdReconLevel(session, "TrdRecon3", "Trade Checking (Symbol Detail)", true,
                    {0, 300, 1400, 1400, 1200, 1200, 1200}, parent) {}

void TrdRecon3::ShowTrades(const QString& EXCHANGE, const QDate& TradeDate, const QString& Symbol) {
    showFor(EXCHANGE, TradeDate, Symbol);
}

}  // namespace velto::commodity
