/*
 * Edits the brokerage slabs kept per owner, exchange, slab type, date range, instrument and
 * symbol. shownKey() builds that key from the boxes, and loading, saving and deleting all use it,
 * so what is on screen decides which slab is touched. Choosing an owner or a slab type calls
 * refillRanges(), which lists the date ranges and then loads the selected one through
 * Combo5_Click. Saving passes Validate() first; saving and deleting both end in backToIdle(),
 * which empties the form and refreshes the list of duplicates.
 */
#include "brokslab.h"

#include "BrokHelp.h"
#include "Cal_trdmst.h"
#include "SlabBoxes.h"
#include "Slab_BrokCopy.h"
#include "brokerage/RangeText.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::brokerage {

namespace {

// The two lists run in parallel: slabType() uses the index chosen from the first to read the
// second, so index 2, "Same Day", gives "SD". An entry added or moved in one must be added or
// moved in the other.
const QStringList kSlabTypes{QStringLiteral("Normal"), QStringLiteral("Delivery"), QStringLiteral("Same Day")};
const QStringList kSlabTypeCodes{QStringLiteral("NN"), QStringLiteral("DL"), QStringLiteral("SD")};

}  // namespace

brokslab::brokslab(Session& session, ScreenRegistry* windows, QWidget* parent)
    : QDialog(parent), session_(session), windows_(windows) {
    setObjectName(QStringLiteral("brokslab"));
    setWindowTitle(QStringLiteral("Brokerage Master"));
    build();
    ui::guard([&] {
        // The exchange is filled and selected before refillRanges(), which looks up ranges for the
        // key on screen, exchange included.
        FillExchangeCombo(session_, Combo4);
        Combo4->setCurrentText(session_.currentExchange);
        fillDuplicates();
        refillRanges();
    });
}

void brokslab::build() {
    Option1 = new QRadioButton(QStringLiteral("Client Id"), this);
    Option2 = new QRadioButton(QStringLiteral("Slab Id"), this);
    Option3 = new QRadioButton(QStringLiteral("Common"), this);
    Option1->setChecked(true);
    Command8 = ui::button(QStringLiteral("&Help"), this);
    duplicates = masters::listGrid(
        {QStringLiteral("Exch"), QStringLiteral("Code"), QStringLiteral("Instrument"), QStringLiteral("Broktype")},
        this);
    Combo4 = new QComboBox(this);
    Label33 = new QLabel(this);
    Label33->setStyleSheet(QStringLiteral("color: red"));
    Label33->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = masters::entryBox(this, 10);
    Command1 = pictureButton(this, QStyle::SP_FileDialogContentsView, QString());
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    Text3 = masters::entryBox(this, 20);
    Command2 = pictureButton(this, QStyle::SP_FileDialogContentsView, QString());
    Combo1 = new QComboBox(this);
    Combo1->addItems(kSlabTypes);
    Combo2 = new QComboBox(this);
    Combo2->setEnabled(false);
    Combo3 = new QComboBox(this);
    // Editable, so an instrument type outside this short list can be typed; shownKey() takes the
    // text as it stands.
    Combo3->setEditable(true);
    Combo3->addItems(
        {QStringLiteral("AllTyp"), QStringLiteral("FUTCUR"), QStringLiteral("OPTCUR"), QStringLiteral("FUTIRC")});
    Combo5 = new QComboBox(this);
    Command7 = pictureButton(this, QStyle::SP_FileDialogNewFolder, QStringLiteral("New Slab"));
    Text9 = masters::entryBox(this, 10);
    Text8 = masters::entryBox(this, 10);
    // The dates of a new range start out disabled. Command7_Click enables the start date once it
    // has checked the selected range; the end date is filled by code and stays disabled.
    Text9->setEnabled(false);
    Text8->setEnabled(false);
    Combo6 = new QComboBox(this);
    Combo6->addItems(
        {QStringLiteral("Value"), QStringLiteral("Unit"), QStringLiteral("Trade"), QStringLiteral("Order")});
    Text13 = rateBox(this);
    Text11 = rateBox(this);
    Text12 = rateBox(this);
    Text4 = rateBox(this);
    Label12 = new QLabel(QStringLiteral("Fixed Brok Sale"), this);
    Text7 = rateBox(this);
    // The sale rate is shown for Same Day slabs alone; Combo1_Click switches the label and its box
    // together.
    Label12->hide();
    Text7->hide();
    Text6 = rateBox(this);
    Label7 = new QLabel(QStringLiteral("Fix Min(In Rs.)"), this);
    Text5 = rateBox(this);
    Command6 = ui::button(QStringLiteral("&Save"), this);
    Command5 = ui::button(QStringLiteral("&Delete"), this);
    Command4 = ui::button(QStringLiteral("&Refresh"), this);
    Command3 = ui::button(QStringLiteral("&Exit"), this);
    Command3->setToolTip(QStringLiteral("Exit"));

    auto* bar = new QMenuBar(this);
    QMenu* option = bar->addMenu(QStringLiteral("&Option"));
    option->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &brokslab::Command6_Click);
    option->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::CTRL | Qt::Key_R), this, &brokslab::Command4_Click);
    mnuAdvance = option->addAction(QStringLiteral("Advance Brokerage SYstem"));
    mnuCallTrade = option->addAction(QStringLiteral("Call and Trade Charge Master"));
    mnuSlabCopy = option->addAction(QStringLiteral("Slab Brok Copy"));
    // The advance brokerage master belongs to a later part of the program.
    mnuAdvance->setEnabled(windows_ && windows_->hasWindow(QStringLiteral("AdvBrokMaster")));
    connect(mnuAdvance, &QAction::triggered, this, [this] {
        ui::guard([&] {
            // The flag is read at each click, so a change to it counts without reopening the
            // window. MAX returns one row even for an empty table, and its null doesn't equal "Y".
            // windows_ can be used without a test here because the action is disabled when it is
            // null.
            const QVariant enabled = session_.db().scalar(
                QStringLiteral("SELECT MAX(ADV_BROK_ENABLE) FROM %1").arg(session_.table(tables::CUPARA)));
            if (enabled.toString() == QLatin1String("Y"))
                windows_->open(QStringLiteral("AdvBrokMaster"));
        });
    });
    connect(mnuCallTrade, &QAction::triggered, this, [this] {
        Cal_trdmst window(session_, this);
        ui::runModal(window);
    });
    connect(mnuSlabCopy, &QAction::triggered, this, [this] {
        Slab_BrokCopy window(session_, this);
        ui::runModal(window);
    });

    // clicked comes from the user and not from setChecked(), so the handlers can check their own
    // button without being called again.
    connect(Option1, &QRadioButton::clicked, this, &brokslab::Option1_Click);
    connect(Option3, &QRadioButton::clicked, this, &brokslab::Option3_Click);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &brokslab::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &brokslab::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &brokslab::Command8_Click);
    // activated also fires for the user's choice alone. Code that changes Combo1, Combo2 or Combo5
    // has to call the handler itself or do its work, as refillRanges() and Command4_Click() do.
    connect(Combo1, &QComboBox::activated, this, &brokslab::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &brokslab::Combo2_Click);
    onGotFocus(Combo5, [this] { Combo5_GotFocus(); });
    connect(Combo5, &QComboBox::activated, this, &brokslab::Combo5_Click);
    // Unlike the other combos this one listens for every change of text, so the caption of the
    // minimum box also follows a basis set by code when a slab is loaded.
    connect(Combo6, &QComboBox::currentTextChanged, this, &brokslab::Combo6_Click);
    connect(Command7, &QPushButton::clicked, this, &brokslab::Command7_Click);
    onLostFocus(Text9, [this] { CheckDateBox(Text9); });
    // These three boxes are checked as soon as the user leaves them; Validate() goes through all
    // the rate boxes again before a save.
    for (QLineEdit* box : {Text4, Text5, Text6})
        onLostFocus(box, [box] {
            if (!CheckAmountBox(box))
                box->setFocus();
        });
    connect(Command6, &QPushButton::clicked, this, &brokslab::Command6_Click);
    connect(Command5, &QPushButton::clicked, this, &brokslab::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &brokslab::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &brokslab::close);

    auto* frame = new QGroupBox(QStringLiteral("Brokerage Master"), this);
    auto* g = new QGridLayout(frame);
    auto* owners = new QHBoxLayout;
    // The list type is spelled out because radio buttons and a push button have no common type
    // that a braced list could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Option3, Command8})
        owners->addWidget(w);
    g->addLayout(owners, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Exchange"), frame), 1, 0);
    g->addWidget(Combo4, 1, 1);
    g->addWidget(Label33, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Client Code"), frame), 2, 0);
    g->addWidget(Text1, 2, 1);
    g->addWidget(Command1, 2, 2);
    g->addWidget(Text2, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Symbol"), frame), 3, 0);
    g->addWidget(Text3, 3, 1);
    g->addWidget(Command2, 3, 2);
    auto* type = new QHBoxLayout;
    type->addWidget(new QLabel(QStringLiteral("Brok. Type"), frame));
    type->addWidget(Combo1);
    type->addWidget(Combo2);
    g->addLayout(type, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Instrument Type"), frame), 4, 0);
    g->addWidget(Combo3, 4, 1);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Date Range"), frame));
    range->addWidget(Combo5);
    range->addWidget(Command7);
    range->addWidget(Text9);
    range->addWidget(Text8);
    g->addLayout(range, 4, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Brokerage On"), frame), 5, 0);
    g->addWidget(Combo6, 5, 1);
    auto* upto = new QGroupBox(QStringLiteral("Upto Rate"), frame);
    auto* u = new QGridLayout(upto);
    u->addWidget(new QLabel(QStringLiteral("Share Rate"), upto), 0, 0);
    u->addWidget(Text13, 0, 1);
    u->addWidget(new QLabel(QStringLiteral("Fixed Brok"), upto), 1, 0);
    u->addWidget(Text11, 1, 1);
    u->addWidget(new QLabel(QStringLiteral("Fixed Min"), upto), 2, 0);
    u->addWidget(Text12, 2, 1);
    g->addWidget(upto, 5, 2, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Fixed Brok*"), frame), 6, 0);
    g->addWidget(Text4, 6, 1);
    g->addWidget(Label12, 7, 0);
    g->addWidget(Text7, 7, 1);
    g->addWidget(new QLabel(QStringLiteral("Expiry Brok."), frame), 8, 0);
    g->addWidget(Text6, 8, 1);
    g->addWidget(Label7, 9, 0);
    g->addWidget(Text5, 9, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command6, Command5, Command4, Command3})
        buttons->addWidget(b);
    g->addLayout(buttons, 10, 0, 1, 4);
    auto* note = new QLabel(QStringLiteral("* In Case of Brokerage on Lot Enter Fix Min In Ruppees."), frame);
    note->setStyleSheet(QStringLiteral("color: blue"));
    g->addWidget(note, 11, 0, 1, 4);

    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(frame, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Duplicate Record"), this));
    right->addWidget(duplicates);
    layout->addLayout(right, 1);
}

// Used both to clear the rates and to check them. A rate box left out of this list would keep the
// previous slab's value on screen and would skip the number check on saving.
QList<QLineEdit*> brokslab::rateBoxes() const { return {Text4, Text5, Text6, Text7, Text11, Text12, Text13}; }

void brokslab::fillDuplicates() { masters::fillGrid(duplicates, duplicateSlabGroups(session_)); }

// value() falls back to "NN" when no type is selected and the index is -1.
QString brokslab::slabType() const { return kSlabTypeCodes.value(Combo1->currentIndex(), QStringLiteral("NN")); }

// The fields are given by position: owner, exchange, slab type, range start, range end,
// instrument, symbol. If Combo5 holds no readable range, a default DateRange takes its place, so a
// key can still be made to look up which ranges exist.
SlabKey brokslab::shownKey() const {
    const DateRange range = readRangeText(Combo5->currentText()).value_or(DateRange{});
    return {Text1->text().trimmed(), Combo4->currentText(),  slabType(), range.first, range.second,
            Combo3->currentText(),   Text3->text().trimmed()};
}

// The list must be redone before the slab is loaded, since Combo5's text is part of the key that
// Combo5_Click looks up.
void brokslab::refillRanges() {
    listRanges(Combo5, slabRanges(session_, shownKey()));
    Combo5_Click();
}

// Changing the exchange, the instrument or the symbol doesn't reload anything by itself. The
// ranges are listed again when the user enters this box, which is where those changes take effect.
void brokslab::Combo5_GotFocus() {
    ui::guard([&] { refillRanges(); });
}

void brokslab::Combo5_Click() {
    ui::guard([&] {
        // Looked up before the boxes are cleared, so a lookup that throws leaves the shown rates
        // alone. Once it succeeds, everything is cleared first, and a key without a slab shows
        // empty boxes instead of the previous slab's rates.
        const std::optional<StoredSlab> slab = findSlab(session_, shownKey());
        for (QLineEdit* box : rateBoxes())
            box->clear();
        Label33->clear();
        Combo6->setCurrentText(QStringLiteral("Value"));
        if (!slab)
            return;
        const SlabRates& r = slab->rates;
        showNumber(Text4, slab->fixedBrok);
        showNumber(Text5, r.fixMin);
        showNumber(Text6, r.optionExpiry);
        showNumber(Text7, r.fixedBrokSale);
        showNumber(Text11, r.fixBrokNew);
        showNumber(Text12, r.fixMinNew);
        showNumber(Text13, r.shareRate);
        // Combo6 isn't editable, so a stored basis that is none of its four items is ignored and
        // the "Value" set above stays.
        Combo6->setCurrentText(r.basis);
        Label33->setText(slabStatusLine(Text1->text(), *slab));
    });
}

// Text5 is one field, saved as fixMin whatever the basis; only its caption changes to tell what
// the amount is counted by. With "Unit" it reads "Lot", and "Value" falls through to the last
// caption.
void brokslab::Combo6_Click() {
    const QString basis = Combo6->currentText();
    Label7->setText(basis == QLatin1String("Trade")   ? QStringLiteral("Per Trade")
                    : basis == QLatin1String("Order") ? QStringLiteral("Per Order")
                    : basis == QLatin1String("Unit")  ? QStringLiteral("Lot")
                                                      : QStringLiteral("Fix Min(In Rs)"));
}

void brokslab::Combo1_Click() {
    const bool sameDay = slabType() == QLatin1String("SD");
    Combo2->clear();
    if (sameDay) {
        Combo2->addItem(QStringLiteral("Both Side"));
        Combo2->setCurrentIndex(0);
        // Set by hand because choosing the index in code doesn't fire activated, so Combo2_Click
        // doesn't run here.
        side_ = QStringLiteral("B");
    }
    Combo2->setEnabled(sameDay);
    Label12->setVisible(sameDay);
    Text7->setVisible(sameDay);
    // The slab type is part of the key, so each type has its own ranges and the list has to be
    // read again.
    ui::guard([&] { refillRanges(); });
}

void brokslab::Combo2_Click() {
    side_ = Combo2->currentText() == QLatin1String("Single Side") ? QStringLiteral("S") : QStringLiteral("B");
}

void brokslab::Option1_Click() {
    // Needed when backToIdle() calls this from code, where no click has moved the radio button.
    Option1->setChecked(true);
    Command4_Click();
    Text1->setEnabled(true);
}

void brokslab::Option3_Click() {
    Option3->setChecked(true);
    Command4_Click();
    Text1->setEnabled(false);
    // Has to come after Command4_Click, which empties Text1, and before refillRanges(), which
    // takes the owner from it. The box is disabled so that the owner stays "COMMON" while this
    // option is on.
    Text1->setText(QStringLiteral("COMMON"));
    ui::guard([&] { refillRanges(); });
}

void brokslab::Text1_LostFocus() {
    if (Text1->text().trimmed().isEmpty())
        return;
    ui::guard([&] {
        const QString code = Text1->text().trimmed();
        if (PartyExists(session_, code)) {
            Text2->setText(GetPartyName(session_, code));
        } else if (Option1->isChecked()) {
            // Only the Client Id option insists on a known client. Under the other options the
            // code may name an owner that is no client, and its ranges are listed all the same. A
            // refused code returns before the refill, so the ranges shown don't change.
            ui::messageBox(QStringLiteral("Error"), QStringLiteral("Invalid Client Code"), ui::Icon::Critical,
                           ui::Buttons::Ok, this);
            Text1->setFocus();
            return;
        }
        refillRanges();
    });
}

void brokslab::Command1_Click() {
    clienthelp help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted || help.v_client.isEmpty())
        return;
    // Setting the text doesn't raise the lost-focus handler of Text1, so the name and the ranges
    // are fetched here.
    Text1->setText(help.v_client);
    ui::guard([&] {
        Text2->setText(GetPartyName(session_, help.v_client));
        refillRanges();
    });
}

void brokslab::Command8_Click() {
    BrokHelp help(session_, this);
    ui::runModal(help);
    // The dialog's result isn't tested, unlike in the client look-up: an empty v_client alone
    // means that nothing was picked.
    const QString code = help.v_client;
    if (code.isEmpty())
        return;
    Text1->setText(code);
    ui::guard([&] {
        Text2->setText(GetPartyName(session_, code));
        refillRanges();
    });
}

void brokslab::Command2_Click() {
    symbolhelp help(session_, this);
    // Passed before the dialog runs, so the look-up has the exchange on screen to work with.
    help.v_exch = Combo4->currentText();
    if (ui::runModal(help) != QDialog::Accepted || !help.picked())
        return;
    Text3->setText(help.V_symbol);
}

void brokslab::Command7_Click() {
    ui::guard([&] {
        const std::optional<QDate> latest =
            latestSlabEnd(session_, Text1->text(), Combo4->currentText(), Text3->text().trimmed());
        // A new range may only follow the latest one. The last ten characters of the range text
        // are its end date: two, two and four digits with two separators. They are compared as
        // text with the latest stored end. If no slab is stored, latest is empty and there is
        // nothing to compare.
        if (latest && files::writeDdMmYyyy(*latest) != Combo5->currentText().right(10)) {
            ui::inform(QStringLiteral("Error"), QStringLiteral("Latest Date Range Must Be Selected"), this);
            return;
        }
        Text9->setEnabled(true);
        // A filled date box is what tells Validate() and Command6_Click() that a new range is
        // wanted. The server's date is a suggestion the user can change; the end is set to
        // openEnd().
        Text9->setText(files::writeDdMmYyyy(GetServerDate(session_)));
        Text8->setText(files::writeDdMmYyyy(openEnd()));
    });
}

// Stops at the first failure, so the user gets one message at a time. Command6_Click relies on it
// for later steps that read the boxes without testing them again.
bool brokslab::Validate() {
    // Returns false so that each check can show its message, move the focus and leave in a single
    // statement.
    const auto refuse = [this](const char* text, QWidget* focus = nullptr) {
        ui::inform(QStringLiteral("Validate"), QString::fromLatin1(text), this);
        if (focus)
            focus->setFocus();
        return false;
    };
    if (Combo4->currentText().trimmed().isEmpty())
        return refuse("Exchange is Missing!");
    if (Text1->text().trimmed().isEmpty())
        return refuse("Client Code is Missing!", Text1);
    const auto range = readRangeText(Combo5->currentText());
    // Must come before the new dates are checked, because they are compared with range->first. It
    // also means that a new range can't be saved without an existing range text in Combo5.
    if (!range)
        return refuse("Date Range is Missing!");
    if (Text4->text().trimmed().isEmpty())
        return refuse("Fixed Brokerage is Missing!", Text4);
    // One filled box is enough to require both dates, so half a range is refused.
    if (!Text9->text().trimmed().isEmpty() || !Text8->text().trimmed().isEmpty()) {
        // A new range starts after the one it closes and ends after it starts,
        // or the closed row would end before it begins.
        const QDate from = readDateText(normaliseDateText(Text9->text().trimmed()));
        const QDate to = readDateText(normaliseDateText(Text8->text().trimmed()));
        // If the selected range starts on the 1st, the new one can start on the 2nd at the
        // earliest. It may end on the day it starts, since only an end before the start is
        // refused.
        if (!from.isValid() || !to.isValid() || from <= range->first || to < from)
            return refuse("Invalid Date Entered!", Text9);
    }
    // Repeats the check made on leaving Text1, as F9 can start a save while the focus is still in
    // that box. Slab ids and "COMMON" are exempt.
    if (Option1->isChecked() && !PartyExists(session_, Text1->text().trimmed())) {
        ui::messageBox(QStringLiteral("Error"), QStringLiteral("Invalid Client Code"), ui::Icon::Critical,
                       ui::Buttons::Ok, this);
        Text1->setFocus();
        return false;
    }
    // SQLite would store a word in a number column: every rate is a number first.
    for (QLineEdit* box : rateBoxes())
        if (!CheckAmountBox(box)) {
            box->setFocus();
            return false;
        }
    return true;
}

void brokslab::Command6_Click() {
    // Starts as false and is set by Validate()'s answer alone, so a check that ends in an error
    // counts as a refusal and nothing is saved.
    bool valid = false;
    ui::guard([&] { valid = Validate(); });
    if (!valid)
        return;
    SlabRates rates;
    rates.basis = Combo6->currentText();
    rates.side = side_;
    // This rate is a plain number and gets 0 if the box yields none, though Validate() has already
    // refused an empty box. The others stay optional, so a rate without a number can be told from
    // a rate of 0.
    rates.fixedBrok = boxNumber(Text4).value_or(0);
    rates.fixMin = boxNumber(Text5);
    rates.optionExpiry = boxNumber(Text6);
    rates.fixedBrokSale = boxNumber(Text7);
    rates.fixBrokNew = boxNumber(Text11);
    rates.fixMinNew = boxNumber(Text12);
    rates.shareRate = boxNumber(Text13);
    rates.slabId = Option2->isChecked();
    // An unset newFrom means that the selected range itself is saved; a set one asks for a new
    // range beside it. Validate() has already read both dates by the same calls, so they are valid
    // here.
    std::optional<QDate> newFrom;
    QDate newTo = openEnd();
    if (!Text9->text().trimmed().isEmpty()) {
        newFrom = readDateText(normaliseDateText(Text9->text().trimmed()));
        newTo = readDateText(normaliseDateText(Text8->text().trimmed()));
    }
    ui::guard([&] {
        // The key still names the range selected in Combo5, and the new dates travel separately,
        // so save() gets both the existing range and the one to follow it.
        const SlabStore::Saved saved = SlabStore(session_).save(shownKey(), rates, newFrom, newTo);
        ui::inform(QStringLiteral("Confirm"),
                   saved == SlabStore::Saved::Updated ? QStringLiteral("Brokerage Successfully Updated")
                                                      : QStringLiteral("Brokerage Successfully Added"),
                   this);
        // Runs after the save and its message. A save that throws skips both, and the user's
        // entries stay in the boxes for another try.
        backToIdle();
    });
}

void brokslab::Command5_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Client Code is Missing!"), this);
        Text1->setFocus();
        return;
    }
    // Asked before the store is touched; any answer but Yes leaves everything as it is.
    if (ui::messageBox(QStringLiteral("Confirm"), QStringLiteral("Are You Sure"), ui::Icon::Question,
                       ui::Buttons::YesNo, this) != ui::Answer::Yes)
        return;
    ui::guard([&] {
        // The key carries the selected date range, type, instrument and symbol as well as the
        // owner, so what the boxes show at this moment matters for what is deleted.
        SlabStore(session_).remove(shownKey());
        ui::inform(QStringLiteral("Message"), QStringLiteral("Brokerage Details Successfully Deleted"), this);
        backToIdle();
    });
}

// Command4_Click alone keeps the exchange and the owner option. The extra steps go back to the
// session's exchange and to Client Id, which also enables Text1 again after work on the common
// slabs. The duplicates are read last, when the store has already changed.
void brokslab::backToIdle() {
    Command4_Click();
    Combo4->setCurrentText(session_.currentExchange);
    Option1_Click();
    fillDuplicates();
}

void brokslab::Command4_Click() {
    for (QLineEdit* box : {Text1, Text2, Text3, Text9, Text8})
        box->clear();
    for (QLineEdit* box : rateBoxes())
        box->clear();
    Combo5->clear();
    Label33->clear();
    // Changing the index in code doesn't fire activated, so Combo1_Click is called by hand to hide
    // the sale rate and disable the side box. If the type is already Normal, both are skipped,
    // along with the database read they would cause.
    if (Combo1->currentIndex() != 0) {
        Combo1->setCurrentIndex(0);
        Combo1_Click();
        // Cleared a second time because Combo1_Click has just listed ranges again through
        // refillRanges().
        Combo5->clear();
    }
    // If this changes the basis, Combo6_Click runs and puts the caption of the minimum box back as
    // well.
    Combo6->setCurrentText(QStringLiteral("Value"));
}

}  // namespace velto::brokerage
