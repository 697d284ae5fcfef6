/*
 * Turns typed boxes into a DepositMovement and passes it to SecurityDeposits, which answers with a
 * message and an outcome. The constructor builds the window and hooks lookups to boxes losing
 * focus: a known client or scrip code brings up its name, an unknown one a message and the focus
 * back. The stock label is shared state: showStock fills it when a delivery type is picked,
 * changes to what it depends on blank it, and the quantity box reads it for an issue. Save_Click
 * checks the number, records what movement() gathers and clears the form only when that is done.
 * Pledge work is left to the embedded frame.
 */
#include "Secdeposentry.h"

#include "SecPledgeFrame.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/NumberBoxes.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/frmscriphelp.h"
#include "margin/collateral/ScripMaster.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

ui::Message validate(const QString& text, ui::Icon icon) {
    return {QStringLiteral("Validate"), text, icon, ui::Buttons::Ok};
}

}  // namespace

Secdeposentry::Secdeposentry(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Secdeposentry"));
    setWindowTitle(QStringLiteral("Stock Entry Modification"));
    txtDate = ui::textBox(this, 10);
    txtClient = ui::textBox(this, 6);
    txtDpId = ui::textBox(this, 8);
    txtDpAccount = ui::textBox(this, 8);
    txtScrip = ui::textBox(this, 6);
    txtQuantity = ui::textBox(this, 10);
    // Digits only, so no minus sign can be typed: the direction of the movement comes from
    // optIssued, not from the sign of the quantity.
    txtQuantity->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    txtRefNo = ui::textBox(this, 15);
    txtPurpose = ui::textBox(this, 25);
    for (QLineEdit* box : {txtClient, txtDpId, txtDpAccount, txtScrip, txtPurpose})
        UpperCaseBox(box);
    for (QLineEdit* box : {txtDate, txtClient, txtDpId, txtDpAccount, txtScrip, txtQuantity, txtPurpose})
        EnterMovesOn(box);
    lblClient = new QLabel(this);
    lblScrip = new QLabel(this);
    lblStock = new QLabel(this);
    optReceived = new QRadioButton(QStringLiteral("Received"), this);
    optIssued = new QRadioButton(QStringLiteral("Issued"), this);
    cboDelivery = new QComboBox(this);
    cboDelivery->addItems({QStringLiteral("Demat"), QStringLiteral("Physical")});
    cboExchange = new QComboBox(this);
    // Radio buttons exclude one another among children of the same parent. Received and Issued
    // belong to the dialog, so this pair needs a parent of its own; otherwise choosing Capital
    // would uncheck Received.
    auto* market = new QWidget(this);
    optFo = new QRadioButton(QStringLiteral("F&&O"), market);
    optCapital = new QRadioButton(QStringLiteral("Capital"), market);
    fraPledge = new SecPledgeFrame(session_, this);
    CmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    CmdRefresh = ui::button(QStringLiteral("Refresh(F2)"), this);
    CmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);

    onLostFocus(txtDate, [this] { CheckDateBox(txtDate); });
    onLostFocus(txtClient, [this] {
        ui::guard([this] {
            // The figure belongs to the client looked up before, so it goes even when the box is
            // left empty or the code proves unknown.
            lblStock->clear();
            if (txtClient->text().isEmpty())
                return;
            if (PartyExists(session_, txtClient->text())) {
                lblClient->setText(GetPartyName(session_, txtClient->text()));
                return;
            }
            ui::dialogs().message(validate(QStringLiteral("Invalid Client Code!"), ui::Icon::Information), this);
            // The rejected code stays in the box to be corrected; an empty box has already
            // returned above, so the user can leave without a client.
            txtClient->setFocus();
        });
    });
    onLostFocus(txtScrip, [this] {
        ui::guard([this] {
            lblStock->clear();
            if (txtScrip->text().isEmpty())
                return;
            if (const auto scrip = scripOf(session_, txtScrip->text())) {
                lblScrip->setText(scrip->name);
                return;
            }
            ui::dialogs().message(validate(QStringLiteral("Not a Valid Scrip Code"), ui::Icon::Warning), this);
            txtScrip->setFocus();
        });
    });
    onLostFocus(txtQuantity, [this] {
        // A blank label reads as 0 here, so an issue needs a stock figure on show before its
        // quantity is kept: with no label or "0", a typed 50 becomes "0"; with "150" it stays. The
        // quantity is not compared with the stock, so 200 against "150" also stays, and the
        // holding check in the save decides.
        if (optIssued->isChecked() && lblStock->text().toLongLong() == 0)
            txtQuantity->setText(QStringLiteral("0"));
    });
    // The activated signal comes from a user's pick, even of the entry already chosen, and not
    // from setCurrentIndex. Picking "Demat" again therefore looks the stock up afresh.
    connect(cboDelivery, &QComboBox::activated, this, [this] { ui::guard([this] { showStock(); }); });
    // Either market button changes what marketType() returns, so the figure looked up under the
    // other one is dropped.
    for (QRadioButton* option : {optFo, optCapital})
        connect(option, &QRadioButton::toggled, this, [this] { lblStock->clear(); });
    connect(CmdSave, &QPushButton::clicked, this, &Secdeposentry::Save_Click);
    connect(CmdRefresh, &QPushButton::clicked, this, &Secdeposentry::Refresh_Click);
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::close);

    // Puts a field, an optional neighbour and an optional name label in one row. The name gets the
    // stretch, so a long client or scrip name takes the spare width and the boxes keep theirs.
    const auto beside = [this](QWidget* field, QWidget* more, QWidget* name = nullptr) {
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        if (more)
            row->addWidget(more);
        if (name)
            row->addWidget(name, 1);
        return row;
    };
    QPushButton* clientHelp = ui::button(QStringLiteral("F3"), this);
    QPushButton* scripHelp = ui::button(QStringLiteral("F4"), this);
    connect(clientHelp, &QPushButton::clicked, this, &Secdeposentry::ClientHelp_Click);
    connect(scripHelp, &QPushButton::clicked, this, &Secdeposentry::ScripHelp_Click);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date"), txtDate);
    fields->addRow(QStringLiteral("Client Code"), beside(txtClient, clientHelp, lblClient));
    fields->addRow(QStringLiteral("Dp ID"), txtDpId);
    fields->addRow(QStringLiteral("DP A/c No."), txtDpAccount);
    fields->addRow(QStringLiteral("Doc. Type "), beside(optReceived, optIssued));
    fields->addRow(QStringLiteral("Scrip Code"), beside(txtScrip, scripHelp, lblScrip));
    fields->addRow(QStringLiteral("Delv. Type"), cboDelivery);
    fields->addRow(QStringLiteral("Stock"), lblStock);
    fields->addRow(QStringLiteral("Iss/Rec. Qty"), txtQuantity);
    fields->addRow(QStringLiteral("Ref. No."), txtRefNo);
    fields->addRow(QStringLiteral("Purpose"), txtPurpose);
    fields->addRow(QStringLiteral("Exch"), cboExchange);
    auto* marketRow = new QHBoxLayout(market);
    marketRow->addWidget(optFo);
    marketRow->addWidget(optCapital);
    fields->addRow(QStringLiteral("Market Type"), market);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {CmdSave, CmdRefresh, CmdExit})
        buttons->addWidget(button);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Client Help"), this, &Secdeposentry::ClientHelp_Click)->setShortcut(Qt::Key_F3);
    options->addAction(QStringLiteral("Scrip Help"), this, &Secdeposentry::ScripHelp_Click)->setShortcut(Qt::Key_F4);
    options->addAction(QStringLiteral("Save"), this, &Secdeposentry::Save_Click)->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Refresh"), this, &Secdeposentry::Refresh_Click)->setShortcut(Qt::Key_F2);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addWidget(fraPledge);
    layout->addLayout(buttons);
    resize(560, 680);
    ui::guard([this] {
        FillExchangeCombo(session_, cboExchange);
        // The blank entry goes in after the list is filled, and the index is set after that:
        // inserting ahead of the current entry moves the current index along with it, so the combo
        // would otherwise stay on an exchange.
        cboExchange->insertItem(0, QStringLiteral(" "));
        cboExchange->setCurrentIndex(0);
        // The first refresh also gives the radio buttons their starting choice; until then neither
        // pair has one checked.
        Refresh_Click();
        fraPledge->preset();
    });
}

// Readies the form for the next entry, both at opening and after a recorded save. The exchange and
// delivery type are left as chosen, so a run of similar entries need not pick them again.
void Secdeposentry::Refresh_Click() {
    for (QLineEdit* box : {txtClient, txtDpId, txtDpAccount, txtScrip, txtQuantity, txtRefNo, txtPurpose})
        box->clear();
    for (QLabel* label : {lblClient, lblScrip, lblStock})
        label->clear();
    // The date lookup has a guard to itself, apart from the option resets and the frame's clearing
    // that follow it.
    ui::guard([this] { txtDate->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"))); });
    optFo->setChecked(true);
    optReceived->setChecked(true);
    fraPledge->clear();
}

void Secdeposentry::SEC_PLEDGE() { fraPledge->SEC_PLEDGE(); }

// Gives the text the deposits are asked with, which is not the button's caption: F&O goes out as
// "CDS". showStock and movement() both take it from here, so the figure shown and the movement
// saved use the same market.
QString Secdeposentry::marketType() const {
    return optFo->isChecked() ? QStringLiteral("CDS") : QStringLiteral("Capital");
}

void Secdeposentry::showStock() {
    // Cleared before the lookup, so that finding no holding leaves the label blank instead of
    // showing the last client's or scrip's figure.
    lblStock->clear();
    // Relies on "Demat" being the first entry added in the constructor; movement() makes the same
    // test, so a change to the list's order must reach both.
    const DeliveryType delivery = cboDelivery->currentIndex() == 0 ? DeliveryType::Demat : DeliveryType::Physical;
    if (const auto held = SecurityDeposits(session_).holding(txtClient->text(), txtScrip->text(), marketType(),
                                                             cboExchange->currentText(), delivery))
        lblStock->setText(QString::number(*held));
}

// Gathers the boxes as they stand, with no checks of its own; Save_Click has the quantity checked
// before calling it.
DepositMovement Secdeposentry::movement() const {
    DepositMovement m;
    m.date = readDateText(txtDate->text());
    m.client = txtClient->text();
    m.scrip = txtScrip->text();
    m.issued = optIssued->isChecked();
    m.delivery = cboDelivery->currentIndex() == 0 ? DeliveryType::Demat : DeliveryType::Physical;
    m.quantity = static_cast<qint64>(typedNumber(txtQuantity));
    m.marketType = marketType();
    // The combo's blank entry is a single space, so trimming turns it into empty text.
    m.exchange = cboExchange->currentText().trimmed();
    m.refNo = txtRefNo->text();
    m.dpId = txtDpId->text();
    m.dpAccount = txtDpAccount->text();
    m.purpose = txtPurpose->text();
    return m;
}

void Secdeposentry::Save_Click() {
    // Stops before anything is recorded when the quantity does not pass as a number.
    if (!holdNumbers({{txtQuantity, QStringLiteral("Iss/Rec. Qty")}}, this))
        return;
    ui::guard([this] {
        const RunResult result = SecurityDeposits(session_).record(movement());
        ui::dialogs().message(result.message, this);
        // With any other outcome the entries stay on screen, so the user can correct them and save
        // again.
        if (result.outcome == Outcome::Done)
            Refresh_Click();
    });
}

// Runs the help window modally, then copies the code and name it holds on closing. Setting the
// text does not fire the lost-focus lookup, so the name is filled in here as well.
void Secdeposentry::ClientHelp_Click() {
    ui::guard([this] {
        clienthelp help(session_, this);
        help.exec();
        txtClient->setText(help.v_client);
        lblClient->setText(help.v_clname);
    });
}

void Secdeposentry::ScripHelp_Click() {
    ui::guard([this] {
        // A new scrip makes the shown stock out of date, so it goes before the help opens.
        lblStock->clear();
        frmscriphelp help(session_, this);
        help.exec();
        txtScrip->setText(help.s_code);
        lblScrip->setText(help.Scrip);
    });
}

}  // namespace velto::margin
