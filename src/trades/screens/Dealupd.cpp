/*
 * Lets the user describe trades of one day and passes the description to `DealUpdate`. The pick
 * lists depend on each other: exchange and date give symbols and client codes, the symbol then
 * gives expiries, and the expiry gives prices. Each step runs when the box before it loses focus
 * and reads the boxes as they stand. The lists are only suggestions, since their boxes can be
 * edited, and `request()` hands over the texts as typed.
 */
#include "Dealupd.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::trades {

namespace {
// Editable, so a value the day's trades don't offer can still be typed.
QComboBox* listBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    return box;
}
}  // namespace

Dealupd::Dealupd(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Dealupd"));
    setWindowTitle(QStringLiteral("Deal Update"));
    cboExchange = new QComboBox(this);
    FillExchangeCombo(session_, cboExchange);
    cboExchange->setCurrentText(session_.currentExchange);
    txtDate = ui::textBox(this, 10);
    txtDate->setText(files::writeDdMmYyyy(QDate::currentDate()));
    // REMARK holds six characters.
    txtDealNo = ui::textBox(this, 6);
    cboSymbol = listBox(this);
    cboCode = listBox(this);
    cboExpiry = listBox(this);
    cboPrice = listBox(this);
    txtQty = new QLineEdit(this);
    UpperCaseBox(txtQty);
    EnterMovesOn(txtQty);
    chkReplaceAll = new QCheckBox(QStringLiteral("Replace All"), this);
    // Both buttons show an icon without text, so the tooltip is the only place their name appears.
    cmdUpdate = ui::button(QString(), this);
    cmdUpdate->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdUpdate->setToolTip(QStringLiteral("Update"));
    cmdExit = ui::button(QString(), this);
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    onLostFocus(txtDate, [this] { txtDate_LostFocus(); });
    onLostFocus(cboSymbol, [this] { cboSymbol_LostFocus(); });
    onLostFocus(cboExpiry, [this] { cboExpiry_LostFocus(); });
    connect(cmdUpdate, &QPushButton::clicked, this, &Dealupd::cmdUpdate_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Dealupd::cmdExit_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), cboExchange);
    fields->addRow(QStringLiteral("Date"), txtDate);
    fields->addRow(QStringLiteral("Deal No"), txtDealNo);
    fields->addRow(QStringLiteral("Symbol"), cboSymbol);
    fields->addRow(QStringLiteral("Code"), cboCode);
    fields->addRow(QStringLiteral("Expiry"), cboExpiry);
    fields->addRow(QStringLiteral("Price"), cboPrice);
    fields->addRow(QStringLiteral("Qty"), txtQty);
    fields->addRow(chkReplaceAll);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdUpdate);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // Runs last because the fills read and write boxes created above. The first exception ends the
    // block, so a failure in `fillDay` leaves expiries and prices unfilled too.
    ui::guard([this] {
        fillDay();
        fillExpiries();
        fillPrices();
    });
}

// Adding items to an empty combo box selects the first one, which would look like a choice by the
// user; index -1 leaves the box blank. Whatever was typed or chosen before the refill is dropped
// as well.
void Dealupd::fillTexts(QComboBox* box, const QStringList& items) {
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
}

// Each query finishes before its box is cleared, so a query that throws leaves that box as it was.
// Expiries and prices are not touched here; they follow when the symbol and expiry boxes lose
// focus.
void Dealupd::fillDay() {
    const DealUpdate deals(session_);
    const QDate day = readDateText(txtDate->text());
    fillTexts(cboSymbol, deals.symbols(cboExchange->currentText(), day));
    fillTexts(cboCode, deals.clientCodes(cboExchange->currentText(), day));
}

void Dealupd::fillExpiries() {
    QStringList items;
    for (const QDate& expiry : DealUpdate(session_).expiries(cboExchange->currentText(), readDateText(txtDate->text()),
                                                             cboSymbol->currentText()))
        items << files::writeDdMmYyyy(expiry);
    // `fillPrices` reads the chosen text back through `readDateText`, so the form written here
    // must stay one that it can parse.
    fillTexts(cboExpiry, items);
}

// Prices are written with up to 15 significant digits and no padding zeros: 12345.75 stays
// 12345.75, where the default of 6 digits would give 12345.8, and 2500 appears as 2500.
void Dealupd::fillPrices() {
    QStringList items;
    for (const double price :
         DealUpdate(session_).prices(cboExchange->currentText(), readDateText(txtDate->text()),
                                     cboSymbol->currentText(), readDateText(cboExpiry->currentText())))
        items << QString::number(price, 'g', 15);
    fillTexts(cboPrice, items);
}

void Dealupd::txtDate_LostFocus() {
    // Comes first, so `fillDay` reads the date as the check leaves it.
    CheckDateBox(txtDate);
    ui::guard([this] { fillDay(); });
}

void Dealupd::cboSymbol_LostFocus() {
    ui::guard([this] { fillExpiries(); });
}

void Dealupd::cboExpiry_LostFocus() {
    ui::guard([this] { fillPrices(); });
}

// Nothing is parsed or checked here: date, expiry, price and quantity go on as text, and an empty
// box goes on as an empty text.
DealUpdateRequest Dealupd::request() const {
    DealUpdateRequest r;
    r.exchange = cboExchange->currentText();
    r.date = txtDate->text();
    r.dealNo = txtDealNo->text();
    r.symbol = cboSymbol->currentText();
    r.code = cboCode->currentText();
    r.expiry = cboExpiry->currentText();
    r.price = cboPrice->currentText();
    r.quantity = txtQty->text();
    r.replaceAll = chkReplaceAll->isChecked();
    return r;
}

// Shows the message of whatever result `run` returns, with no exception for unattended runs. The
// fields and lists stay as they are afterwards, ready for the next deal.
void Dealupd::cmdUpdate_Click() {
    ui::guard([this] {
        const RunResult result = DealUpdate(session_).run(request());
        ui::dialogs().message(result.message, this);
    });
}

void Dealupd::cmdExit_Click() { close(); }

}  // namespace velto::trades
