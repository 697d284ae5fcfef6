/*
 * Edits the charge rows of a terminal id, where exchange, id and date range form the key and
 * amount and narration the values. Leaving the id box lists its ranges and loads the latest one.
 * Save and delete take the key from the controls through shown(), and both empty the form through
 * Command2_Click when they succeed. New Slab fills two further boxes with a new range, which the
 * save passes to the store beside the shown one.
 */
#include "Cal_trdmst.h"

#include "SlabBoxes.h"
#include "brokerage/RangeText.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace velto::brokerage {

namespace {

// The narrations offered: an empty one, then the two in use.
const QStringList kNarrations{QString(), QStringLiteral("Charges for Auto-square off of Intra-day"),
                              QStringLiteral("Call & Trade Charges")};

}  // namespace

Cal_trdmst::Cal_trdmst(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Cal_trdmst"));
    setWindowTitle(QStringLiteral("Call and Trade Charge Master"));
    Command5 = pictureButton(this, QStyle::SP_DialogSaveButton, QString());
    Command2 = pictureButton(this, QStyle::SP_BrowserReload, QStringLiteral("Refresh"));
    Command4 = pictureButton(this, QStyle::SP_TrashIcon, QStringLiteral("Delete"));
    Command3 = pictureButton(this, QStyle::SP_DialogCloseButton, QStringLiteral("Exit"));
    Combo1 = new QComboBox(this);
    Text1 = masters::entryBox(this, 20);
    Combo5 = new QComboBox(this);
    Command7 = pictureButton(this, QStyle::SP_FileDialogNewFolder, QStringLiteral("New Slab"));
    Text9 = masters::entryBox(this, 10);
    Text8 = masters::entryBox(this, 10);
    // Command7_Click enables the start box only, so the end of a new range stays what that method
    // writes there.
    Text9->setEnabled(false);
    Text8->setEnabled(false);
    Text2 = rateBox(this);
    QFont bold = Text2->font();
    bold.setBold(true);
    Text2->setFont(bold);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Combo2->addItems(kNarrations);
    // The list is only an offer: other text of up to 50 characters can be typed.
    Combo2->lineEdit()->setMaxLength(50);
    Combo2->setCurrentText(QString());

    connect(Command5, &QPushButton::clicked, this, &Cal_trdmst::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &Cal_trdmst::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Cal_trdmst::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &Cal_trdmst::close);
    connect(Command7, &QPushButton::clicked, this, &Cal_trdmst::Command7_Click);
    // The ranges are read again on each focus, so the list follows the exchange and id entered by
    // then.
    onGotFocus(Combo5, [this] { Combo5_GotFocus(); });
    connect(Combo5, &QComboBox::activated, this, &Cal_trdmst::Combo5_Click);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });

    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {Command5, Command2, Command4, Command3})
        tools->addWidget(b);
    tools->addStretch();
    auto* range = new QHBoxLayout;
    range->addWidget(Combo5);
    range->addWidget(Command7);
    range->addWidget(Text9);
    range->addWidget(Text8);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Ctcl Id"), Text1);
    form->addRow(QStringLiteral("Date Range"), range);
    form->addRow(QStringLiteral("Fixed Brok"), Text2);
    form->addRow(QStringLiteral("Nar"), Combo2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addLayout(form);

    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
}

// Builds the key of the shown row; amount and narration are left for the caller to fill. A range
// text that cannot be read gives two invalid dates instead of an error, and Validate refuses such
// a text before a save.
CallTradeCharge Cal_trdmst::shown() const {
    const auto range = readRangeText(Combo5->currentText()).value_or(std::pair<QDate, QDate>{});
    CallTradeCharge charge;
    charge.exchange = Combo1->currentText();
    charge.ctclId = Text1->text().trimmed();
    charge.from = range.first;
    charge.to = range.second;
    return charge;
}

void Cal_trdmst::Combo5_GotFocus() {
    ui::guard([&] {
        listRanges(Combo5, CallTradeChargeStore(session_).ranges(Combo1->currentText(), Text1->text().trimmed()));
        // listRanges makes the latest range current from code, which does not fire activated, so
        // its values have to be loaded by this direct call.
        Combo5_Click();
    });
}

void Cal_trdmst::Text1_LostFocus() {
    // A blank id has no ranges to look up, so passing through the empty box runs no query.
    if (!Text1->text().trimmed().isEmpty())
        Combo5_GotFocus();
}

void Cal_trdmst::Combo5_Click() {
    ui::guard([&] {
        const CallTradeCharge key = shown();
        const std::optional<CallTradeCharge> charge =
            CallTradeChargeStore(session_).find(key.exchange, key.ctclId, key.from, key.to);
        // Without a stored row, as for an id that has only the offered open range, both fields go
        // blank. Otherwise the values of the range shown before would remain and could be saved
        // under this one.
        showNumber(Text2, charge ? std::optional<double>(charge->amount) : std::nullopt);
        Combo2->setCurrentText(charge ? charge->narration : QString());
    });
}

void Cal_trdmst::Command7_Click() {
    ui::guard([&] {
        const std::optional<QDate> latest =
            CallTradeChargeStore(session_).latestEnd(Combo1->currentText(), Text1->text().trimmed());
        // A range text has 21 characters: a ten-character start, one separator, then the end from
        // index 11 (11 + 10 = 21). A new range can be begun only from the one that ends last. An
        // id with no rows has no latest end and passes.
        if (latest && Combo5->currentText().mid(11, 10) != files::writeDdMmYyyy(*latest)) {
            ui::inform(QStringLiteral("Error"), QStringLiteral("Latest Date Range Must Be Selected"), this);
            return;
        }
        Text9->setEnabled(true);
        // The end is preset to the open end and the start to the server's date, which the user can
        // change.
        Text8->setText(files::writeDdMmYyyy(openEnd()));
        Text9->setText(files::writeDdMmYyyy(GetServerDate(session_)));
    });
}

// Checks the boxes in turn and stops at the first failure, with the focus on the box concerned.
// Command5_Click relies on it: after a true result the range text is readable, the amount is a
// number and any new dates are valid.
bool Cal_trdmst::Validate() {
    const auto refuse = [this](const char* text, QWidget* focus) {
        ui::inform(QStringLiteral("Validate"), QString::fromLatin1(text), this);
        focus->setFocus();
        return false;
    };
    if (Text1->text().trimmed().isEmpty())
        return refuse("Ctcl Id is Missing!", Text1);
    const auto range = readRangeText(Combo5->currentText());
    if (!range)
        return refuse("Date Range is Missing!", Combo5);
    if (Text2->text().trimmed().isEmpty())
        return refuse("Amt is Missing!", Text2);
    // The amount is NUMBER(14,4): a number with at most ten digits before the point.
    if (!CheckAmountBox(Text2)) {
        Text2->setFocus();
        return false;
    }
    // 9999999999.99 passes and 10000000000 is refused; fabs applies the same limit to negative
    // amounts.
    if (std::fabs(boxNumber(Text2).value_or(0)) >= 1e10)
        return refuse("Invalid value!", Text2);
    // A new range needs a start after the shown one's: without one the save
    // would leave the shown range ending nowhere and a row with no start.
    if (!Text9->text().trimmed().isEmpty() || !Text8->text().trimmed().isEmpty()) {
        const QDate from = readDateText(normaliseDateText(Text9->text().trimmed()));
        const QDate to = readDateText(normaliseDateText(Text8->text().trimmed()));
        // With a shown range from 01-04-2023, a new start of 01-04-2023 is refused and 02-04-2023
        // is accepted. An end equal to the start is allowed and gives a range of one day. If just
        // one of the two boxes is filled, the other reads as an invalid date and is refused here.
        if (!from.isValid() || !to.isValid() || from <= range->first || to < from)
            return refuse("Invalid Date Entered!", Text9);
    }
    return true;
}

void Cal_trdmst::Command5_Click() {
    if (!Validate())
        return;
    // An empty newFrom tells the store that no new range is wanted and the shown one is to be
    // saved. The dates need no second check, since Validate has read them in the same way.
    std::optional<QDate> newFrom;
    QDate newTo = openEnd();
    if (!Text9->text().trimmed().isEmpty()) {
        newFrom = readDateText(normaliseDateText(Text9->text().trimmed()));
        newTo = readDateText(normaliseDateText(Text8->text().trimmed()));
    }
    // The key is that of the shown range even when a new one is being added; the new dates travel
    // as separate arguments.
    CallTradeCharge charge = shown();
    charge.amount = boxNumber(Text2).value_or(0);
    charge.narration = Combo2->currentText().trimmed();
    ui::guard([&] {
        const CallTradeChargeStore::Saved saved = CallTradeChargeStore(session_).save(charge, newFrom, newTo);
        // Runs only after the save succeeded, so after an error the typed values are still there
        // to try again. The form is already empty when the message appears.
        Command2_Click();
        ui::inform(QStringLiteral("Confirm"),
                   saved == CallTradeChargeStore::Saved::Added     ? QStringLiteral("Brokerage Successfully Added")
                   : saved == CallTradeChargeStore::Saved::Updated ? QStringLiteral("Brokerage Successfully Updated")
                                                                   : QStringLiteral("Successfully Added"),
                   this);
    });
}

// Needs an id and a confirmed question before it removes anything; otherwise the focus goes back
// to the id box.
void Cal_trdmst::Command4_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Error"), QStringLiteral("Ctcl Id is Missing"), ui::Icon::Critical,
                       ui::Buttons::Ok, this);
        Text1->setFocus();
        return;
    }
    if (ui::messageBox(QStringLiteral("Confirm"), QStringLiteral("Are You Sure"), ui::Icon::Question,
                       ui::Buttons::YesNo, this) != ui::Answer::Yes) {
        Text1->setFocus();
        return;
    }
    ui::guard([&] {
        const CallTradeCharge key = shown();
        // Another workstation may have removed the range since it was shown.
        const int removed = CallTradeChargeStore(session_).remove(key.exchange, key.ctclId, key.from, key.to);
        // The form is emptied even when no row was removed, so a range that is gone does not stay
        // on show.
        Command2_Click();
        ui::inform(QStringLiteral("Message"),
                   removed > 0 ? QStringLiteral("Brokerage Details Successfully Deleted")
                               : QStringLiteral("No Brokerage Details Found to Delete"),
                   this);
    });
}

// Empties everything but the exchange, which is kept for the next entry. With the range list
// cleared, Validate refuses a save until the ranges have been listed again.
void Cal_trdmst::Command2_Click() {
    for (QLineEdit* box : {Text1, Text2, Text9, Text8})
        box->clear();
    Combo2->setCurrentText(QString());
    Combo5->clear();
}

}  // namespace velto::brokerage
