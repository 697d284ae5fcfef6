/*
 * Keys delivery lines in a grid and lists, changes or deletes stored ones, with McxDelivery doing
 * the storing. Viewing fills the grid read-only through showdata; adding and editing open it for
 * typing and set the caption of Command2, and that caption decides whether Command2_Click saves or
 * updates. Both ways run CHECKDATA before request() packs the rows. The grid's handlers share
 * three flags: editable_ lets look-ups run, resetting_ silences cursor moves made by the code, and
 * picked_ records that the user has aimed at a line.
 */
#include "mcxdelventry.h"

#include "DeliveryLookups.h"
#include "commodity/delivery/DeliveryRates.h"
#include "common/ContractLookup.h"
#include "common/Lookups.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");

// Text that cannot be read gives an invalid QDate, not an error. Qt orders an invalid date before
// every valid one, so a comparison alone does not tell a missing date from an early one; callers
// test for empty boxes as well.
QDate dateOf(const QLineEdit* box) { return files::readDate(box->text(), files::DateForm::DdMmYyyy).valueOr({}); }

bool isNumber(const QString& text) { return files::numberOrBlank(text).ok(); }
// Unreadable text counts as 0. CHECKDATA keeps such text out of a save, but leftCell runs without
// that check and looks up the brokerage for a price of 0.
double numberOf(const QString& text) { return files::numberOrBlank(text).valueOr(0); }

}  // namespace

mcxdelventry::mcxdelventry(Session& session, QWidget* parent) : QDialog(parent), session_(session), delivery_(session) {
    // build has to come first, since setUpGrid works on the Grid1 it creates.
    build();
    setUpGrid();
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
    });
}

void mcxdelventry::build() {
    setObjectName(QStringLiteral("mcxdelventry"));
    setWindowTitle(QStringLiteral(" Delivery Entry/Edit"));
    Combo1 = new QComboBox(this);
    // Being editable lets the box show an exchange that is not in its list, so the fallback in
    // Command3_Click takes effect even when the list lacks it.
    Combo1->setEditable(true);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text3->setEnabled(false);
    Check1 = new QCheckBox(QStringLiteral("Posting "), this);
    Text4 = ui::textBox(this, 50);
    Command6 = new QToolButton(this);
    Text5 = ui::textBox(this, 10);
    Command7 = new QToolButton(this);
    Text6 = ui::textBox(this);
    Text6->setEnabled(false);
    for (QToolButton* b : {Command6, Command7})
        b->setText(QStringLiteral("..."));
    Command8 = ui::button(QStringLiteral("&View"), this);
    Command1 = ui::button(QStringLiteral("&Add"), this);
    Command9 = ui::button(QStringLiteral("&Edit"), this);
    Command9->setEnabled(false);
    Command2 = ui::button(QStringLiteral("&Save"), this);
    Command2->setEnabled(false);
    Command3 = ui::button(QStringLiteral("&Refresh"), this);
    Command4 = ui::button(QStringLiteral("&Delete"), this);
    Command5 = ui::button(QStringLiteral("E&xit"), this);
    Grid1 = new grid::Grid(this);

    auto* fields = new QGridLayout;
    const auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    fields->addWidget(label("Exchange"), 0, 0);
    fields->addWidget(Combo1, 0, 1);
    fields->addWidget(label("Delivery Date"), 0, 4);
    fields->addWidget(Text1, 0, 5);
    fields->addWidget(label("Contract"), 1, 0);
    fields->addWidget(Text4, 1, 1);
    fields->addWidget(Command6, 1, 2);
    fields->addWidget(label("Expiry Date"), 1, 4);
    fields->addWidget(Text2, 1, 5);
    fields->addWidget(label("Client Name"), 2, 0);
    fields->addLayout(ui::inRow({Text5, Command7, Text6}), 2, 1, 1, 3);
    fields->addWidget(label("Posting Date"), 2, 4);
    fields->addWidget(Text3, 2, 5);
    fields->addWidget(Check1, 2, 6);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ui::inRow({Command8, Command1, Command9, Command2, Command3, Command4, Command5}));
    layout->addWidget(Grid1, 1);
    resize(900, 480);

    // Leaving the delivery date overwrites the expiry date with the same text, so a later expiry
    // has to be typed after the delivery date, not before it.
    onLostFocus(Text1, [this] {
        CheckDateBox(Text1);
        Text2->setText(Text1->text());
    });
    onGotFocus(Text2, [this] { SelectAllText(Text2); });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    onLostFocus(Text3, [this] { CheckDateBox(Text3); });
    UpperCaseBox(Text4);
    UpperCaseBox(Text5);
    // textChanged also fires when code changes the box, so no client name is left standing beside
    // an empty code, whoever cleared it.
    connect(Text5, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            Text6->clear();
    });
    // A tool button takes focus by Tab and not by a mouse click, so this check runs when the user
    // tabs on from the client code. An unknown code is reported but stays in the box.
    onGotFocus(Command7, [this] {
        ui::guard([this] {
            if (Text5->text().isEmpty())
                return;
            if (!PartyExists(session_, Text5->text()))
                validate(QStringLiteral("Client Code Doesn't exist"));
            else
                Text6->setText(GetPartyName(session_, Text5->text()));
        });
    });
    connect(Check1, &QCheckBox::clicked, this, &mcxdelventry::Check1_Click);
    connect(Command6, &QToolButton::clicked, this, &mcxdelventry::Command6_Click);
    connect(Command7, &QToolButton::clicked, this, &mcxdelventry::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &mcxdelventry::Command8_Click);
    connect(Command1, &QPushButton::clicked, this, &mcxdelventry::Command1_Click);
    connect(Command9, &QPushButton::clicked, this, &mcxdelventry::Command9_Click);
    connect(Command2, &QPushButton::clicked, this, &mcxdelventry::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &mcxdelventry::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &mcxdelventry::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &mcxdelventry::reject);
}

void mcxdelventry::setUpGrid() {
    // SerialColumn is the last column, number 9, so the grid has 10 columns counting the narrow
    // column 0.
    Grid1->setCols(SerialColumn + 1);
    Grid1->setRows(1);
    // A width of -1 leaves the grid's own width in place, and 0 hides the column: the serial is
    // needed to update and delete a line but is not shown.
    const struct {
        int col;
        const char* heading;
        int width;
    } columns[] = {{0, "", 30},
                   {ClientColumn, "Client Code", 60},
                   {NameColumn, "Client Name", 200},
                   {ContractColumn, "Contract Name", 200},
                   {QtyColumn, "Qty", 50},
                   {PriceColumn, "Price", 50},
                   {BrokColumn, "Brok", 50},
                   {OrgClientColumn, "Org.Client Code", -1},
                   {TagColumn, "Tag", 30},
                   {SerialColumn, "", 0}};
    for (const auto& c : columns) {
        if (c.col > 0)
            Grid1->setText(0, c.col, QLatin1String(c.heading));
        if (c.width >= 0)
            Grid1->setColWidth(c.col, c.width);
    }
    setEditable(true);
    Grid1->setColKind(ClientColumn, grid::CellKind::Button);
    Grid1->setColKind(ContractColumn, grid::CellKind::Button);
    for (int col : {int(PriceColumn), int(BrokColumn)})
        Grid1->setColFormat(col, QStringLiteral("0.00"));
    Grid1->setRowHeight(0, 20);
    Grid1->setEnabled(false);
    // The character comes by reference, so changing it here changes what is typed into the cell.
    connect(Grid1, &grid::Grid::keyPress, this, [](QChar& c) { c = c.toUpper(); });
    // The cell button asks lookUp to move the cursor on after a choice; F3 below does not. Neither
    // does anything while the lines are only listed.
    connect(Grid1, &grid::Grid::cellButtonClicked, this, [this](int row, int col) {
        if (editable_)
            lookUp(row, col, true);
    });
    connect(Grid1, &grid::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && editable_)
            lookUp(Grid1->row(), Grid1->col(), false);
    });
    // A click on the heading, row 0, does not count as picking a line, but it does not undo an
    // earlier pick either.
    connect(Grid1, &grid::Grid::cellClicked, this, [this](int row, int) { picked_ = picked_ || row >= 1; });
    // Moving to a line by keyboard picks it just as a click does. The resetting_ test stands first
    // so that cursor moves made by the code neither pick a line nor start a look-up.
    connect(Grid1, &grid::Grid::leaveCell, this, [this](int row, int col, int newRow, int, bool&) {
        if (resetting_)
            return;
        picked_ = picked_ || newRow >= 1;
        leftCell(row, col);
    });
}

void mcxdelventry::setEditable(bool editable) {
    editable_ = editable;
    // The whole grid is set first and the two columns after it; the other way round, opening the
    // grid would make the name and brokerage cells typeable too.
    Grid1->setReadOnly(grid::Range::all(), !editable);
    Grid1->setReadOnly(grid::Range::column(NameColumn), true);
    Grid1->setReadOnly(grid::Range::column(BrokColumn), true);
}

void mcxdelventry::validate(const QString& text) { ui::inform(QStringLiteral("Validate"), text, this); }

void mcxdelventry::tell(const RunResult& r) {
    if (!r.message.text.isEmpty())
        ui::messageBox(r.message.title, r.message.text, r.message.icon, r.message.buttons, this);
}

// Ticking proposes today's date and selects it, so typing replaces it. Unticking empties the box,
// and request() then carries an invalid posting date together with posting = false.
void mcxdelventry::Check1_Click() {
    if (!Check1->isChecked()) {
        Text3->clear();
        return;
    }
    Text3->setEnabled(true);
    Text3->setFocus();
    Text3->setText(QDate::currentDate().toString(kDateForm));
    SelectAllText(Text3);
}

void mcxdelventry::Command6_Click() {
    // The look-up is handed the expiry date, so it does not open without one. Cancelling it, or
    // choosing nothing, leaves the contract filter as it was.
    if (Text2->text().isEmpty()) {
        ui::inform(ui::applicationTitle(), QStringLiteral("Expiry Date Missing"), this);
        return;
    }
    conthelp help(session_, this);
    help.v_book = ContractBook::Commodity;
    help.v_exch = Combo1->currentText();
    help.v_expdate = dateOf(Text2);
    if (ui::runModal(help) == QDialog::Accepted && !help.v_cont.isEmpty())
        Text4->setText(help.v_cont);
}

void mcxdelventry::Command7_Click() { lookUpClient(session_, this, Text5, Text6); }

void mcxdelventry::Command8_Click() {
    // The grid is emptied before the dates are checked, so lines found with earlier filters never
    // stay on show beside new ones. A blank delivery date then ends quietly with an empty grid.
    // Equal dates pass; a delivery on the 5th with an expiry on the 4th is refused.
    resetGrid(1);
    Command2->setEnabled(false);
    if (Text1->text().isEmpty())
        return;
    if (Text2->text().isEmpty() || dateOf(Text2) < dateOf(Text1)) {
        validate(QStringLiteral("Delivery date must be Lower then or equal to Expiry Date"));
        return;
    }
    ui::guard([this] { showdata(); });
}

void mcxdelventry::showdata() {
    const QList<McxDeliveryLine> lines =
        delivery_.list({Combo1->currentText(), dateOf(Text1), dateOf(Text2), Text4->text(), Text5->text()});
    // With nothing found the grid is left as it stands. Command8_Click has already emptied it, and
    // Command4_Click has to take the deleted row out itself, or the last line would stay on show
    // after its deletion.
    if (lines.isEmpty())
        return;
    resetGrid(1);
    // The nine values follow the order of the Column enum from ClientColumn to SerialColumn, so a
    // change to one needs the same change to the other. The serial is written in 'f' form because
    // 'g' could turn a long number into an exponent, and Command4_Click and request() read it back
    // from this text.
    for (const McxDeliveryLine& l : lines)
        Grid1->addItem(QStringList{l.client, l.clientName, l.contract, l.quantityText, l.priceText,
                                   QString::number(l.brokerage, 'g', 15), l.originalClient, l.tag,
                                   QString::number(l.serial, 'f', 0)}
                           .join(QLatin1Char('\t')),
                       false);
    Grid1->setRedraw(true);
    Command9->setEnabled(true);
    // The listed lines can be looked at and one picked for "&Delete"; none
    // is picked until the user does.
    setEditable(false);
    Grid1->setEnabled(true);
    {
        // Putting the cursor on the heading would otherwise raise leaveCell and be taken for a
        // move by the user. With row 0 current, Command4_Click has no line to work on until one is
        // picked.
        const QScopedValueRollback quiet(resetting_, true);
        Grid1->setCurrent(0, 0);
    }
    picked_ = false;
}

void mcxdelventry::Command1_Click() {
    if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
        ui::inform(ui::applicationTitle(), QStringLiteral("Date Missing!"), this);
        return;
    }
    if (dateOf(Text1) > dateOf(Text2)) {
        ui::inform(ui::applicationTitle(), QStringLiteral("Delivery Date Must BE Lower or Equal To Expiry Date"), this);
        return;
    }
    // Rows already in the grid must be complete before a new entry begins. With the heading alone
    // there is nothing to check and this passes.
    if (!CHECKDATA())
        return;
    setEditable(true);
    Grid1->setEnabled(true);
    Command2->setEnabled(true);
    // The caption is more than a label: Command2_Click compares it, ampersand included, to choose
    // between saving and updating.
    Command2->setText(QStringLiteral("&Save"));
    // When only the heading is left, rows() - 1 is 0 and the cell read is the heading text "Client
    // Code", so an empty grid gets past this test.
    if (Grid1->text(Grid1->rows() - 1, ClientColumn).isEmpty()) {
        validate(QStringLiteral("Can't Add Null Values"));
        return;
    }
    // Leaves the heading and one blank line with the cursor in its client cell; the rows held
    // until now are dropped. Editing is shut until showdata lists stored lines again.
    resetGrid(2);
    Command9->setEnabled(false);
}

void mcxdelventry::Command9_Click() {
    if (Grid1->rows() == 1)
        return;
    // The listed lines are edited where they stand, and the hidden serial of each goes back with
    // it through request().
    setEditable(true);
    Grid1->setEnabled(true);
    Command2->setText(QStringLiteral("&Update"));
    Command2->setEnabled(true);
}

// Reports the first failing check of the first failing row and stops there. A grid with no rows
// below the heading passes even when the dates are blank, which is why both callers test the dates
// themselves.
bool mcxdelventry::CHECKDATA() {
    for (int i = 1; i < Grid1->rows(); ++i) {
        const auto cell = [&](int col) { return Grid1->text(i, col); };
        // Every condition of a row is worked out before the first is looked at, so none may depend
        // on an earlier one having passed. The order decides the message: a blank quantity is
        // reported as blank before the numeric test is considered.
        const struct {
            bool fails;
            QString text;
        } checks[] = {
            {Text1->text().isEmpty(), QStringLiteral("Delivery date Missing!")},
            {Text2->text().isEmpty(), QStringLiteral("Expiry date Missing!")},
            {dateOf(Text2) < dateOf(Text1), QStringLiteral("Delivery date must be lower then or equal to Expiry Date")},
            {cell(ClientColumn).isEmpty(), QStringLiteral("Client code Missing in Row: %1").arg(i)},
            {cell(NameColumn).isEmpty(), QStringLiteral("Client Name is Missing!")},
            {cell(ContractColumn).isEmpty(), QStringLiteral("Contract Name missing")},
            {cell(QtyColumn).isEmpty(), QStringLiteral("Qty can not blank")},
            {!isNumber(cell(QtyColumn)), QStringLiteral("Quantity must be numeric")},
            {cell(PriceColumn).isEmpty(), QStringLiteral("Delivery Price is Missing!")},
            {!isNumber(cell(PriceColumn)), QStringLiteral("Delivery Price must be numeric")},
            {cell(BrokColumn).isEmpty(), QStringLiteral("Brokrage can't NUll ")},
            {!isNumber(cell(BrokColumn)), QStringLiteral("Brokerage must be numeric")},
        };
        for (const auto& check : checks)
            if (check.fails) {
                validate(check.text);
                return false;
            }
    }
    return true;
}

// Takes every row below the heading, without checking any, so CHECKDATA has to run first. Quantity
// and price travel both as typed and as numbers.
McxDeliveryRequest mcxdelventry::request() const {
    McxDeliveryRequest r;
    r.exchange = Combo1->currentText();
    r.deliveryDate = dateOf(Text1);
    r.expiryDate = dateOf(Text2);
    r.posting = Check1->isChecked();
    r.postingDate = dateOf(Text3);
    for (int i = 1; i < Grid1->rows(); ++i) {
        const auto cell = [&](int col) { return Grid1->text(i, col); };
        McxDeliveryLine l;
        l.client = cell(ClientColumn);
        l.clientName = cell(NameColumn);
        l.contract = cell(ContractColumn);
        l.quantityText = cell(QtyColumn);
        l.quantity = numberOf(l.quantityText);
        l.priceText = cell(PriceColumn);
        l.price = numberOf(l.priceText);
        l.brokerage = numberOf(cell(BrokColumn));
        l.originalClient = cell(OrgClientColumn);
        l.tag = cell(TagColumn);
        l.serial = numberOf(cell(SerialColumn));
        r.lines << l;
    }
    return r;
}

void mcxdelventry::Command2_Click() {
    if (Text1->text().isEmpty() || Text2->text().isEmpty())
        return;
    if (!CHECKDATA())
        return;
    // Disabling the grid also keeps leftCell from starting look-ups while the lines are being
    // stored, since it does nothing for a disabled grid.
    Grid1->setEnabled(false);
    if (Command2->text() == QLatin1String("&Save"))
        SAVEDATA();
    else
        UPDATEDATA();
}

// The message is shown whatever the outcome, but the rows are dropped only when the save is done,
// so refused lines remain in the grid.
void mcxdelventry::SAVEDATA() {
    ui::guard([this] {
        const RunResult r = delivery_.save(request());
        tell(r);
        if (r.outcome == Outcome::Done)
            resetGrid(1);
    });
}

// Unlike a save, a finished update also shuts the save button, which adding or editing opens
// again.
void mcxdelventry::UPDATEDATA() {
    ui::guard([this] {
        const RunResult r = delivery_.update(request());
        tell(r);
        if (r.outcome != Outcome::Done)
            return;
        resetGrid(1);
        Command2->setEnabled(false);
    });
}

void mcxdelventry::Command4_Click() {
    if (Grid1->rows() == 1)
        return;
    // Both tests are needed: a pick may have been made while the cursor has since gone to the
    // heading, and the grid can have a current row that the user never chose.
    if (!picked_ || Grid1->row() < 1) {
        validate(QStringLiteral("Select the Line to Delete!"));
        return;
    }
    if (ui::messageBox(QStringLiteral("Message"), QStringLiteral("Are You sure to delete current record"),
                       ui::Icon::None, ui::Buttons::YesNo, this) != ui::Answer::Yes)
        return;
    ui::guard([this] {
        // The row is read after the question is answered, so the line deleted is the one current
        // at that moment.
        const int row = Grid1->row();
        if (row < 1)
            return;
        const RunResult r = delivery_.remove(Combo1->currentText(), numberOf(Grid1->text(row, SerialColumn)));
        tell(r);
        if (r.outcome != Outcome::Done)
            return;
        {
            // Removing the row can move the cursor; the flag keeps that from counting as a pick or
            // opening a look-up.
            const QScopedValueRollback quiet(resetting_, true);
            Grid1->removeRows(row);
        }
        showdata();
    });
}

// Falls back to NCDEX when there is no default exchange. The buttons and the caption of Command2
// stay as they are.
void mcxdelventry::Command3_Click() {
    ui::guard([this] {
        const QString exchange = GetDefaultExchange(session_);
        Combo1->setCurrentText(exchange.isEmpty() ? QStringLiteral("NCDEX") : exchange);
    });
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6})
        box->clear();
    resetGrid(1);
}

// Serves the cell button, F3 and leftCell. Only the client and contract columns have a look-up,
// and a cancelled one leaves the cells alone.
void mcxdelventry::lookUp(int row, int col, bool moveOn) {
    if (row < 1)
        return;
    if (col == ClientColumn) {
        clienthelp help(session_, this);
        if (ui::runModal(help) != QDialog::Accepted)
            return;
        if (!help.v_client.isEmpty())
            Grid1->setText(Grid1->row(), ClientColumn, help.v_client);
        if (!help.v_clname.isEmpty()) {
            Grid1->setText(Grid1->row(), NameColumn, help.v_clname);
            // This move is not silenced, so when it leaves the client cell leftCell runs: it
            // checks the chosen code and goes straight on to the contract look-up.
            if (moveOn)
                Grid1->setCurrent(Grid1->row(), ContractColumn);
        }
    } else if (col == ContractColumn) {
        conthelp help(session_, this);
        help.v_book = ContractBook::Commodity;
        help.v_exch = Combo1->currentText();
        help.v_expdate = dateOf(Text2);
        if (ui::runModal(help) == QDialog::Accepted && !help.v_cont.isEmpty()) {
            // When leftCell calls this, the cursor is already on its way to another cell, so the
            // contract goes into the row handed in and not into whichever row is current.
            Grid1->setText(moveOn ? row : Grid1->row(), ContractColumn, help.v_cont);
            if (moveOn)
                Grid1->setCurrent(row, QtyColumn);
        }
    }
}

void mcxdelventry::resetGrid(int rows) {
    const QScopedValueRollback quiet(resetting_, true);
    // Passing through one row is what empties the lines. Going from 2 rows straight to 2 would
    // change nothing and keep the old text; by way of 1 the second row comes back blank.
    Grid1->setRows(1);
    Grid1->setRows(rows);
    if (rows > 1)
        Grid1->setCurrent(1, ClientColumn);
    picked_ = false;
}

void mcxdelventry::leftCell(int row, int col) {
    // Only the user's own moves bring the look-ups, not the window's
    // emptying and refilling of the grid.
    if (row < 1 || resetting_ || !Grid1->isEnabled() || !editable_)
        return;
    ui::guard([&] {
        const QString text = Grid1->text(row, col);
        if (col == ClientColumn) {
            // An empty client cell skips the check but still brings up the contract look-up. An
            // unknown code stops before it, leaving the text for the user to correct.
            if (!text.isEmpty()) {
                if (!PartyExists(session_, text.trimmed())) {
                    ui::inform(QStringLiteral("Message"), QStringLiteral("Invalid Client Code!"), this);
                    return;
                }
                Grid1->setText(row, NameColumn, GetPartyName(session_, text.trimmed()));
            }
            lookUp(row, ContractColumn, true);
        } else if (col == PriceColumn) {
            // The rate depends on client, exchange and price together, so it is fetched when the
            // price cell is left. The user cannot type into the brokerage cell, and CHECKDATA
            // refuses a line without it, so a new line needs this step before it can be saved.
            const double rate = DeliveryRates(session_).unitRate(Grid1->text(row, ClientColumn).trimmed(),
                                                                 Combo1->currentText(), numberOf(text));
            Grid1->setText(row, BrokColumn, QString::number(rate, 'g', 15));
        }
    });
}

}  // namespace velto::commodity
