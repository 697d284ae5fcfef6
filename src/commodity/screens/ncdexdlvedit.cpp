/*
 * Lists the saved allocations of one obligation and lets one of them be rewritten or deleted.
 * showdata() fills the grid; a click on a client code loads that allocation from the database into
 * Frame2 and keeps its grid row in chosen_. NETCAL() then works out the charges as boxes are left
 * and enables Update. Update and Delete go through DeliveryAllocation, show its message and, on
 * success, read the grid again and reset the fields. The handlers share chosen_: while it is 0,
 * NETCAL(), Update and Delete do nothing.
 */
#include "ncdexdlvedit.h"

#include "AllocationFields.h"
#include "commodity/delivery/AllocationRows.h"
#include "commodity/delivery/DeliveryAllocation.h"
#include "commodity/delivery/ObligationAllocations.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/NumberBoxes.h"
#include "common/screens/ScreenKit.h"
#include "platform/db/Dialect.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

// Counted from 1 because column 0 is the margin without a heading. showdata() builds its rows in
// this order, so a new column has to be added in both places. kControlNo (7), kRowId (8) and
// kMultiplier (9) carry data for the code, not for the user.
enum Column { kClient = 1, kNumber, kSymbol, kWarehouse, kIsin, kQuantity, kControlNo, kRowId, kMultiplier, kColumns };

// Fifteen significant digits hide binary rounding and trailing zeros: 0.1 + 0.2 gives "0.3" and
// 12.50 gives "12.5". A whole control number of up to 15 digits also survives being kept as grid
// text.
QString plain(double value) { return QString::number(value, 'g', 15); }

}  // namespace

ncdexdlvedit::ncdexdlvedit(Session& session, qint64 obligation, bool received, const QDate& date, QWidget* parent)
    : QDialog(parent), session_(session), obligation_(obligation) {
    setObjectName(QStringLiteral("ncdexdlvedit"));
    setWindowTitle(QStringLiteral("NCDEX Delivery Edit"));
    Text1 = new QLineEdit(date.toString(QStringLiteral("dd-MM-yyyy")), this);
    Text1->setMaxLength(10);
    Option1 = new QRadioButton(QStringLiteral("Delivered(Credit)"), this);
    Option2 = new QRadioButton(QStringLiteral("Received(Debit)"), this);
    (received ? Option2 : Option1)->setChecked(true);
    // The caller fixes the direction, so neither button can be changed here; showdata() and
    // NETCAL() read it back from Option2.
    Option1->setEnabled(false);
    Option2->setEnabled(false);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(kColumns + 1);
    Grid1->setRows(1);
    const QStringList headings{QString(),
                               QStringLiteral("Client Code"),
                               QStringLiteral("DELV/RECV NO"),
                               QStringLiteral("SYMBOL"),
                               QStringLiteral("WAREHOUSE ID"),
                               QStringLiteral("ISIN CODE"),
                               received ? QStringLiteral("RECV. QTY") : QStringLiteral("DELV. QTY")};
    const int widths[] = {30, 100, 100, 100, 100, 100, 60};
    for (int col = 0; col <= kColumns; ++col) {
        if (col > 0 && col < headings.size())
            Grid1->setText(0, col, headings[col]);
        // Columns 0 to 6 take their width from the list and 7 to 10 get 0, which keeps the control
        // number, row id and multiplier out of sight but still readable through the grid.
        Grid1->setColWidth(col, col < int(std::size(widths)) ? widths[col] : 0);
    }
    Grid1->setRowHeight(0, 30);
    Frame2 = new AllocationFields(this);
    Frame2->setEnabled(false);
    Frame2->Text10->setEnabled(false);
    Frame2->Label1->setText(received ? QStringLiteral("Received Qty") : QStringLiteral("Delivered Qty"));
    Command2 = ui::button(QStringLiteral("&Update"), this);
    Command2->setEnabled(false);
    Command4 = ui::button(QStringLiteral("&Delete"), this);
    Command5 = ui::button(QStringLiteral("E&xit"), this);

    connect(Grid1, &grid::Grid::cellClicked, this,
            [this](int row, int col) { ui::guard([this, row, col] { Grid1_Click(row, col); }); });
    onLostFocus(Frame2->Text5, [this] { ui::guard([this] { Text5_LostFocus(); }); });
    // The quantity, price and rate boxes take numbers only, each refused in
    // the words this desk has always used for it.
    const QString twoBlanks = QStringLiteral("Not A Numeric  Value"), oneBlank = QStringLiteral("Not A Numeric Value");
    const std::pair<QLineEdit*, QString> numbers[] = {{Frame2->Text3, twoBlanks},
                                                      {Frame2->Text11, oneBlank},
                                                      {Frame2->Text12, twoBlanks},
                                                      {Frame2->Text13, oneBlank}};
    // Box and wording are copied into each handler because this array is gone once the constructor
    // returns. The charges are worked out again only after CheckNumericBox accepts the entry.
    for (const auto& [box, refusal] : numbers)
        onLostFocus(box, [this, box = box, refusal = refusal] {
            if (CheckNumericBox(box, refusal))
                ui::guard([this] { NETCAL(); });
        });
    onLostFocus(Frame2->Text7, [this, twoBlanks] { CheckNumericBox(Frame2->Text7, twoBlanks); });
    // The signal also fires when code changes the tick, so Grid1_Click can set off NETCAL() while
    // a row is half loaded; the calculation at the end of the load replaces those figures.
    connect(Frame2->Check1, &QCheckBox::toggled, this, [this] { ui::guard([this] { NETCAL(); }); });
    connect(Command2, &QPushButton::clicked, this, &ncdexdlvedit::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &ncdexdlvedit::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &QDialog::close);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Report Date"), this));
    top->addWidget(Text1);
    top->addWidget(Option1);
    top->addWidget(Option2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command2, Command4, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    resize(860, 600);
    // Comes last because showdata() reads the date box and Option2 and fills the grid, all of
    // which must exist by then.
    ui::guard([this] { showdata(); });
}

void ncdexdlvedit::showdata() {
    // Cutting back to the heading row first means that an obligation which is not found leaves an
    // empty list, not the rows of the previous reading.
    Grid1->setRows(1);
    const std::optional<Obligation> o = obligationOf(session_, obligation_);
    if (!o)
        return;
    QList<QStringList> rows;
    const QList<OpenAllocation> open = openAllocations(
        session_, o->rowId, Option2->isChecked() ? DeliveryDirection::Received : DeliveryDirection::Delivered,
        files::readDate(Text1->text(), files::DateForm::DdMmYyyy).valueOr({}));
    // The values follow Column from kClient onwards; Grid1_Click, NETCAL(), edit() and Delete pick
    // theirs by those column numbers.
    for (const OpenAllocation& a : open)
        rows << QStringList{a.client,
                            a.delvRecvNo,
                            a.symbol,
                            a.warehouse,
                            a.isin,
                            plain(a.quantity),
                            plain(a.controlNo),
                            QString::number(a.rowId),
                            plain(a.multiplier)};
    Grid1->appendRows(rows);
}

void ncdexdlvedit::ref() { Frame2->ref(); }

void ncdexdlvedit::NETCAL() {
    // The multiplier comes from the chosen row, so without one there is nothing to calculate with.
    // Getting past this test is also what makes Update available.
    if (chosen_ == 0)
        return;
    Command2->setEnabled(true);
    Frame2->show(Frame2->charges(session_, Grid1->number(chosen_, kMultiplier),
                                 Option2->isChecked() ? DeliveryDirection::Received : DeliveryDirection::Delivered));
}

void ncdexdlvedit::Grid1_Click(int row, int col) {
    // Row 0 is the heading, and clicks outside the client code column choose nothing: (2, 1) loads
    // the second allocation, (2, 3) is ignored.
    if (row < 1 || row >= Grid1->rows() || col != kClient)
        return;
    ref();
    Frame2->setEnabled(true);
    chosen_ = row;
    // The fields are filled by position in this SELECT, 0 for CLIENTCODE up to 10 for STAX, so a
    // column added in the middle shifts the ones after it. Adding DELVQTY and RECVQTY avoids
    // choosing by direction: 0 + 25 loads 25.
    const auto a = session_.db().queryRow(
        QStringLiteral("SELECT CLIENTCODE, REPORTDATE, EXPDATE, DELVPRICE, DELVQTY + RECVQTY, STAXFORMNO, ST_TYPE, "
                       "SALETAXPER, PREMDISC_PRICE, COMMISSIONPER, STAX FROM %1 WHERE RECORDTYPE = '2' AND "
                       "CONTROLNO = ?")
            .arg(session_.table(tables::CODELIVERY)),
        {Grid1->number(row, kControlNo)});
    if (!a)
        return;
    Frame2->Text5->setText(a->text(0));
    Frame2->Text2->setText(a->date(1).toString(QStringLiteral("dd-MM-yyyy")));
    Frame2->Text4->setText(a->date(2).toString(QStringLiteral("dd-MM-yyyy")));
    Frame2->Text7->setText(plain(a->number(3)));
    Frame2->Text3->setText(plain(a->number(4)));
    // An empty stored form or type is shown as a single space, here and in the next box.
    Frame2->Combo1->setCurrentText(a->text(5).isEmpty() ? QStringLiteral(" ") : a->text(5));
    Frame2->Combo2->setCurrentText(a->text(6).isEmpty() ? QStringLiteral(" ") : a->text(6));
    Frame2->Text11->setText(plain(a->number(7)));
    Frame2->Text12->setText(plain(a->number(8)));
    Frame2->Text13->setText(plain(a->number(9)));
    Frame2->Check1->setChecked(a->number(10) != 0);
    // Setting text by code causes no loss of focus, so the handler is called directly to look up
    // the client name and work out the charges for the loaded row.
    Text5_LostFocus();
}

void ncdexdlvedit::Text5_LostFocus() {
    const QString code = Frame2->Text5->text().trimmed();
    if (code.isEmpty())
        return;
    const auto name = session_.db().queryRow(
        QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ?").arg(session_.table(tables::CUPARTYMST)), {code});
    // An unknown code ends here, before the name is written and before NETCAL() is reached.
    if (!name) {
        ui::dialogs().message(
            {ui::applicationTitle(), QStringLiteral("Client Code Doesn't Exist"), ui::Icon::None, ui::Buttons::Ok},
            this);
        return;
    }
    Frame2->Text6->setText(name->text(0));
    NETCAL();
}

// Gathers what was typed, not the charges on show, along with the control number that identifies
// the saved allocation. With no row chosen that number is 0, but Update returns before asking for
// it.
AllocationEdit ncdexdlvedit::edit() const {
    AllocationEdit e;
    e.controlNo = chosen_ > 0 ? Grid1->number(chosen_, kControlNo) : 0;
    e.obligation = obligation_;
    e.client = Frame2->Text5->text();
    e.quantity = typedNumber(Frame2->Text3);
    e.salesTaxRate = typedNumber(Frame2->Text11);
    e.salesTaxForm = Frame2->Combo1->currentText();
    e.salesTaxType = Frame2->Combo2->currentText();
    e.premiumPerUnit = typedNumber(Frame2->Text12);
    e.brokerageRate = typedNumber(Frame2->Text13);
    e.serviceTaxApplied = Frame2->Check1->isChecked();
    return e;
}

void ncdexdlvedit::Command2_Click() {
    ui::guard([this] {
        if (chosen_ == 0 || !Frame2->holdNumbers())
            return;
        const AllocationResult r = DeliveryAllocation::update(session_, edit());
        ui::dialogs().message(r.message, this);
        // On any other outcome the grid and the fields stay as they are, so the entry can be
        // corrected and tried again.
        if (r.outcome == Outcome::Done) {
            showdata();
            ref();
        }
    });
}

void ncdexdlvedit::Command4_Click() {
    ui::guard([this] {
        // Delete is enabled from the start, unlike Update, so this test is what stops it when no
        // row has been chosen.
        if (chosen_ == 0)
            return;
        if (ui::dialogs().message({QStringLiteral("Message"), QStringLiteral("Do You Want to Delete"),
                                   ui::Icon::Question, ui::Buttons::YesNo},
                                  this) != ui::Answer::Yes)
            return;
        const AllocationResult r =
            DeliveryAllocation::remove(session_, Grid1->number(chosen_, kControlNo), obligation_);
        ui::dialogs().message(r.message, this);
        if (r.outcome == Outcome::Done) {
            showdata();
            ref();
            // The row number no longer stands for the deleted allocation: with three rows and the
            // second removed, row 2 would now be the former third. Update is disabled after ref(),
            // since a tick changed there would run NETCAL() and enable it again.
            chosen_ = 0;
            Command2->setEnabled(false);
        }
    });
}

}  // namespace velto::commodity
