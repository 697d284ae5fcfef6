/*
 * Edits the custodial settings of one client. Finishing the code box loads the stored settings
 * into the fields, and saving writes all the fields back under the code then in the box. Both ways
 * go through CustodialSettings, and both report a code that it does not find. The screen keeps no
 * copy of the loaded settings, so the widgets are the only state between load and save.
 */
#include "CLNTMST_CUST.h"

#include "billing/custodial/CustodialSettings.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// The first choice becomes the current one, so before a client is loaded the decimal lists show 1
// and the yes/no lists show Y.
QComboBox* list(QWidget* parent, const QStringList& choices) {
    auto* box = new QComboBox(parent);
    box->addItems(choices);
    return box;
}
const QStringList kDecimals = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const QStringList kYesNo = {"Y", "N"};

// Shows `value`; one the list does not offer (decimals of 0 from an older
// version, say) becomes an entry of its own, so a save keeps it.
void select(QComboBox* box, const QString& value) {
    // findText matches the whole text and its case by default, so a stored "y" is not taken for
    // "Y" and gets its own entry. With "0", the decimals list grows from nine entries to ten; a
    // second client with "0" finds that entry and adds none. An empty value is added in the same
    // way, as a blank entry.
    if (box->findText(value) < 0)
        box->addItem(value);
    box->setCurrentText(value);
}

}  // namespace

CLNTMST_CUST::CLNTMST_CUST(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("CLNTMST_CUST"));
    setWindowTitle(QStringLiteral("Custodial Parameters"));
    PAR_CODE = ui::textBox(this, 10);
    // The boxes take what their columns hold, so that a save cuts no stored code.
    SEBI_REGNO = ui::textBox(this, 15);
    CPCODE = ui::textBox(this, 35);
    UCC_CODE = ui::textBox(this, 35);
    STPDECIMAL_FO = list(this, kDecimals);
    STP_BROKROUND_FO = list(this, kYesNo);
    MRATEDEC_FO = list(this, kDecimals);
    Combo2 = list(this, kYesNo);
    Cust_Stamp = list(this, kYesNo);
    Cust_Sebi = list(this, kYesNo);
    Cust_Trxn = list(this, kYesNo);
    Command1 = ui::button(QStringLiteral("Save(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    for (QLineEdit* box : {PAR_CODE, SEBI_REGNO, CPCODE, UCC_CODE})
        UpperCaseBox(box);
    // editingFinished comes on Enter as well as on leaving the box, so a client can be loaded
    // without moving the focus.
    connect(PAR_CODE, &QLineEdit::editingFinished, this, &CLNTMST_CUST::PAR_CODE_LostFocus);
    connect(Command1, &QPushButton::clicked, this, &CLNTMST_CUST::Command1_Click);
    // The key and the button share one slot, so both save in the same way.
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, &CLNTMST_CUST::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Client Code"), PAR_CODE);
    fields->addRow(QStringLiteral("SEBI Reg No"), SEBI_REGNO);
    fields->addRow(QStringLiteral("CP Code"), CPCODE);
    fields->addRow(QStringLiteral("Brokerage Up to Decimal"), STPDECIMAL_FO);
    fields->addRow(QStringLiteral("Brokerage Round"), STP_BROKROUND_FO);
    fields->addRow(QStringLiteral("UCC Code"), UCC_CODE);
    fields->addRow(QStringLiteral("Market Rate Decimal"), MRATEDEC_FO);
    fields->addRow(QStringLiteral("Stax Include in Brok Charge"), Combo2);
    fields->addRow(QStringLiteral("Stamp Duty"), Cust_Stamp);
    fields->addRow(QStringLiteral("SEBI Charges"), Cust_Sebi);
    fields->addRow(QStringLiteral("Transaction Charges"), Cust_Trxn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void CLNTMST_CUST::PAR_CODE_LostFocus() {
    const QString code = PAR_CODE->text().trimmed();
    // Passing through an empty code box is no error: nothing is loaded and no message appears.
    if (code.isEmpty())
        return;
    ui::guard([&] {
        const std::optional<CustodialSettings> c = CustodialSettings::load(session_, code);
        // Returns before any field is written, so an unknown code leaves the fields as they were.
        if (!c) {
            ui::dialogs().message(
                {QStringLiteral("Error"), QStringLiteral("Client Code does not exist"), ui::Icon::Critical}, this);
            PAR_CODE->setFocus();
            return;
        }
        SEBI_REGNO->setText(c->sebiRegNo);
        CPCODE->setText(c->cpCode);
        UCC_CODE->setText(c->uccCode);
        // The lists go through select() rather than setCurrentText alone, which would ignore a
        // value that is not listed and leave the former client's choice showing.
        select(STPDECIMAL_FO, c->decimals);
        select(STP_BROKROUND_FO, c->rounding);
        select(MRATEDEC_FO, c->rateDecimals);
        select(Combo2, c->includeStax);
        select(Cust_Stamp, c->stamp);
        select(Cust_Sebi, c->sebi);
        select(Cust_Trxn, c->trxn);
    });
}

void CLNTMST_CUST::Command1_Click() {
    ui::guard([&] {
        // Built from the widgets alone, with all ten settings filled in, so a field added to the
        // screen has to be added both here and in PAR_CODE_LostFocus.
        CustodialSettings c;
        c.sebiRegNo = SEBI_REGNO->text().trimmed();
        c.cpCode = CPCODE->text().trimmed();
        c.uccCode = UCC_CODE->text().trimmed();
        c.decimals = STPDECIMAL_FO->currentText();
        c.rounding = STP_BROKROUND_FO->currentText();
        c.rateDecimals = MRATEDEC_FO->currentText();
        c.includeStax = Combo2->currentText();
        c.stamp = Cust_Stamp->currentText();
        c.sebi = Cust_Sebi->currentText();
        c.trxn = Cust_Trxn->currentText();
        // The code is trimmed just as it is when loading, so both steps name the same client. A
        // false result ends here, before the success message.
        if (!c.save(session_, PAR_CODE->text().trimmed())) {
            ui::dialogs().message(
                {QStringLiteral("Error"), QStringLiteral("Client Code does not exist"), ui::Icon::Critical}, this);
            return;
        }
        ui::dialogs().message(
            {QStringLiteral("Message"), QStringLiteral("Custodial Detail Saved Successfully"), ui::Icon::Information},
            this);
    });
}

}  // namespace velto::billing
