/*
 * Lists a day's trades in an editable grid and hands the changed grid to TradeEditSave. One class
 * serves both books, and afterTransfer() decides which widgets, columns and queries are used.
 * listTrades puts the chosen table and its trades into listing_, Command3_Click lays them out, and
 * deleted row ids gather in removals_ until Command6_Click sends everything in one request. The
 * hidden row id ties a line to its stored trade, and a line without one was typed in.
 * ClientCodeReplacement works beside this path, straight on the stored rows.
 */
#include "TradeEditor.h"

#include "Dealupd.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/ParameterRow.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "platform/db/Dialect.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "trades/DayTable.h"
#include "trades/ImportSchema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace velto::trades {

namespace {

// The grid never shows fewer lines than these, one empty line below the trades.
constexpr int kGridLines = 10;
// The choices of the option type cell: an option line offers both entries, a future line has the
// single one and is locked. Command3_Click also takes a stored "FF" for a future.
const QStringList kOptionList{QStringLiteral("CE"), QStringLiteral("PE")};
const QStringList kFutureList{QStringLiteral("FX")};

// Day, month and year in ten characters, the form that Text10 holds and tradeDate() reads back.
QString today() { return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")); }

// Only builds the message; the caller has to show it.
ui::Message validate(const QString& text) {
    return {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace

// The book is fixed for the life of the editor. Text15, Text16, Text17, Combo6 and Check4 are
// created only after transfer, so code that touches them has to ask afterTransfer() or test the
// pointer first.
TradeEditor::TradeEditor(Session& session, Book book, ScreenRegistry* registry, QWidget* parent)
    : QWidget(parent), session_(session), book_(book), registry_(registry) {
    setObjectName(afterTransfer() ? QStringLiteral("TradeEditNew") : QStringLiteral("TradeEditBFNew"));
    setWindowTitle(afterTransfer() ? QStringLiteral("Trade Edit After Transfer(New)")
                                   : QStringLiteral("Trade Edit Before Transfer"));

    Combo5 = new QComboBox(this);
    Text10 = ui::textBox(this, 10);
    Combo3 = new QComboBox(this);
    Combo3->setEditable(true);
    Text2 = ui::textBox(this, 50);
    Command1 = ui::button(QStringLiteral("Contract Help"), this);
    Text3 = ui::textBox(this, 10);
    Text4 = new QLineEdit(this);
    Command2 = ui::button(QStringLiteral("CLient Help"), this);
    Text13 = ui::textBox(this, 12);
    Option1 = new QRadioButton(QStringLiteral("Buy Trxn"), this);
    Option2 = new QRadioButton(QStringLiteral("Sale Trxn"), this);
    Option3 = new QRadioButton(QStringLiteral("All"), this);
    Option3->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral("Show Null Client Codes"), this);
    Check2 = new QCheckBox(QStringLiteral("Show CM A/c Transactions"), this);
    Combo1 = new QComboBox(this);
    Combo1->addItems(TradeSelection::searchFields());
    if (afterTransfer())
        Combo1->addItem(QStringLiteral("Remarks"));
    Text9 = new QLineEdit(this);
    Text12 = new QLineEdit(this);
    Check3 = new QCheckBox(this);
    Combo2 = new QComboBox(this);
    Combo2->addItems(TradeSelection::orders());
    Text14 = new QLineEdit(this);
    // The box has two uses. Before transfer it shows the broker code that Combo5_Click looks up
    // and cannot be typed in; after transfer it is the user's Ctcl ID filter.
    Text14->setReadOnly(!afterTransfer());
    if (afterTransfer()) {
        Text16 = ui::textBox(this, 10);
        Text17 = ui::textBox(this, 3);
        UpperCaseBox(Text17);
        Text15 = new QLineEdit(this);
        Text15->setReadOnly(true);
        Combo6 = new QComboBox(this);
        Combo6->addItems({QString(), QStringLiteral("CE"), QStringLiteral("PE")});
        Check4 = new QCheckBox(QStringLiteral("Custodian"), this);
        onLostFocus(Text16, [this] { CheckDateBox(Text16); });
    }
    Text5 = new QLineEdit(this);
    Text6 = new QLineEdit(this);
    Text7 = new QLineEdit(this);
    Text8 = new QLineEdit(this);
    Text11 = new QLineEdit(this);
    for (QLineEdit* shown : {Text4, Text5, Text6, Text7, Text8, Text11})
        shown->setReadOnly(true);
    Text1 = ui::textBox(this, 10);
    Command10 = ui::button(QStringLiteral("CLient Help"), this);
    Command8 = ui::button(QStringLiteral("&Update"), this);
    Command3 = ui::button(QStringLiteral("Show/Add(F8)"), this);
    Command6 = ui::button(QStringLiteral("Save(F9)"), this);
    Command7 = ui::button(QStringLiteral("&Delete"), this);
    Command5 = ui::button(QStringLiteral("&Refresh"), this);
    Command4 = ui::button(QStringLiteral("Exit"), this);
    for (QLineEdit* typed : {Text1, Text2, Text3, Text9, Text10, Text12, Text13})
        UpperCaseBox(typed);
    for (QWidget* field : std::initializer_list<QWidget*>{Combo5, Text10, Combo3, Text2, Text3, Text13, Combo1, Text9,
                                                          Text12, Combo2, Text1})
        EnterMovesOn(field);

    Grid1 = new grid::Grid(this);
    // The number of columns depends on the book: gridLines reads branch, RM and the two state
    // codes only after transfer.
    Grid1->setCols(columnCount());
    Grid1->setColWidth(0, 0);
    const char* const headings[] = {
        "Client",     "Client Name", "Contract",   "Option Type", "StrikePrice", "Qty",        "Trade Type",
        "Flag",       "Trade Price", "Brok",       "Net Price",   "Trade No",    "Trade Time", "Order No",
        "Order Time", "Row Id",      "Multiplier", "BRANCH",      "RM",          "STATECODE",  "DEALING STATECD"};
    // A heading is found by its distance from ClientColumn, so the array must keep the order of
    // the column constants. A grid with fewer columns uses just the front of it.
    for (int column = ClientColumn; column < columnCount(); ++column)
        Grid1->setText(0, column, QString::fromLatin1(headings[column - ClientColumn]));
    Grid1->setColKind(OptionColumn, grid::CellKind::List, kFutureList);
    for (int column : {PriceColumn, NetPriceColumn})
        Grid1->setColFormat(column, QStringLiteral("0.000000"));
    Grid1->setColFormat(MultiplierColumn, QStringLiteral("0.0000"));
    Grid1->setColFormat(QtyColumn, QStringLiteral("0"));
    Grid1->setColMaxLength(TradeNoColumn, 7);
    Grid1->setColMaxLength(TradeTimeColumn, 8);
    Grid1->setColMaxLength(OrderNoColumn, 16);
    Grid1->setColMaxLength(OrderTimeColumn, 8);
    // The user does not see the row id, but deleting, code replacement, the detail boxes and
    // saving all find the stored trade by it.
    Grid1->setColHidden(RowIdColumn, true);
    Grid1->setEnterMovesOn(true);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &TradeEditor::Command6_Click);
    options->addAction(QStringLiteral("Show/Add"), QKeySequence(Qt::Key_F8), this, &TradeEditor::Command3_Click);
    options->addAction(QStringLiteral("Client Master"), this, &TradeEditor::m_clntmst_Click);
    if (afterTransfer())
        options->addAction(QStringLiteral("Deal Update"), this, &TradeEditor::m_dealupd_Click);

    auto* filters = new QGridLayout;
    // Puts a label at col and its field at col + 1, which is why the callers step by two columns.
    // The kind of field is settled at compile time, because a layout and a widget need different
    // calls and the wrong one would not compile.
    const auto place = [&](int row, int col, const char* label, auto* field) {
        filters->addWidget(new QLabel(QString::fromLatin1(label), this), row, col);
        if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(field)>>)
            filters->addLayout(field, row, col + 1);
        else
            filters->addWidget(field, row, col + 1);
    };
    place(0, 0, "Exchange", Combo5);
    place(0, 2, "Trade Date", Text10);
    place(0, 4, "Index", Combo3);
    place(1, 0, "Contract", ui::inRow({Text2, Command1}));
    place(1, 2, "Client", ui::inRow({Text3, Command2, Text4}));
    place(1, 4, "User ID", Text13);
    filters->addLayout(ui::inRow({Option1, Option2, Option3, Check1, Check2}), 2, 0, 1, 6);
    place(3, 0, "Search", ui::inRow({Combo1, Text9}));
    place(3, 2, "Trade Price", ui::inRow({Text12, Check3}));
    place(3, 4, "Order By", Combo2);
    if (afterTransfer()) {
        place(4, 0, "Ctcl ID", Text14);
        place(4, 2, "Exp Date", Text16);
        place(4, 4, "Exp Month", Text17);
        place(5, 0, "Option Type", Combo6);
        filters->addWidget(Check4, 5, 2);
    } else {
        place(4, 0, "Broker Code", Text14);
    }
    auto* info = new QFormLayout;
    info->addRow(QStringLiteral("USer Id"), Text5);
    info->addRow(QStringLiteral("Original Client ID"), Text6);
    if (afterTransfer())
        info->addRow(QStringLiteral("Ctcl ID"), Text15);
    info->addRow(QStringLiteral("Buy Qty"), Text7);
    info->addRow(QStringLiteral("Sale Qty"), Text8);
    info->addRow(QStringLiteral("Replace Code With"), ui::inRow({Text1, Command10, Text11, Command8}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command3, Command6, Command7, Command5, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(filters);
    layout->addWidget(Grid1, 1);
    layout->addLayout(info);
    layout->addLayout(buttons);

    connect(Combo5, &QComboBox::activated, this, &TradeEditor::Combo5_Click);
    connect(Combo3, &QComboBox::activated, this, &TradeEditor::Combo3_Click);
    // The two ticks exclude each other, though both may be off. clicked comes from the user and
    // not from setChecked, so clearing the other box does not set off its handler in turn.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            Check2->setChecked(false);
    });
    connect(Check2, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            Check1->setChecked(false);
    });
    connect(Command1, &QPushButton::clicked, this, &TradeEditor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TradeEditor::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TradeEditor::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(Command5, &QPushButton::clicked, this, &TradeEditor::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &TradeEditor::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &TradeEditor::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &TradeEditor::Command8_Click);
    connect(Command10, &QPushButton::clicked, this, &TradeEditor::Command10_Click);
    connect(Grid1, &grid::Grid::cellClicked, this, [this](int row, int) { Grid1_Click(row); });
    connect(Grid1, &grid::Grid::leaveCell, this,
            [this](int row, int col, int, int, bool& cancel) { Grid1_LeaveCell(row, col, cancel); });
    connect(Grid1, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) { Grid1_KeyDown(key); });
    connect(Grid1, &grid::Grid::cellChanged, this, &TradeEditor::Grid1_Change);
    onLostFocus(Text10, [this] { Text10_LostFocus(); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    onLostFocus(Text1, [this] { Text1_Validate(); });

    ui::guard([this] {
        FillExchangeCombo(session_, Combo5);
        Combo5->setCurrentText(session_.currentExchange);
        Text10->setText(today());
        // The table name is put into the text because SQL takes no bound parameter in that place;
        // the exchange is bound as a value.
        for (db::Query q = session_.db().query(QStringLiteral("SELECT INSTRUMENT_TYPE FROM %1 WHERE EXCHANGE = ?")
                                                   .arg(session_.table(tables::CUINSTRUMENTS)),
                                               {Combo5->currentText()});
             q.next();)
            Combo3->addItem(q.text(0));
        // Combo3 is editable, so this text stands even if the query did not bring it.
        Combo3->setCurrentText(QStringLiteral("FUTCUR"));
        // activated fires on a user's choice and not on setCurrentText, so the broker code of the
        // opening exchange has to be fetched by this direct call.
        Combo5_Click();
        ref();
    });
}

// True for a line loaded from the table, false for one typed in. Defaults, deletion and code
// replacement all depend on this difference.
bool TradeEditor::hasRowId(int row) const { return !Grid1->text(row, RowIdColumn).isEmpty(); }

// Goes by the first three letters of the instrument type now in the box: "FUTCUR" is no option,
// while a type beginning with "OPT" is one. The stored option type of a grid line plays no part
// here.
bool TradeEditor::isOption() const { return Combo3->currentText().startsWith(QLatin1String("OPT")); }

QDate TradeEditor::tradeDate() const { return readDateText(Text10->text()); }

// Copies the search boxes into a value that listTrades passes to either selection.
TradeFilter TradeEditor::filter() const {
    TradeFilter f;
    f.contract = Text2->text();
    f.instrumentType = Combo3->currentText();
    f.client = Text3->text();
    f.userId = Text13->text();
    f.side = Option1->isChecked() ? TradeSide::Buy : Option2->isChecked() ? TradeSide::Sale : TradeSide::All;
    f.nullClients = Check1->isChecked();
    f.clearingMember = Check2->isChecked();
    f.tradePrice = Text12->text();
    f.priceAtLeast = Check3->isChecked();
    f.searchField = Combo1->currentText();
    f.searchValue = Text9->text();
    f.order = Combo2->currentText();
    // These widgets do not exist before transfer. Text14 exists in both books, but before transfer
    // it holds the broker code and must not be sent as a Ctcl ID filter.
    if (afterTransfer()) {
        f.custodian = Check4->isChecked();
        f.ctclId = Text14->text();
        f.optionType = Combo6->currentText();
        f.expiry = readDateText(Text16->text());
        f.expiryMonth = Text17->text();
    }
    return f;
}

void TradeEditor::Combo5_Click() {
    ui::guard([this] {
        // After transfer Text14 belongs to the user, and a change of exchange must not overwrite
        // it.
        if (afterTransfer())
            return;
        const auto row = ParameterRow::of(session_, Combo5->currentText(), {QStringLiteral("COMCMID")});
        // An exchange without a parameter row empties the box, so the code of the exchange chosen
        // before cannot stay and go into a save as the reverse code.
        Text14->setText(row ? row->text(QStringLiteral("COMCMID")) : QString());
    });
}

// Checks the day as soon as the cursor leaves the date box. An invalid date, or before transfer an
// exchange without a day table, ends the work before the database is touched.
void TradeEditor::Text10_LostFocus() {
    CheckDateBox(Text10);
    const QDate date = tradeDate();
    if (!date.isValid() || (!afterTransfer() && !hasDayTable(Combo5->currentText())))
        return;
    ui::guard([&] {
        // A day the import has not reached yet gets its table now, so that
        // trades can be typed in; schema work stays outside any transaction.
        if (!afterTransfer())
            prepareDayTable(session_, Combo5->currentText(), date);
        // A posted day is refused in both books: the user gets the message, the date returns to
        // today and the cursor goes back to the box.
        if (TradeEditSave::postedDay(session_, Combo5->currentText(), date)) {
            ui::dialogs().message(TradeEditSave::postedMessage(), this);
            Text10->setText(today());
            Text10->setFocus();
        }
    });
}

// The contract belonged to the type chosen before, so it is cleared. The strike column opens for
// options and is locked for everything else.
void TradeEditor::Combo3_Click() {
    Text2->clear();
    Grid1->setReadOnly(grid::Range::column(StrikeColumn), !isOption());
}

// Going down to the heading row first drops the old lines with their contents; the empty ones are
// then added new. The column locks are set after the row count has changed, as Command3_Click and
// Grid1_LeaveCell do too.
void TradeEditor::emptyGrid(int rows) {
    Grid1->setRows(1);
    Grid1->setRows(1 + rows);
    lockColumns();
}

// Locks what the program fills in itself: the name follows from the client code, the multiplier
// comes with the contract picked by F4, and newLine sets trade type and flag. A strike can be
// typed only while the instrument type is an option.
void TradeEditor::lockColumns() {
    Grid1->setReadOnly(grid::Range::column(TradeTypeColumn), true);
    Grid1->setReadOnly(grid::Range::column(FlagColumn), true);
    Grid1->setReadOnly(grid::Range::column(MultiplierColumn), true);
    Grid1->setReadOnly(grid::Range::column(NameColumn), true);
    Grid1->setReadOnly(grid::Range::column(StrikeColumn), !isOption());
}

// Starts a fresh round of editing: deletions noted earlier are forgotten, and the grid is rebuilt
// from listing_.
void TradeEditor::Command3_Click() {
    ui::guard([this] {
        removals_.clear();
        if (!listTrades())
            return;
        const qsizetype n = listing_.lines.size();
        Grid1->setRows(1);
        QList<QStringList> cells;
        // The cells follow the order of the headings, from the client as the first to the row id
        // as the sixteenth. A column added or moved has to change here, in the headings and in
        // gridLines together.
        for (const TradeEditLine& l : listing_.lines)
            cells << QStringList{l.client,      l.clientName, l.contract,  l.optionType,
                                 l.strike,      l.qty,        l.openClose, l.flag,
                                 l.tradePrice,  l.brok,       l.netPrice,  l.tradeNo,
                                 l.tradeTime,   l.orderNo,    l.orderTime, QString::number(l.rowId),
                                 l.multiplier,  l.branch,     l.rm,        l.stateCode,
                                 l.dealingState};
        // Three trades are filled up to ten lines; ten trades give eleven and 25 give 26, so there
        // is room to type below the last trade.
        while (cells.size() < std::max<qsizetype>(kGridLines, n + 1))
            cells << QStringList{};
        Grid1->appendRows(cells);
        lockColumns();
        // The stored option type of each trade decides its choices here, not the instrument type
        // box. A future is locked on its single entry, while an option may be switched between CE
        // and PE.
        for (int row = 1; row <= n; ++row) {
            const QString option = Grid1->text(row, OptionColumn);
            const bool future = option == QLatin1String("FX") || option == QLatin1String("FF");
            Grid1->setCellList(row, OptionColumn, future ? kFutureList : kOptionList);
            Grid1->setReadOnly(grid::Range::cell(row, OptionColumn), future);
            // Number and times of a stored trade cannot be edited. The lock is set cell by cell,
            // because the empty lines below must stay open for typing.
            for (int column : {TradeNoColumn, TradeTimeColumn, OrderNoColumn, OrderTimeColumn})
                Grid1->setReadOnly(grid::Range::cell(row, column), true);
        }
        // With no trades found, the first line is made ready for typing straight away.
        if (n == 0)
            newLine(1);
        ShowQty();
    });
}

// Gives a typed line its defaults and overwrites what its option type, trade type and flag held,
// so callers use it only for lines without a row id. With unlockOption false, an option line keeps
// whatever lock its option type cell has.
void TradeEditor::newLine(int row, bool unlockOption) {
    if (isOption()) {
        Grid1->setReadOnly(grid::Range::cell(row, StrikeColumn), false);
        if (unlockOption)
            Grid1->setReadOnly(grid::Range::cell(row, OptionColumn), false);
        Grid1->setCellList(row, OptionColumn, kOptionList);
        Grid1->setText(row, OptionColumn, QStringLiteral("CE"));
    } else {
        Grid1->setReadOnly(grid::Range::cell(row, OptionColumn), true);
        Grid1->setCellList(row, OptionColumn, kFutureList);
        Grid1->setText(row, OptionColumn, QStringLiteral("FX"));
    }
    Grid1->setText(row, TradeTypeColumn, QStringLiteral("OPEN"));
    Grid1->setText(row, FlagColumn, QStringLiteral("11"));
}

// Reads each line under the heading, the empty ones included, and leaves it to the save to judge
// them. An empty row id converts to 0, so 0 marks a line typed in. Quantities and prices stay
// text, and line keeps the grid row number.
QList<TradeEditLine> TradeEditor::gridLines() const {
    QList<TradeEditLine> lines;
    for (int row = 1; row < Grid1->rows(); ++row) {
        const auto cell = [&](int column) { return Grid1->text(row, column); };
        TradeEditLine l;
        l.line = row;
        l.rowId = cell(RowIdColumn).toLongLong();
        l.client = cell(ClientColumn);
        l.clientName = cell(NameColumn);
        l.contract = cell(ContractColumn);
        l.optionType = cell(OptionColumn);
        l.strike = cell(StrikeColumn);
        l.qty = cell(QtyColumn);
        l.openClose = cell(TradeTypeColumn);
        l.flag = cell(FlagColumn);
        l.tradePrice = cell(PriceColumn);
        l.brok = cell(BrokColumn);
        l.netPrice = cell(NetPriceColumn);
        l.tradeNo = cell(TradeNoColumn);
        l.tradeTime = cell(TradeTimeColumn);
        l.orderNo = cell(OrderNoColumn);
        l.orderTime = cell(OrderTimeColumn);
        l.multiplier = cell(MultiplierColumn);
        if (afterTransfer()) {
            l.branch = cell(BranchColumn);
            l.rm = cell(RmColumn);
            l.stateCode = cell(StateColumn);
            l.dealingState = cell(DealingStateColumn);
        }
        lines << l;
    }
    return lines;
}

// The exchange and date have to be set before the window runs, while the answer is read after it.
// Closing it without a contract keeps the text in the box.
void TradeEditor::Command1_Click() {
    conthelp help(session_, this);
    help.v_exch = Combo5->currentText();
    help.v_expdate = tradeDate();
    ui::runModal(help);
    if (!help.v_cont.isEmpty())
        Text2->setText(help.v_cont);
}

void TradeEditor::Command2_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    Text3->setText(help.v_client);
    // Filling the box from code does not make it lose the focus, so the name is looked up here and
    // not left to Text3_LostFocus.
    ui::guard([this] { Text4->setText(GetPartyName(session_, Text3->text())); });
}

void TradeEditor::Text3_LostFocus() {
    ui::guard([this] { Text4->setText(Text3->text().isEmpty() ? QString() : GetPartyName(session_, Text3->text())); });
}

// Clears the grid and its notes through ref(), then sets the date to today and empties the search
// boxes named here. The exchange and the instrument type stay as chosen.
void TradeEditor::Command5_Click() {
    ref();
    Text10->setText(today());
    for (QLineEdit* b : {Text2, Text3, Text4, Text9, Text12})
        b->clear();
    Combo1->setCurrentText(QStringLiteral("None"));
    Combo2->setCurrentText(QStringLiteral("Symbol-Time"));
}

// Sends the listing, the lines now in the grid and the removed row ids together, since a deleted
// line can no longer be found in the grid.
void TradeEditor::Command6_Click() {
    ui::guard([this] {
        TradeEditRequest request;
        // Trades typed in without a Show/Add go to the day the boxes name.
        if (listing_.table.isEmpty()) {
            if (!listTrades())
                return;
            // The listing was needed for its table and day. Its trades were never shown in the
            // grid, so they must not reach the save as if the user had worked on them.
            listing_.lines.clear();
        }
        request.listing = listing_;
        request.lines = gridLines();
        request.removals = removals_;
        // Only the book before transfer has a broker code in Text14; after transfer the same box
        // holds a filter.
        if (!afterTransfer())
            request.reverseCode = Text14->text();
        // The save gets the question as a callback and decides itself when to put it; anything but
        // Ok counts as a no.
        const TradeEditResult result = TradeEditSave(session_).save(request, [this] {
            return ui::dialogs().message({QStringLiteral("Confirmation"), QStringLiteral("Save These Entries?"),
                                          ui::Icon::None, ui::Buttons::OkCancel},
                                         this) == ui::Answer::Ok;
        });
        // A refusal leaves the grid and the noted deletions untouched, so the user can correct the
        // line and save again. Any other outcome goes on to ref(), which clears them.
        if (result.outcome == Outcome::Refused) {
            ui::dialogs().message(result.message, this);
            return;
        }
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
        ref();
    });
}

// Takes the line out of the grid only. A stored trade is noted in removals_ and waits for Save,
// while a typed line simply disappears. A row below 1 is the heading or no line at all.
void TradeEditor::Command7_Click() {
    ui::guard([this] {
        const int row = Grid1->row();
        if (row < 1)
            return;
        // The id must be read before the row is removed, because afterwards the same number stands
        // for the next line.
        if (hasRowId(row))
            removals_ << Grid1->text(row, RowIdColumn).toLongLong();
        Grid1->removeRows(row);
    });
}

// An empty box is allowed and just clears the name beside it. An unknown code brings a message and
// puts the cursor back into the box.
void TradeEditor::Text1_Validate() {
    if (Text1->text().isEmpty()) {
        Text11->clear();
        return;
    }
    ui::guard([this] {
        Text1->setText(Text1->text().toUpper());
        if (PartyExists(session_, Text1->text())) {
            Text11->setText(GetPartyName(session_, Text1->text()));
            return;
        }
        ui::dialogs().message(validate(QStringLiteral("Client Code does not Exist!")), this);
        Text1->setFocus();
    });
}

void TradeEditor::Command10_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    Text1->setText(help.v_client);
    // The lookup window gives the name along with the code, so no second query is needed.
    Text11->setText(help.v_clname);
}

// Writes the new code at once and does not wait for Save. It needs a listing from Show/Add, since
// the row ids have a meaning only within that table.
void TradeEditor::Command8_Click() {
    if (Text1->text().isEmpty() || listing_.table.isEmpty())
        return;
    ui::guard([this] {
        // Takes the trades still in the grid: typed lines have no id to replace by, and lines
        // deleted from the grid are no longer among them.
        QList<qint64> rowIds;
        for (int row = 1; row < Grid1->rows(); ++row)
            if (hasRowId(row))
                rowIds << Grid1->text(row, RowIdColumn).toLongLong();
        const TradeEditResult result = ClientCodeReplacement(session_).run(listing_, rowIds, Text1->text());
        ui::dialogs().message(result.message, this);
        // On any other outcome the grid stays, so the user keeps the lines and can try another
        // code.
        if (result.outcome == Outcome::Done)
            ref();
    });
}

void TradeEditor::m_dealupd_Click() {
    Dealupd window(session_, this);
    ui::runModal(window);
}

// The dealing state is looked up by the client's branch, not by the client, so the branch has to
// be known first. These four columns exist only after transfer, and the caller checks for that.
void TradeEditor::fillClientCodes(int row, const QString& client) {
    const QString branch = GetPartyBranch(session_, client);
    Grid1->setText(row, BranchColumn, branch);
    Grid1->setText(row, RmColumn, GetPartyRm(session_, client));
    Grid1->setText(row, StateColumn, GetPartyGstState(session_, client));
    Grid1->setText(row, DealingStateColumn, GetBranchGstState(session_, branch));
}

// Sets listing_ from the boxes as they stand and returns true. On false the message has already
// been shown and listing_ is unchanged, so callers simply return.
bool TradeEditor::listTrades() {
    const QDate date = tradeDate();
    if (!date.isValid() || (!afterTransfer() && !hasDayTable(Combo5->currentText()))) {
        ui::dialogs().message(validate(QStringLiteral("Invalid Date")), this);
        return false;
    }
    listing_ = afterTransfer() ? TradeSelection::bookTrades(session_, Combo5->currentText(), date, filter())
                               : TradeSelection::dayTrades(session_, Combo5->currentText(), date, filter());
    return true;
}

void TradeEditor::m_clntmst_Click() {
    // Without a registry the menu entry does nothing. The client master opens modeless, so the
    // editor stays usable beside it.
    if (registry_)
        registry_->open(QStringLiteral("PartymstNew"), {}, Modality::Modeless);
}

// Fetches the details that the grid does not carry. The query goes to the table of the listing and
// not to the one the boxes now name, because the row id came from there. Typed lines have nothing
// to fetch.
void TradeEditor::Grid1_Click(int row) {
    if (row < 1 || !hasRowId(row) || listing_.table.isEmpty())
        return;
    ui::guard([&] {
        const auto found = session_.db().queryRow(
            QStringLiteral("SELECT USERID, ORGCLIENTID, CTCLID FROM %1 WHERE ROW_ID = ?").arg(listing_.table),
            {Grid1->text(row, RowIdColumn).toLongLong()});
        Text5->setText(found ? found->text(0) : QString());
        Text6->setText(found ? found->text(1) : QString());
        if (Text15 && found && !found->isNull(2))
            Text15->setText(found->text(2));
    });
}

// Checks and completes a line as the cursor leaves a cell. Setting cancel keeps the cursor where
// it is, and the early return then skips the name, the defaults and the totals.
void TradeEditor::Grid1_LeaveCell(int row, int col, bool& cancel) {
    if (row < 1)
        return;
    ui::guard([&] {
        const QString client = Grid1->text(row, ClientColumn).trimmed();
        if (col == ClientColumn && !client.isEmpty()) {
            // Adds a line when the last but one gets a client, so typing does not run out of room.
            // With 11 rows, leaving row 9 makes 12, and the new row 11 receives its flag.
            if (row == Grid1->rows() - 2) {
                Grid1->setRows(Grid1->rows() + 1);
                Grid1->setText(Grid1->rows() - 1, FlagColumn, QStringLiteral("11"));
                lockColumns();
            }
            if (!PartyExists(session_, client)) {
                // Before transfer the cell is emptied with a word; after it the cursor just stays.
                if (!afterTransfer()) {
                    Grid1->setText(row, ClientColumn, QString());
                    ui::dialogs().message(validate(QStringLiteral("Invalid Client Code!")), this);
                }
                cancel = true;
                return;
            }
            Grid1->setText(row, NameColumn, GetPartyName(session_, client));
            if (afterTransfer())
                fillClientCodes(row, client);
            // Only a typed line without a contract takes the defaults. Once a contract is in,
            // leaving the client cell again does not turn a chosen PE back into CE.
            if (Grid1->text(row, ContractColumn).isEmpty() && !hasRowId(row)) {
                newLine(row);
                Grid1->setCurrent(row, ContractColumn);
            }
        }
        // Fills the net price only when it counts as zero. A price of 82.5 beside an empty net
        // price gives 82.5, while a net price of 82.4 already there stays.
        if (col == PriceColumn && format::leadingNumber(Grid1->text(row, NetPriceColumn)) == 0)
            Grid1->setText(row, NetPriceColumn,
                           QString::number(format::leadingNumber(Grid1->text(row, PriceColumn)), 'g', 15));
        ShowQty();
    });
}

// Opens a lookup for the cell under the cursor: F4 in the contract column, F3 in the client
// column. The other keys pass without effect here.
void TradeEditor::Grid1_KeyDown(int key) {
    const int row = Grid1->row();
    if (row < 1)
        return;
    if (key == Qt::Key_F4 && Grid1->col() == ContractColumn) {
        conthelp help(session_, this);
        help.v_exch = Combo5->currentText();
        help.v_expdate = tradeDate();
        ui::runModal(help);
        if (help.v_cont.isEmpty())
            return;
        Grid1->setText(row, ContractColumn, help.v_cont);
        // The multiplier belongs to the contract picked and its column is locked against typing,
        // so both cells are set together.
        Grid1->setText(row, MultiplierColumn, QString::number(help.v_multiplier, 'g', 15));
    } else if (key == Qt::Key_F3 && Grid1->col() == ClientColumn) {
        clienthelp help(session_, this);
        ui::runModal(help);
        if (!help.v_client.isEmpty())
            Grid1->setText(row, ClientColumn, help.v_client);
        // A loaded trade keeps its option type and flag: only a line typed
        // in takes the defaults (older versions turned a put into a call).
        if (!hasRowId(row))
            newLine(row, false);
    }
}

// Adds up the whole grid again instead of applying the difference, and only when a quantity has
// changed. Quantities of 100, 50 and -30 give 150 bought and 30 sold.
void TradeEditor::Grid1_Change(int, int col) {
    if (col != QtyColumn)
        return;
    double bought = 0, sold = 0;
    for (int row = 1; row < Grid1->rows(); ++row) {
        const double qty = format::leadingNumber(Grid1->text(row, QtyColumn));
        if (qty > 0)
            bought += qty;
        else
            sold += std::fabs(qty);
    }
    Text7->setText(QString::number(bought, 'g', 15));
    Text8->setText(QString::number(std::nearbyint(sold), 'g', 15));
}

// Shows the totals after a listing and when a cell is left. The sign of the quantity tells a
// purchase from a sale. Each sale is rounded before it is added: -2.5 twice gives -4, where
// rounding the sum would give -5.
void TradeEditor::ShowQty() {
    double bought = 0, sold = 0;
    for (int row = 1; row < Grid1->rows(); ++row) {
        const double qty = format::leadingNumber(Grid1->text(row, QtyColumn));
        if (qty > 0)
            bought += qty;
        else if (qty < 0)
            sold += std::nearbyint(qty);  // halves to the even whole number, as the totals always did
    }
    Text7->setText(QString::number(bought, 'g', 15));
    Text8->setText(QString::number(sold, 'g', 15));
}

// Brings the grid back to its empty lines when the editor opens, on Refresh, after a save and
// after a code replacement. The noted deletions go with the lines they belonged to; otherwise the
// next save would still carry them out.
void TradeEditor::ref() {
    emptyGrid(kGridLines);
    for (QLineEdit* b : {Text1, Text11, Text5, Text6, Text7, Text8})
        b->clear();
    removals_.clear();
}

}  // namespace velto::trades
