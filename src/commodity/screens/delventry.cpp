/*
 * Takes in a delivery by hand, works out its amounts as the boxes are left, and saves it through
 * delivery_. The sums build on each other through the screen: the contract sets the multiplier,
 * quantity and price give the delivery value, Bcaldl writes the brokerage, and NETCAL reads both
 * boxes back to get the net amount. Save runs CHECKDATA, sends the whole screen as one request
 * and, when that succeeds, refreshes the form for the next entry. The directions start from the
 * delivery type, and NETCAL may then change those of service tax and brokerage.
 */
#include "delventry.h"

#include "DeliveryLookups.h"
#include "commodity/delivery/DeliveryRates.h"
#include "commodity/delivery/HandEntryDeletion.h"
#include "common/ContractLookup.h"
#include "common/Lookups.h"
#include "common/WorkingDays.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/NumberBoxes.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"
#include "common/screens/conthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

// These are both the items of the direction boxes and the texts used to select them;
// setCurrentText with any other text would leave the selection as it was.
const QString kDr = QStringLiteral("Dr");
const QString kCr = QStringLiteral("Cr");
const QString kDateForm = QStringLiteral("dd-MM-yyyy");

// Empty or unreadable text gives an invalid QDate, so callers that need a real day test isValid
// first.
QDate dateOf(const QLineEdit* box) { return files::readDate(box->text(), files::DateForm::DdMmYyyy).valueOr({}); }
// Fixed at two decimals, so 12.5 shows as "12.50". The delivery value and brokerage are read back
// from their boxes, which means the net amount is worked out from these rounded figures.
QString money(double value) { return QString::number(value, 'f', 2); }

QComboBox* directionBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems({kDr, kCr});
    return box;
}

// A box the window fills itself, greyed.
QLineEdit* shownBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setEnabled(false);
    return box;
}

// Only the given characters go into the box (and Backspace, which is no character).
void onlyCharacters(QLineEdit* box, const QString& allowed) {
    // textEdited reports the user's changes only, so the setText below does not set this off again
    // and texts set by the program are not filtered. Pasting "12a5" into the quantity leaves
    // "125".
    QObject::connect(box, &QLineEdit::textEdited, box, [box, allowed](const QString& text) {
        QString kept;
        for (QChar c : text)
            if (allowed.contains(c))
                kept += c;
        // setText moves the cursor to the end, so it is called only when a character was dropped.
        if (kept != text)
            box->setText(kept);
    });
}

// The text reformatted "0.00" when it is a number.
void asMoney(QLineEdit* box) {
    bool ok = false;
    const double value = box->text().trimmed().toDouble(&ok);
    // Empty text and text that is no number stay as typed.
    if (ok)
        box->setText(money(value));
}

}  // namespace

delventry::delventry(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry), delivery_(session) {
    // build comes first, because the other two use the widgets it creates.
    build();
    layOut();
    connectFields();
    // The delete window belongs to the NCDEX desk: greyed while it is not there.
    Command8->setEnabled(registry_ && registry_->hasWindow(QStringLiteral("delvedit")));
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        // Brings the form to the same starting state as after a save: received from client, boxes
        // cleared, today's date.
        Command3_Click();
    });
}

void delventry::build() {
    setObjectName(QStringLiteral("delventry"));
    setWindowTitle(QStringLiteral(" Delivery Entry/Edit"));
    Frame1 = new QGroupBox(QStringLiteral("Delivery Type"), this);
    Option1 = new QRadioButton(QStringLiteral("Recived From Client"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Delivered To Client"), Frame1);
    Command8 = ui::button(QStringLiteral("&Delivery Delete"), this);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("NCDEX"), QStringLiteral("MCX")});
    Check2 = new QCheckBox(QStringLiteral("Client To Client"), this);
    Text3 = ui::textBox(this, 6);
    Text3->setEnabled(false);
    Command10 = new QToolButton(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    billno = ui::textBox(this, 20);
    Text4 = ui::textBox(this, 50);
    Command6 = new QToolButton(this);
    orgclientid = ui::textBox(this, 15);
    Text5 = ui::textBox(this, 6);
    Command7 = new QToolButton(this);
    Text6 = shownBox(this);
    qty = ui::textBox(this);
    servicetax = shownBox(this);
    STAXFLAG = directionBox(this);
    STAXFLAG->setEnabled(false);
    Check1 = new QCheckBox(QStringLiteral("Service Tax Applied"), this);
    delv_price = ui::textBox(this);
    STAx = ui::textBox(this);
    SALETaXFLAG = directionBox(this);
    staxformno = new QComboBox(this);
    staxformno->addItems({QStringLiteral(" "), QStringLiteral("CST"), QStringLiteral("LST")});
    brok = shownBox(this);
    BROKFLAG = directionBox(this);
    BROKFLAG->setEnabled(false);
    premdesc = ui::textBox(this);
    PREMDESCFLAG = directionBox(this);
    delv_value = shownBox(this);
    netamt = shownBox(this);
    NETAMTFLAG = directionBox(this);
    NETAMTFLAG->setEnabled(false);
    Command2 = ui::button(QStringLiteral("&Save"), this);
    Command3 = ui::button(QStringLiteral("&Refresh"), this);
    Command5 = ui::button(QStringLiteral("&Exit"), this);
    Command4 = ui::button(QStringLiteral("&Delete"), this);
    Command4->hide();
    for (QToolButton* b : {Command10, Command6, Command7})
        b->setText(QStringLiteral("..."));
}

void delventry::layOut() {
    auto* type = new QHBoxLayout(Frame1);
    type->addWidget(Option1);
    type->addWidget(Option2);
    auto* form = new QGridLayout;
    const auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    // Puts the widgets into the row from the left, one column each, so the order of each list
    // below is the order on screen.
    const auto row = [&](int r, std::initializer_list<QWidget*> widgets) {
        int col = 0;
        for (QWidget* w : widgets)
            form->addWidget(w, r, col++);
    };
    row(0, {label("Exchange"), Combo1, Check2, Text3, Command10});
    row(1, {label("Delivery Date"), Text1, label("Expiry Date"), Text2, label("Bill No."), billno});
    row(2, {label("Contract"), Text4, Command6, label("Original Client ID"), orgclientid});
    row(3, {label("Client Code"), Text5, Command7, Text6});
    row(4, {label("Qty"), qty, label("Service Tax"), servicetax, STAXFLAG, Check1});
    row(5, {label("Delv. Price"), delv_price, label("Sales Tax"), STAx, SALETaXFLAG, label("Sales Tax"), staxformno});
    row(6, {label("Brok."), brok, BROKFLAG, label("Premium/Discount"), premdesc, PREMDESCFLAG});
    row(7, {label("Delv. Value"), delv_value, label("Net Pay/Recvd."), netamt, NETAMTFLAG});
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addWidget(Command8);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    layout->addLayout(ui::inRow({Command2, Command3, Command5, Command4}));
    // Each pair continues the one before it, giving the keyboard path from delivery date through
    // expiry, contract, client, quantity and price to the service tax box and Save.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text4);
    setTabOrder(Text4, Text5);
    setTabOrder(Text5, qty);
    setTabOrder(qty, delv_price);
    setTabOrder(delv_price, Check1);
    setTabOrder(Check1, Command2);
}

void delventry::connectFields() {
    const QString digits = QStringLiteral("0123456789");
    onlyCharacters(Text1, digits + QLatin1Char('-'));
    onlyCharacters(qty, digits + QLatin1Char('-'));
    // No minus sign is accepted here: for the premium and the sales tax the direction comes from
    // the Dr/Cr box beside them.
    for (QLineEdit* box : {delv_price, premdesc, STAx})
        onlyCharacters(box, digits + QLatin1Char('.'));
    for (QLineEdit* box : {Text4, orgclientid, Text5, Text3})
        UpperCaseBox(box);
    for (QWidget* box : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(orgclientid), static_cast<QWidget*>(Text5),
                         static_cast<QWidget*>(Text3), static_cast<QWidget*>(qty), static_cast<QWidget*>(delv_price),
                         static_cast<QWidget*>(premdesc), static_cast<QWidget*>(STAx)})
        EnterMovesOn(box);
    for (QLineEdit* box : {Text1, billno, Text4, orgclientid, Text5, qty, delv_price, premdesc, STAx})
        onGotFocus(box, [box] { SelectAllText(box); });
    // Entering the expiry box replaces its content with the delivery date; selecting it lets a
    // different date be typed straight over.
    onGotFocus(Text2, [this] {
        Text2->setText(Text1->text());
        SelectAllText(Text2);
    });

    onLostFocus(Text1, [this] {
        CheckDateBox(Text1);
        // An empty date goes on to proposeBillNo, which then writes "1"; text that is still no
        // date leaves the bill number alone.
        if (Text1->text().isEmpty() || dateOf(Text1).isValid())
            ui::guard([this] { proposeBillNo(); });
    });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    onLostFocus(Text4, [this] { ui::guard([this] { readContract(); }); });
    onLostFocus(Text5, [this] { ui::guard([this] { leftClient(); }); });
    onLostFocus(Text3, [this] { ui::guard([this] { leftOtherClient(); }); });
    onLostFocus(qty, [this] {
        // An emptied quantity passes the check too, so the amounts are worked out again without
        // it; a refused one leaves them as they stand.
        if (checkNumber(qty, 99999))
            ui::guard([this] { amountsChanged(); });
    });
    onLostFocus(delv_price, [this] {
        if (!checkNumber(delv_price, 999999))
            return;
        // Reformatted before the sums, so they use the price as shown: 12.346 counts as 12.35.
        asMoney(delv_price);
        ui::guard([this] { amountsChanged(); });
    });
    for (QLineEdit* box : {premdesc, STAx})
        onLostFocus(box, [this, box] {
            // A limit of 0 turns the range check off. Neither amount is part of what Bcaldl looks
            // at, so only the net has to be worked out again.
            if (!checkNumber(box, 0))
                return;
            asMoney(box);
            ui::guard([this] { NETCAL(); });
        });
    // The name goes as soon as the code is emptied; for a changed code, leftClient fetches the new
    // name when the box is left.
    connect(Text5, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            Text6->clear();
    });
    connect(Combo1, &QComboBox::activated, this, [this] {
        ui::guard([this] {
            // Brokerage before net, because NETCAL reads the brokerage box.
            Bcaldl(Text5->text(), Text1->text(), Combo1->currentText());
            NETCAL();
        });
    });
    // clicked comes only from the user, so the setChecked in Command3_Click starts no calculation.
    connect(Check1, &QCheckBox::clicked, this, [this] { ui::guard([this] { NETCAL(); }); });
    // toggled also follows setChecked, so a refresh that unticks the box disables the other
    // client's code as well.
    connect(Check2, &QCheckBox::toggled, Text3, &QLineEdit::setEnabled);
    // activated reports the user's choice only; presetDirections can set these boxes without a
    // calculation for each.
    for (QComboBox* flag : {PREMDESCFLAG, SALETaXFLAG})
        connect(flag, &QComboBox::activated, this, [this] { ui::guard([this] { NETCAL(); }); });
    connect(staxformno, &QComboBox::activated, this, [this] {
        // The entry for no form is a single blank, hence the trim; choosing CST or LST leads on to
        // the amount.
        if (!staxformno->currentText().trimmed().isEmpty())
            STAx->setFocus();
    });
    // Option1 changes state whichever of the two buttons is picked, so one connection covers both
    // directions.
    connect(Option1, &QRadioButton::toggled, this, [this] { presetDirections(); });
    connect(Command6, &QToolButton::clicked, this, &delventry::Command6_Click);
    connect(Command7, &QToolButton::clicked, this, &delventry::Command7_Click);
    connect(Command10, &QToolButton::clicked, this, &delventry::Command10_Click);
    connect(Command8, &QPushButton::clicked, this, &delventry::Command8_Click);
    connect(Command2, &QPushButton::clicked, this, &delventry::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &delventry::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &delventry::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &delventry::reject);
}

// Starting values for the delivery type: sales tax, net and premium are Cr when received from the
// client and Dr when delivered, while service tax and brokerage start as Dr either way. The user
// can change the sales tax and premium directions afterwards.
void delventry::presetDirections() {
    const bool received = Option1->isChecked();
    STAXFLAG->setCurrentText(kDr);
    SALETaXFLAG->setCurrentText(received ? kCr : kDr);
    BROKFLAG->setCurrentText(kDr);
    NETAMTFLAG->setCurrentText(received ? kCr : kDr);
    PREMDESCFLAG->setCurrentText(received ? kCr : kDr);
}

void delventry::warn(const QString& text, QWidget* focus) {
    ui::messageBox(QStringLiteral("Validate"), text, ui::Icon::Warning, ui::Buttons::Ok, this);
    if (focus)
        focus->setFocus();
}

// True when the calculation may go on, which includes an empty box. `limit` is the highest value
// accepted, and 0 means no limit: with 99999, "100000" is refused with a warning and the focus
// goes back to the box.
bool delventry::checkNumber(QLineEdit* box, double limit) {
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    text.toDouble(&ok);
    if (!ok)
        warn(QStringLiteral("Not a Numeric Value"), box);
    // The range is checked after a refused number too, as the desk is used to.
    if (limit > 0 && typedNumber(box) > limit) {
        warn(QStringLiteral("Not a Valid Value"), box);
        return false;
    }
    return ok;
}

// Reads the screen as it stands, without checking it. NETCAL uses it on half-filled forms too, so
// dates may be invalid and texts empty; only the save has CHECKDATA run first.
ManualDeliveryRequest delventry::request() const {
    ManualDeliveryRequest r;
    r.type = Option2->isChecked() ? DeliveryType::Delivered : DeliveryType::Received;
    r.exchange = Combo1->currentText();
    r.deliveryDate = dateOf(Text1);
    r.expiryDate = dateOf(Text2);
    r.billNo = billno->text();
    r.contract = Text4->text();
    r.originalClient = orgclientid->text();
    r.client = Text5->text();
    r.clientName = Text6->text();
    r.clientToClient = Check2->isChecked();
    r.otherClient = Text3->text();
    r.quantity = typedNumber(qty);
    // The raw text goes along because it can tell an empty box from a typed 0.
    r.quantityText = qty->text();
    r.price = typedNumber(delv_price);
    r.premium = typedNumber(premdesc);
    r.premiumFlag = PREMDESCFLAG->currentText();
    r.salesTax = typedNumber(STAx);
    r.salesTaxFlag = SALETaXFLAG->currentText();
    r.salesTaxForm = staxformno->currentText();
    r.serviceTaxApplied = Check1->isChecked();
    r.serviceTaxFlag = STAXFLAG->currentText();
    r.brokerageFlag = BROKFLAG->currentText();
    return r;
}

// Called when the contract box is left and after the contract help. The multiplier kept here goes
// into the delivery value, so it has to be known before quantity and price are worked out, as the
// tab order provides.
void delventry::readContract() {
    if (const auto contract = delivery_.contract(Combo1->currentText(), Text4->text())) {
        v_symbol = contract->symbol;
        v_insttype = contract->instrumentType;
        v_comultiplier = contract->multiplier;
    }
}

void delventry::proposeBillNo() {
    const QDate date = dateOf(Text1);
    billno->setText(date.isValid() ? delivery_.proposedBillNo(Combo1->currentText(), date) : QStringLiteral("1"));
}

void delventry::leftClient() {
    if (Text5->text().isEmpty())
        return;
    const QString client = Text5->text().trimmed();
    // An unknown code goes back to its box before the name or the brokerage is touched.
    if (!PartyExists(session_, client)) {
        warn(QStringLiteral("Client Code Doesn't Exist"), Text5);
        return;
    }
    Text6->setText(GetPartyName(session_, client));
    Bcaldl(Text5->text(), Text1->text(), Combo1->currentText());
}

void delventry::leftOtherClient() {
    if (Text3->text().trimmed().isEmpty())
        return;
    if (!PartyExists(session_, Text3->text().trimmed()))
        warn(QStringLiteral("Client Code Doesn't Exist"), Text3);
}

// The order matters: NETCAL reads the delivery value and the brokerage from their boxes, so both
// have to be written before it runs.
void delventry::amountsChanged() {
    delv_value->setText(money(deliveryValue(typedNumber(qty), typedNumber(delv_price), v_comultiplier)));
    Bcaldl(Text5->text(), Text1->text(), Combo1->currentText());
    NETCAL();
}

// Writes the brokerage box from the client, date and exchange given, with contract, quantity and
// price taken from the screen. The net amount is not touched, so a caller that changes the amounts
// follows it with NETCAL.
void delventry::Bcaldl(const QString& client, const QString& ondate, const QString& EXCHANGE) {
    DeliveryRateRequest r{client.trimmed(),
                          EXCHANGE,
                          Text4->text().trimmed(),
                          files::readDate(ondate, files::DateForm::DdMmYyyy).valueOr({}),
                          {},
                          {}};
    // Quantity and price are set only when something was typed; otherwise they keep the {} they
    // were created with above.
    if (!qty->text().isEmpty())
        r.quantity = typedNumber(qty);
    if (!delv_price->text().isEmpty())
        r.price = typedNumber(delv_price);
    brok->setText(money(DeliveryRates(session_).Bcaldl(r)));
}

void delventry::brokcal(const QString& CCODE, const QString& EXCHANGE) {
    const SimpleBrokerage b = DeliveryRates(session_).brokcal(CCODE, CCODE, EXCHANGE, typedNumber(delv_price),
                                                              typedNumber(qty), v_comultiplier);
    // Flag and amount are optional separately: whichever is absent leaves its box unchanged.
    if (b.brokerageFlag)
        BROKFLAG->setCurrentText(*b.brokerageFlag);
    if (b.brokerage)
        brok->setText(money(*b.brokerage));
}

double delventry::staxcal(const QDate& TradeDate, const QString& client, const QString& EXCHANGE,
                          const QString&) const {
    // Based on the brokerage shown in its box, which therefore has to be up to date; the last
    // parameter is ignored.
    return delivery_.serviceTax(TradeDate, client, EXCHANGE, typedNumber(brok));
}

QDate delventry::NextDate(const QDate& TradeDate, const QString& EXCHANGE, int count) const {
    // The qualifier is needed: a plain NextDate would find this member, which does not take a
    // session.
    return velto::NextDate(session_, TradeDate, EXCHANGE, count);
}

// Works out the net from the screen and the two calculated boxes, then shows the service tax, the
// net and the directions that came back for service tax and brokerage.
void delventry::NETCAL() {
    const NetAmounts n = delivery_.net(request(), typedNumber(delv_value), typedNumber(brok));
    // Without a value the box is emptied and does not show "0.00".
    if (n.serviceTaxBox)
        servicetax->setText(money(*n.serviceTaxBox));
    else
        servicetax->clear();
    STAXFLAG->setCurrentText(n.serviceTaxFlag);
    BROKFLAG->setCurrentText(n.brokerageFlag);
    netamt->setText(money(n.net));
}

bool delventry::showdata() {
    const QDate date = dateOf(Text1);
    // Tests whether a control number was found, not what it is, and does no lookup when the date
    // is invalid.
    const bool saved = date.isValid() && delivery_.savedControlNo(Combo1->currentText(), date, billno->text());
    Command4->setEnabled(saved);
    return saved;
}

bool delventry::CHECKDATA() {
    const QDate delivered = dateOf(Text1), expiry = dateOf(Text2);
    // Compared only when both dates can be read. An expiry on the delivery day itself passes, one
    // a day earlier is refused.
    if (delivered.isValid() && expiry.isValid() && expiry < delivered) {
        warn(QStringLiteral("Delivery date must be lower then or equal to Expiry Date"));
        return false;
    }
    // All conditions are evaluated while the table is built, but only the first that fails is
    // reported, so the order of the entries decides which message the user sees.
    const struct {
        bool fails;
        const char* text;
        QWidget* focus;
    } checks[] = {
        {Check2->isChecked() && Text3->text().isEmpty(), "Please Specify Client code", Text3},
        {billno->text().isEmpty(), "Bill No.  Missing!", nullptr},
        {Text5->text().isEmpty(), "Please Specify Client code", nullptr},
        {Text4->text().isEmpty(), "Please Specify Contract Name", nullptr},
        {qty->text().isEmpty(), "Qty can not blank", nullptr},
        {delv_price->text().isEmpty(), "Delivery Price is Missing!", nullptr},
        {staxformno->currentText().isEmpty(), "Sales Tax Form Type is Missing!", nullptr},
    };
    for (const auto& check : checks)
        if (check.fails) {
            warn(QLatin1String(check.text), check.focus);
            return false;
        }
    // By now quantity and price are known to hold text, while premium and sales tax may still be
    // empty.
    return holdNumbers({{qty, QStringLiteral("Qty")},
                        {delv_price, QStringLiteral("Delv. Price")},
                        {premdesc, QStringLiteral("Premium/Discount")},
                        {STAx, QStringLiteral("Sales Tax")}},
                       this);
}

void delventry::Command2_Click() {
    // A missing date ends the save without a message, before CHECKDATA runs.
    if (Text1->text().isEmpty() || Text2->text().isEmpty())
        return;
    if (!CHECKDATA())
        return;
    ui::guard([this] {
        const ManualDeliveryResult r = delivery_.save(request());
        if (!r.message.text.isEmpty())
            ui::messageBox(r.message.title, r.message.text, r.message.icon, r.message.buttons, this);
        // Any other outcome leaves the entry on screen to be corrected and saved again.
        if (r.outcome != Outcome::Done)
            return;
        // Control numbers and contract details go into members, which the refresh below leaves
        // alone while it clears the boxes.
        v_ctrlno = r.controlNo;
        v_ctrlno2 = r.contraControlNo;
        if (r.figures.contract) {
            v_symbol = r.figures.contract->symbol;
            v_insttype = r.figures.contract->instrumentType;
            v_comultiplier = r.figures.contract->multiplier;
        }
        Command3_Click();
    });
}

void delventry::Command3_Click() {
    Option1->setChecked(true);
    // Called directly because setChecked sends no toggled signal when Option1 is already selected,
    // and the directions would then keep the last entry's values.
    presetDirections();
    ClearTextBoxes(this);
    Check1->setChecked(false);
    Check2->setChecked(false);
    staxformno->setCurrentIndex(0);
    // Set after ClearTextBoxes, which would otherwise take the date away again.
    Text1->setText(QDate::currentDate().toString(kDateForm));
}

void delventry::Command4_Click() {
    ui::guard([this] {
        const QDate date = dateOf(Text1);
        // Looks the entry up again by exchange, date and bill number, the same three that showdata
        // uses, so the number fits what the boxes hold at the click.
        const std::optional<double> controlNo =
            date.isValid() ? delivery_.savedControlNo(Combo1->currentText(), date, billno->text()) : std::nullopt;
        if (!controlNo)
            return;
        if (ui::messageBox(QStringLiteral("Message"), QStringLiteral("Are You sure to delete current record"),
                           ui::Icon::None, ui::Buttons::YesNo, this) != ui::Answer::Yes)
            return;
        const RunResult r = HandEntryDeletion::remove(session_, Combo1->currentText(), date, {*controlNo});
        // Only a failure is reported; a deletion that succeeds shows nothing.
        if (r.failed())
            ui::messageBox(r.message.title, r.message.text, r.message.icon, r.message.buttons, this);
    });
}

void delventry::Command6_Click() {
    // The contract help is opened for the expiry date, so that has to be filled in first.
    if (Text2->text().isEmpty()) {
        ui::messageBox(ui::applicationTitle(), QStringLiteral("Expiry Date Missing"), ui::Icon::Information,
                       ui::Buttons::Ok, this);
        return;
    }
    conthelp help(session_, this);
    help.v_book = ContractBook::Commodity;
    help.v_exch = Combo1->currentText();
    help.v_expdate = dateOf(Text2);
    help.v_expdate1 = Text2->text();
    if (ui::runModal(help) == QDialog::Accepted && !help.v_cont.isEmpty())
        Text4->setText(help.v_cont);
    // Text put in by the program does not raise the lost-focus handler, so the contract is read
    // here; after a cancelled help this simply reads the one already in the box.
    ui::guard([this] { readContract(); });
}

void delventry::Command7_Click() {
    if (!lookUpClient(session_, this, Text5, Text6))
        return;
    // The code was filled in without its box being left, so leftClient has not run and the
    // brokerage is refreshed here. A lookup that returns false has already ended the method.
    ui::guard([this] { Bcaldl(Text5->text(), Text1->text(), Combo1->currentText()); });
}

void delventry::Command10_Click() {
    clienthelp help(session_, this);
    // A cancelled help or an empty pick keeps the code that was there.
    if (ui::runModal(help) == QDialog::Accepted && !help.v_client.isEmpty())
        Text3->setText(help.v_client);
}

void delventry::Command8_Click() {
    v_exchange = Combo1->currentText();
    // Without a registry the click only stores the exchange; the constructor greys the button in
    // that case too.
    if (registry_)
        registry_->open(QStringLiteral("delvedit"), {{QStringLiteral("exchange"), v_exchange}});
}

}  // namespace velto::commodity
