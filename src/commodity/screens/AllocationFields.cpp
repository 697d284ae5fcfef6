/*
 * Builds the group box of delivery allocation fields that the allocation and edit screens share,
 * and turns the typed text into figures. A screen fills or reads the boxes, checks them with
 * holdNumbers(), passes its multiplier and direction to charges(), and hands the result to show(),
 * which writes it into the disabled boxes. The boxes themselves are the state: charges() reads
 * their text afresh on every call and nothing recalculates on its own. ref() empties the form for
 * the next entry.
 */
#include "AllocationFields.h"

#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/NumberBoxes.h"
#include "platform/files/Files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace velto::commodity {

namespace {

// Fixed notation with two decimals and no thousands separators: 1234.5 becomes "1234.50".
QString amount(double value) { return QString::number(value, 'f', 2); }

// A box the user cannot type in. Code can still set it, which is how the client name, expiry,
// price and result boxes get their text.
QLineEdit* shown(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setEnabled(false);
    return box;
}

}  // namespace

AllocationFields::AllocationFields(QWidget* parent) : QGroupBox(parent) {
    Text5 = new QLineEdit(this);
    Text5->setMaxLength(6);
    UpperCaseBox(Text5);
    EnterMovesOn(Text5);
    Command7 = new QToolButton(this);
    Command7->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Text6 = shown(this);
    // Ten characters are just enough for dd-mm-yyyy, the form deliveryDate() reads. CheckDateBox
    // runs when the focus leaves the box.
    Text2 = new QLineEdit(this);
    Text2->setMaxLength(10);
    EnterMovesOn(Text2);
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    Text4 = shown(this);
    Label1 = new QLabel(QStringLiteral("Delivered Qty"), this);
    Text3 = new QLineEdit(this);
    Text3->setAlignment(Qt::AlignRight);
    EnterMovesOn(Text3);
    // The price is disabled here yet charges() reads it, so the owning screen must set it before
    // asking for charges.
    Text7 = shown(this);
    Text7->setAlignment(Qt::AlignRight);
    Text8 = shown(this);
    Combo1 = new QComboBox(this);
    // The first entry is a single space, not an empty string, so code that tests for "no form
    // chosen" must allow for " " or use index 0.
    Combo1->addItems({QStringLiteral(" "), QStringLiteral("ST-1"), QStringLiteral("ST-35")});
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral(" "), QStringLiteral("LST"), QStringLiteral("CST")});
    Text11 = new QLineEdit(this);
    Text12 = new QLineEdit(this);
    Text13 = new QLineEdit(this);
    for (QLineEdit* rate : {Text11, Text12, Text13}) {
        rate->setMaxLength(8);
        rate->setAlignment(Qt::AlignRight);
        EnterMovesOn(rate);
    }
    Text10 = new QLineEdit(this);
    Text10->setMaxLength(15);
    EnterMovesOn(Text10);
    Check1 = new QCheckBox(QStringLiteral("Service Tax Applied"), this);
    Text14 = shown(this);
    Text15 = shown(this);
    Text16 = shown(this);
    Text17 = shown(this);
    Text18 = shown(this);
    // textChanged also fires for changes made by code, so clearing the code from a screen drops
    // the old client name as well. A change to another non-empty code leaves the name for the
    // caller to replace.
    connect(Text5, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            Text6->clear();
    });

    auto* client = new QHBoxLayout;
    client->addWidget(Text5);
    client->addWidget(Command7);
    client->addWidget(Text6, 1);
    auto* salesTax = new QHBoxLayout;
    salesTax->addWidget(Text11);
    salesTax->addWidget(Combo2);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Client Name"), client);
    fields->addRow(QStringLiteral("Delivery Date"), Text2);
    fields->addRow(QStringLiteral("Expiry Date"), Text4);
    fields->addRow(Label1, Text3);
    fields->addRow(QStringLiteral("Delivery price"), Text7);
    fields->addRow(QStringLiteral("Delivery Value"), Text8);
    fields->addRow(QStringLiteral("Sales Tax Form"), Combo1);
    fields->addRow(QStringLiteral("Sales Tax %"), salesTax);
    fields->addRow(QStringLiteral("Prem./Dis. Price Per Qty"), Text12);
    fields->addRow(QStringLiteral("Brokerage %"), Text13);
    fields->addRow(QStringLiteral("Our Ref. No.:"), Text10);
    fields->addRow(QString(), Check1);
    auto* amounts = new QFormLayout;
    amounts->addRow(QStringLiteral("Sales Tax"), Text14);
    amounts->addRow(QStringLiteral("Prem./Dis."), Text15);
    amounts->addRow(QStringLiteral("Brokerage"), Text16);
    amounts->addRow(QStringLiteral("Service Tax"), Text17);
    amounts->addRow(QStringLiteral("Net Pay/Recived"), Text18);
    auto* frame = new QHBoxLayout(this);
    frame->addLayout(fields, 2);
    frame->addLayout(amounts, 1);
}

// The Check1 tick and the Label1 caption are not touched, so they carry over to the next entry.
void AllocationFields::ref() {
    for (QLineEdit* box : {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text10, Text11, Text12, Text13, Text14,
                           Text15, Text16, Text17, Text18})
        box->clear();
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
}

// Text that is no date gives a null QDate rather than an error, so callers test isValid().
QDate AllocationFields::deliveryDate() const {
    return files::readDate(Text2->text(), files::DateForm::DdMmYyyy).valueOr({});
}

// The service tax rate is looked up only when the box is ticked and the date is valid; otherwise
// the rate is 0 and no look-up is made. The segment is fixed to "NCDEX". The braces fill the input
// by position, so the order here must follow the members that DeliveryCharges::of takes.
DeliveryCharges AllocationFields::charges(const Session& s, double multiplier, DeliveryDirection direction) const {
    const bool serviceTax = Check1->isChecked();
    const QDate day = deliveryDate();
    return DeliveryCharges::of({typedNumber(Text3), typedNumber(Text7), multiplier, typedNumber(Text11),
                                typedNumber(Text12), typedNumber(Text13), serviceTax,
                                serviceTax && day.isValid() ? GetStaxRate(s, day, QStringLiteral("NCDEX")) : 0,
                                direction});
}

bool AllocationFields::holdNumbers() {
    // The velto:: prefix is needed, since inside the class the plain name finds this member
    // instead of the shared function. The quantity is named by Label1's current text, so the
    // message follows the caption if a screen changes it.
    return velto::holdNumbers({{Text3, Label1->text()},
                               {Text11, QStringLiteral("Sales Tax %")},
                               {Text12, QStringLiteral("Prem./Dis. Price Per Qty")},
                               {Text13, QStringLiteral("Brokerage %")}},
                              this);
}

// This overload hides QWidget::show(), so making the box visible through an AllocationFields
// pointer needs setVisible(true).
void AllocationFields::show(const DeliveryCharges& c) {
    Text8->setText(amount(c.value));
    Text14->setText(amount(c.salesTax));
    Text15->setText(amount(c.premium));
    Text16->setText(amount(c.brokerage));
    // Service tax keeps up to 15 significant digits while the other amounts are rounded: 12.3456
    // stays "12.3456" here but would read "12.35" in Text14.
    Text17->setText(QString::number(c.serviceTax, 'g', 15));
    Text18->setText(amount(c.net));
}

}  // namespace velto::commodity
