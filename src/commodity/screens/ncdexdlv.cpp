/*
 * Lists the NCDEX delivery or receipt records of a report date and allots one of them to a client
 * through the fields below the grid. A click in the client column makes that row the chosen one
 * and copies its figures into the fields, changes there recalculate the charges through NETCAL,
 * and saving hands request() to DeliveryAllocation. A click in another column, while editing is
 * ticked, opens the ncdexdlvedit screen for the record instead. chosen_ holds the grid row in
 * hand, with 0 for none, and both NETCAL and saving depend on it.
 */
#include "ncdexdlv.h"

#include "AllocationFields.h"

#include "commodity/delivery/DeliveryAllocation.h"
#include "commodity/delivery/DeliveryRates.h"
#include "commodity/delivery/ObligationAllocations.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/NumberBoxes.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"
#include "platform/db/Dialect.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

// The grid's columns, as the desk has always had them.
enum Column {
    // showdata fills its rows in this order, so the two must change together. The columns from
    // kPrice to kRowId are hidden and carry values that Grid1_Click, NETCAL and request() read
    // back.
    kClient = 1,
    kNumber,
    kSymbol,
    kWarehouse,
    kSettlementType,
    kSettlementNo,
    kIsin,
    kQuantity,
    kBalance,
    kPrice,
    kValue,
    kExpiry,
    kMultiplier,
    kRowId,
    kColumns
};

QDate dateOf(const QLineEdit* box) { return files::readDate(box->text(), files::DateForm::DdMmYyyy).valueOr({}); }
// Fifteen significant digits instead of Qt's default six, because figures are read back from the
// grid's text: 1234567.5 stays whole and does not become 1.23457e+06.
QString plain(double value) { return QString::number(value, 'g', 15); }

}  // namespace

ncdexdlv::ncdexdlv(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QWidget(parent), session_(session), registry_(registry) {
    build();
    ui::guard([this] { Form_Load(); });
}

void ncdexdlv::build() {
    setObjectName(QStringLiteral("ncdexdlv"));
    setWindowTitle(QStringLiteral("NCDEX Delivery "));
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(10);
    EnterMovesOn(Text1);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    Option1 = new QRadioButton(QStringLiteral("Delivered (Recived from Client)"), this);
    Option2 = new QRadioButton(QStringLiteral("Recieved (Delivered to Client)"), this);
    Check2 = new QCheckBox(QStringLiteral("Enable Edit/Delete  Delivery"), this);
    Command8 = ui::button(QStringLiteral("&View"), this);
    Command2 = ui::button(QStringLiteral("&Save"), this);
    Command3 = ui::button(QStringLiteral("&Refresh"), this);
    Command5 = ui::button(QStringLiteral("E&xit"), this);
    // Escape presses the exit button, so both ways out run the same code.
    ui::exitOnEscape(*this, [this] { Command5->click(); });
    Grid1 = new grid::Grid(this);
    Grid1->setCols(kColumns + 1);
    Grid1->setRows(1);
    const QStringList headings{QString(),
                               QStringLiteral("Client Code"),
                               QStringLiteral("DELV/RECV NO"),
                               QStringLiteral("SYMBOL"),
                               QStringLiteral("WAREHOUSE ID"),
                               QStringLiteral("SETT.TYPE"),
                               QStringLiteral("SETT. NO"),
                               QStringLiteral("ISIN CODE"),
                               QStringLiteral("DELV. QTY"),
                               QStringLiteral("BAL. QTY")};
    const int widths[] = {30, 100, 50, 100, 100, 70, 60, 100, 100, 70};
    for (int col = 0; col <= kColumns; ++col) {
        if (col > 0)
            Grid1->setText(0, col, headings.value(col));
        // Ten widths cover columns 0 to 9, up to the balance; the later ones get 0 and are hidden.
        // Likewise headings.value gives an empty text past the end of its list.
        Grid1->setColWidth(col, col < int(std::size(widths)) ? widths[col] : 0);
    }
    for (int col : {int(kNumber), int(kSettlementNo), int(kQuantity), int(kBalance)})
        Grid1->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    Grid1->setRowHeight(0, 30);
    Grid1->setBold(grid::Range::row(0), true);

    Frame2 = new AllocationFields(this);
    // The fields stay shut until Grid1_Click chooses a record with a balance.
    Frame2->setEnabled(false);
    // These members point at the boxes inside Frame2, so this class and AllocationFields work on
    // the same widgets, and Frame2 must exist before any of them is used.
    Text5 = Frame2->Text5;
    Command7 = Frame2->Command7;
    Text6 = Frame2->Text6;
    Text2 = Frame2->Text2;
    Text4 = Frame2->Text4;
    Label1 = Frame2->Label1;
    Text3 = Frame2->Text3;
    Text7 = Frame2->Text7;
    Text8 = Frame2->Text8;
    Combo1 = Frame2->Combo1;
    Combo2 = Frame2->Combo2;
    Text11 = Frame2->Text11;
    Text12 = Frame2->Text12;
    Text13 = Frame2->Text13;
    Text10 = Frame2->Text10;
    Check1 = Frame2->Check1;
    Text14 = Frame2->Text14;
    Text15 = Frame2->Text15;
    Text16 = Frame2->Text16;
    Text17 = Frame2->Text17;
    Text18 = Frame2->Text18;
    // The quantity, price and rate boxes take numbers only.
    const QString notNumeric = QStringLiteral("Not A Numeric  Value");
    // Leaving a rate box recalculates the charges, but only if its text passes the number check.
    // The price box below is checked in the same way without a recalculation.
    for (QLineEdit* rate : {Text11, Text12, Text13})
        onLostFocus(rate, [this, rate, notNumeric] {
            if (CheckNumericBox(rate, notNumeric))
                NETCAL();
        });
    onLostFocus(Text7, [this, notNumeric] { CheckNumericBox(Text7, notNumeric); });
    Command2->setEnabled(false);

    connect(Command8, &QPushButton::clicked, this, [this] {
        ui::guard([this] {
            CheckDateBox(Text1);
            if (!Text1->text().isEmpty())
                showdata();
        });
    });
    // clicked is used because toggled would fire for both buttons at each change of direction. It
    // does not fire for setChecked, which is why Form_Load calls Option_Click itself.
    for (QRadioButton* option : {Option1, Option2})
        connect(option, &QRadioButton::clicked, this, [this] { ui::guard([this] { Option_Click(); }); });
    connect(Grid1, &grid::Grid::cellClicked, this,
            [this](int row, int col) { ui::guard([this, row, col] { Grid1_Click(row, col); }); });
    connect(Command7, &QToolButton::clicked, this, [this] { ui::guard([this] { Command7_Click(); }); });
    onLostFocus(Text5, [this] { ui::guard([this] { Text5_LostFocus(); }); });
    onLostFocus(Text3, [this, notNumeric] {
        if (CheckNumericBox(Text3, notNumeric))
            ui::guard([this] { Text3_LostFocus(); });
    });
    // toggled also fires when code changes the tick, so Command3_Click can set off a recalculation
    // too.
    connect(Check1, &QCheckBox::toggled, this, [this] { ui::guard([this] { NETCAL(); }); });
    connect(Command2, &QPushButton::clicked, this, &ncdexdlv::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ncdexdlv::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Report Date"), this));
    top->addWidget(Text1);
    top->addWidget(Option1);
    top->addWidget(Option2);
    top->addWidget(Check2);
    top->addWidget(Command8);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command2, Command3, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    resize(900, 640);
}

void ncdexdlv::Form_Load() {
    // The exchange is set before Option_Click, since showdata filters by it. The report date is
    // still blank at this point, so that call only sets the captions and leaves an empty list.
    EXCHANGE = QStringLiteral("NCDEX");
    Option1->setChecked(true);
    Option_Click();
}

bool ncdexdlv::delivered() const { return Option1->isChecked(); }

void ncdexdlv::showdata() {
    Grid1->setRows(1);
    // Both directions are read at once and told apart by position below: quantity is field 7 when
    // delivered and 8 when received, value is 11 or 12, and the row id comes last as 15. Adding a
    // field in the middle shifts all of these.
    QString sql = QStringLiteral(
                      "SELECT CLIENTCODE, DELVRECVNO, SYMBOL, WAREHOUSEID, SETTLETYPE, SETTNO, ISIN, "
                      "DELVQTY, RECVQTY, BALQTY, DELVPRICE, DELV_VALUE, RECV_VALUE, EXPDATE, MULTIPLIER, "
                      "%2 FROM %1 WHERE REPORTDATE = ? AND EXCHANGE = ? AND RECORDTYPE = '1'")
                      .arg(session_.table(tables::CODELIVERY), QLatin1String(db::kRowIdColumn));
    // Without the tick, records with a zero or null balance are left out, as nothing of them
    // remains to allot. With it they are listed, so that their allocations can still be reached.
    if (!Check2->isChecked())
        sql += QStringLiteral(" AND COALESCE(BALQTY, 0) <> 0");
    sql += QStringLiteral(" ORDER BY DELVRECVNO, SYMBOL");
    const bool out = delivered();
    QList<QStringList> rows;
    auto q = session_.db().query(sql, {dateOf(Text1), EXCHANGE});
    while (q.next()) {
        const double quantity = q.number(out ? 7 : 8);
        // A record belongs to a direction only if it has a quantity there: 50 delivered and 0
        // received shows under "Delivered" alone.
        if (quantity == 0)
            continue;
        rows << QStringList{q.text(0),
                            q.text(1),
                            q.text(2),
                            q.text(3),
                            q.text(4),
                            q.text(5),
                            q.text(6),
                            plain(quantity),
                            plain(q.number(9)),
                            plain(q.number(10)),
                            plain(q.number(out ? 11 : 12)),
                            q.date(13).toString(QStringLiteral("dd-MM-yyyy")),
                            plain(q.number(14)),
                            q.text(15)};
    }
    Grid1->appendRows(rows);
}

void ncdexdlv::ref() { Frame2->ref(); }

// Overwrites any rate already in the box with the proposed one; the user can still change it
// afterwards.
void ncdexdlv::brok(const QString& CCODE, const QString& exchange) {
    Text13->setText(plain(DeliveryRates(session_).proposedRate(CCODE, exchange)));
}

AllocationRequest ncdexdlv::request() const {
    AllocationRequest r;
    // The row id comes from the hidden column of the chosen row, and 0 stands for no record.
    // Command2_Click turns back before this when nothing is chosen.
    r.obligation = chosen_ > 0 ? Grid1->text(chosen_, kRowId).toLongLong() : 0;
    r.direction = delivered() ? DeliveryDirection::Delivered : DeliveryDirection::Received;
    r.client = Text5->text();
    r.deliveryDate = dateOf(Text2);
    r.quantity = typedNumber(Text3);
    r.salesTaxRate = typedNumber(Text11);
    r.salesTaxForm = Combo1->currentText();
    r.salesTaxType = Combo2->currentText();
    r.premiumPerUnit = typedNumber(Text12);
    r.brokerageRate = typedNumber(Text13);
    r.serviceTaxApplied = Check1->isChecked();
    r.ourRefNo = Text10->text();
    return r;
}

// Besides showing the charges this sets the save button, so saving opens only while a row is
// chosen. With none chosen the multiplier passed on is 0.
void ncdexdlv::NETCAL() {
    Command2->setEnabled(chosen_ > 0);
    Frame2->show(Frame2->charges(session_, chosen_ > 0 ? Grid1->number(chosen_, kMultiplier) : 0,
                                 delivered() ? DeliveryDirection::Delivered : DeliveryDirection::Received));
}

// Changing direction changes which records are listed and what their quantity means, so the list
// is filled again, or emptied when there is no date, and the fields are cleared.
void ncdexdlv::Option_Click() {
    Grid1->setText(0, kQuantity, delivered() ? QStringLiteral("DELV. QTY") : QStringLiteral("RECV. QTY"));
    Label1->setText(delivered() ? QStringLiteral("Delivered Qty") : QStringLiteral("Received Qty"));
    if (!Text1->text().isEmpty())
        showdata();
    else
        Grid1->setRows(1);
    ref();
    // The old row number would point at a different record in the new list.
    chosen_ = 0;
    Command2->setEnabled(false);
}

void ncdexdlv::Grid1_Click(int row, int col) {
    if (row < 1 || row >= Grid1->rows())
        return;
    if (col == kClient) {
        ref();
        // A record with no balance has nothing left to allot, so the fields stay cleared.
        if (Grid1->number(row, kBalance) == 0)
            return;
        Frame2->setEnabled(true);
        // This has to be set before NETCAL, which takes the multiplier from the chosen row and
        // opens the save button by it.
        chosen_ = row;
        Text2->setText(Text1->text());
        // The whole balance is proposed as the quantity; a smaller one can be typed to split the
        // record between clients.
        Text3->setText(Grid1->text(row, kBalance));
        Text7->setText(Grid1->text(row, kPrice));
        Text4->setText(Grid1->text(row, kExpiry));
        NETCAL();
        Text5->setFocus();
        return;
    }
    // Outside the client column a click does something only while editing is ticked.
    if (!Check2->isChecked())
        return;
    isin = Grid1->text(row, kIsin);
    WHOUSE = Grid1->text(row, kWarehouse);
    SYM = Grid1->text(row, kSymbol);
    DELVRECV = Grid1->text(row, kNumber).toLongLong();
    net = Grid1->number(row, kBalance);
    settno = Grid1->text(row, kSettlementNo);
    rowid = Grid1->text(row, kRowId).toLongLong();
    // An invalid date means the record has no open allocation, so there is nothing to edit and the
    // other screen is not opened.
    const QDate first = firstOpenAllocation(session_, rowid);
    if (!first.isValid()) {
        ui::dialogs().message({ui::applicationTitle(), QStringLiteral("NO DELIVERY EXIST CORRESPONDING THIS DELIVERY"),
                               ui::Icon::None, ui::Buttons::Ok},
                              this);
        return;
    }
    DELVDATE = first.toString(QStringLiteral("dd-MM-yyyy"));
    // The registry may be null, and then no screen opens. The record travels by its row id, with
    // "received" as the opposite of delivered().
    if (registry_)
        registry_->open(QStringLiteral("ncdexdlvedit"), {{QStringLiteral("obligation"), rowid},
                                                         {QStringLiteral("received"), !delivered()},
                                                         {QStringLiteral("date"), DELVDATE}});
}

void ncdexdlv::Text3_LostFocus() {
    if (chosen_ == 0)
        return;
    const double q = typedNumber(Text3);
    const double balance = Grid1->number(chosen_, kBalance);
    // With a balance of 40, a quantity of 40 is accepted while 0 and 41 are refused. Without a
    // chosen row there is no balance to compare with, hence the return above.
    const QString refusal = q <= 0        ? QStringLiteral("Qty Can't Less or equal to 0 ")
                            : q > balance ? QStringLiteral("Qty Can't Greater Then Balance Qty ")
                                          : QString();
    if (refusal.isEmpty()) {
        NETCAL();
        return;
    }
    ui::dialogs().message({ui::applicationTitle(), refusal, ui::Icon::Information, ui::Buttons::Ok}, this);
    // The balance is put back before the focus returns, so a user who simply leaves the box again
    // gets past the check.
    Text3->setText(Grid1->text(chosen_, kBalance));
    Text3->setFocus();
    SelectAllText(Text3);
}

void ncdexdlv::Text5_LostFocus() {
    const QString code = Text5->text().trimmed();
    // A blank code is let through here, so the user can leave the box without choosing a client.
    if (code.isEmpty())
        return;
    const auto name = session_.db().queryRow(
        QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ?").arg(session_.table(tables::CUPARTYMST)), {code});
    if (!name) {
        ui::dialogs().message({ui::applicationTitle(), QStringLiteral("Client code doesn't exist"),
                               ui::Icon::Information, ui::Buttons::Ok},
                              this);
        Text5->setFocus();
        return;
    }
    Text6->setText(name->text(0));
    // The rate is proposed first so that NETCAL works with the new client's rate and not the last
    // one's.
    brok(code, EXCHANGE);
    NETCAL();
}

void ncdexdlv::Command7_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // Whether a client was chosen is judged by the text the dialog leaves, not by its result.
    // Filling the boxes from code does not run Text5_LostFocus, so the rate and charges are
    // brought up to date here.
    if (!help.v_client.isEmpty())
        Text5->setText(help.v_client);
    if (!help.v_clname.isEmpty())
        Text6->setText(help.v_clname);
    brok(help.v_client, EXCHANGE);
    NETCAL();
}

void ncdexdlv::Command2_Click() {
    ui::guard([this] {
        // holdNumbers has to pass before request() turns the boxes into numbers.
        if (chosen_ == 0 || !Frame2->holdNumbers())
            return;
        const AllocationResult result = DeliveryAllocation::save(session_, request());
        if (result.outcome == Outcome::Done) {
            POSTDATE = result.postingDate;
            // The allocation changes the record's balance, so the list is read again. Rows may
            // have moved or gone, so the chosen row is dropped and a new click is needed for the
            // next allocation.
            showdata();
            ref();
            chosen_ = 0;
            Command2->setEnabled(false);
        }
        ui::dialogs().message(result.message, this);
        // The focus goes to the client box by comparing message texts, spelling included, so a
        // change to the wording of either message has to be made here as well.
        if (result.message.text == QLatin1String("Client code doesn't exist") ||
            result.message.text == QLatin1String("Cleint Code Missing"))
            Text5->setFocus();
    });
}

void ncdexdlv::Command3_Click() {
    ui::guard([this] {
        Grid1->setRows(1);
        // Unticking this runs NETCAL if it was ticked, and that can open the save button while a
        // row is still chosen. Dropping the row and shutting the button therefore come last. The
        // report date and the direction are kept.
        Check1->setChecked(false);
        Check2->setChecked(false);
        ref();
        chosen_ = 0;
        Command2->setEnabled(false);
    });
}

}  // namespace velto::commodity
