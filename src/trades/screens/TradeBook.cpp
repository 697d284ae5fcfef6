/*
 * Shows one day of one exchange in two grids, client totals above and single trades below.
 * Show_Click checks the date and fills both; a click on a client then refills the lower grid
 * alone, through fillTrades. The SQL and its parameters come from clientTotals and dayTrades, and
 * the local fill() runs either statement and dresses the grid.
 */
#include "TradeBook.h"

#include "common/DateText.h"
#include "common/screens/FillGridFromRs.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "trades/TradeBook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::trades {

namespace {

// The statement's rows under the headings; counts and units shown whole,
// prices to the paisa's hundredth.
void fill(Session& s, grid::Grid& grid, const TradeBookQuery& query, const QStringList& headings,
          const QList<int>& whole, const QList<int>& prices = {}) {
    db::Query rs = s.db().query(query.sql, query.params);
    FillGridFromRs(rs, grid);
    // Column 0 is shrunk to nothing and the headings begin at column 1, so headings[0] lands in
    // column 1. The column numbers in whole and prices count the same way.
    grid.setColWidth(0, 0);
    for (qsizetype i = 0; i < headings.size(); ++i)
        grid.setText(0, static_cast<int>(i) + 1, headings[i]);
    for (const int col : whole)
        grid.setColFormat(col, QStringLiteral("0"));
    for (const int col : prices)
        grid.setColFormat(col, QStringLiteral("0.0000"));
    // Comes last, so that the widths are measured with the headings and number formats in place.
    grid.autoFit();
}

}  // namespace

TradeBook::TradeBook(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TradeBook"));
    setWindowTitle(QStringLiteral("Trade Book"));
    Exchange = new QComboBox(this);
    FillExchangeCombo(session, Exchange);
    // The list is filled first, because setCurrentText can only pick an entry that is there.
    // Without a current exchange in the session the window opens on NSE.
    Exchange->setCurrentText(session.currentExchange.isEmpty() ? QStringLiteral("NSE") : session.currentExchange);
    Day = ui::textBox(this, 10);
    Client = ui::textBox(this, 10);
    UpperCaseBox(Client);
    ShowButton = ui::button(QStringLiteral("Show"), this);
    ExitButton = ui::button(QStringLiteral("Exit(Esc)"), this);
    Clients = new grid::Grid(this);
    Trades = new grid::Grid(this);
    for (grid::Grid* g : {Clients, Trades})
        g->setReadOnly(grid::Range::all(), true);

    auto* fields = new QHBoxLayout;
    // The list takes its element type from the first pair. The cast to QWidget* there lets the
    // line edits of the other pairs convert to the same type.
    for (auto [caption, field] :
         {std::pair{"Exchange", static_cast<QWidget*>(Exchange)}, {"Date", Day}, {"Client (all when empty)", Client}}) {
        fields->addWidget(new QLabel(QString::fromLatin1(caption), this));
        fields->addWidget(field);
    }
    fields->addWidget(ShowButton);
    fields->addStretch();
    fields->addWidget(ExitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Clients, 1);
    // The stretch factors 1 and 2 give the trades twice the share of spare height that the clients
    // get.
    layout->addWidget(Trades, 2);
    resize(ui::twips(14000), ui::twips(9000));

    onLostFocus(Day, [this] { CheckDateBox(Day); });
    // The guard sits in the connection, not in Show_Click or Clients_Click, so code that calls
    // those two directly runs without it.
    connect(ShowButton, &QPushButton::clicked, this, [this] { ui::guard([this] { Show_Click(); }); });
    connect(ExitButton, &QPushButton::clicked, this, &TradeBook::Exit_Click);
    connect(Clients, &grid::Grid::cellClicked, this,
            [this](int row, int) { ui::guard([this, row] { Clients_Click(row); }); });
}

// The date is checked before either query, and an invalid one leaves both grids as they were. The
// client text narrows both lists, so an empty box gives all clients above and all their trades
// below.
void TradeBook::Show_Click() {
    const QDate day = readDateText(normaliseDateText(Day->text()));
    if (!day.isValid()) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), ui::Icon::Warning);
        Day->setFocus();
        return;
    }
    // Columns 3, 4 and 5 are Trades, Bought and Sold, counted from Code as column 1.
    fill(session_, *Clients, clientTotals(session_, {Exchange->currentText(), day, Client->text().trimmed()}),
         {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Trades"), QStringLiteral("Bought"),
          QStringLiteral("Sold"), QStringLiteral("Value"), QStringLiteral("Brokerage")},
         {3, 4, 5});
    fillTrades(Client->text().trimmed());
}

void TradeBook::Clients_Click(int row) {
    // Row 0 holds the headings and names no client; column 1 holds the code that fillTrades needs.
    if (row >= 1 && row < Clients->rows())
        fillTrades(Clients->text(row, 1));
}

// Takes the exchange and day from the boxes at the moment of the call; only the client comes from
// the caller. In the column lists, 2 and 8 are Trade No and Units, and 6, 9 and 10 are Strike,
// Price and Net Price.
void TradeBook::fillTrades(const QString& client) {
    const QDate day = readDateText(normaliseDateText(Day->text()));
    fill(session_, *Trades, dayTrades(session_, {Exchange->currentText(), day, client}),
         {QStringLiteral("Code"), QStringLiteral("Trade No"), QStringLiteral("Time"), QStringLiteral("Contract"),
          QStringLiteral("Option"), QStringLiteral("Strike"), QStringLiteral("Buy/Sell"), QStringLiteral("Units"),
          QStringLiteral("Price"), QStringLiteral("Net Price"), QStringLiteral("Brokerage")},
         {2, 8}, {6, 9, 10});
}

void TradeBook::Exit_Click() { close(); }

}  // namespace velto::trades
