/*
 * Runs a form that adds, looks up and deletes contracts, with saveContract, findContract and
 * deleteContracts doing the work on the data. Save and Delete check the boxes first, send the
 * first gap to refuse(), and go on only when ui::guard reports that the guarded call succeeded. On
 * success both end in cmdRefresh_Click, which readies the form for the next contract. The look-up
 * goes the other way: the picked name passes through getcontdata into the boxes.
 */
#include "ContractEntry.h"

#include "common/ColumnLimits.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/conthelp.h"
#include "masters/contracts/ManualContracts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/format/Format.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

const QString kValidate = QStringLiteral("Validate");

}  // namespace

ContractEntry::ContractEntry(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    // Menus and rights know the window by its form name.
    setObjectName(QStringLiteral("contspec"));
    setWindowTitle(QStringLiteral("Contract Specification"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuHelp = options->addAction(QStringLiteral("Contract Help"), this, &ContractEntry::cmdHelp_Click);
    mnuHelp->setShortcut(Qt::Key_F4);
    mnuSave = options->addAction(QStringLiteral("Save"), this, &ContractEntry::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuRefresh = options->addAction(QStringLiteral("Refresh"), this, &ContractEntry::cmdRefresh_Click);
    mnuRefresh->setShortcut(Qt::Key_F2);
    mnuDelete = options->addAction(QStringLiteral("Delete"), this, &ContractEntry::cmdDelete_Click);
    mnuDelete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &ContractEntry::cmdExit_Click);

    // Both lists are editable, so a value outside the list can be typed. It also lets
    // setCurrentText show a text that is not among the items, which a fixed list would ignore.
    cboInstrument = new QComboBox(this);
    cboInstrument->setEditable(true);
    cboInstrument->addItem(QStringLiteral("FUTCUR"));
    cboExchange = new QComboBox(this);
    cboExchange->setEditable(true);
    // The width stays 0 when the column limits can't be read. The guard sits around this one call,
    // so the rest of the window is still built.
    int symbolWidth = 0;
    ui::guard([&] { symbolWidth = ColumnLimits(session_, tables::CUCONTRACTS).width(QStringLiteral("SYMBOL")); });
    txtSymbol = ui::textBox(this, symbolWidth);
    txtExpiry = ui::textBox(this, 10);
    txtLot = ui::textBox(this);
    for (QLineEdit* box : {txtSymbol, txtExpiry, txtLot})
        UpperCaseBox(box);
    cmdHelp = ui::button(QStringLiteral("F4"), this);
    lblContract = new QLabel(this);
    cmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    cmdRefresh = ui::button(QStringLiteral("Refresh(F2)"), this);
    cmdDelete = ui::button(QStringLiteral("Delete(Ctrl+D)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);

    connect(cmdSave, &QPushButton::clicked, this, &ContractEntry::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &ContractEntry::cmdRefresh_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &ContractEntry::cmdDelete_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &ContractEntry::cmdHelp_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ContractEntry::cmdExit_Click);
    onLostFocus(txtExpiry, [this] { CheckDateBox(txtExpiry); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Instrument Type"), this), 0, 0);
    grid->addWidget(cboInstrument, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Exchange"), this), 0, 2);
    grid->addWidget(cboExchange, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Underlying Symbol"), this), 1, 0);
    auto* symbol = new QHBoxLayout;
    symbol->addWidget(txtSymbol);
    symbol->addWidget(cmdHelp);
    grid->addLayout(symbol, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Expiry Date"), this), 2, 0);
    grid->addWidget(txtExpiry, 2, 1);
    grid->addWidget(lblContract, 2, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Lot Size"), this), 3, 0);
    grid->addWidget(txtLot, 3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {cmdSave, cmdRefresh, cmdDelete, cmdExit})
        buttons->addWidget(each);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Tab follows the order of creation unless told otherwise, and cmdHelp is made between txtLot
    // and cmdSave. The last call puts Save directly after the lot, in step with the Enter key.
    setTabOrder(txtSymbol, txtExpiry);
    setTabOrder(txtExpiry, txtLot);
    setTabOrder(txtLot, cmdSave);

    // Filling comes first, because adding items to an empty combo box selects one of them and
    // would replace the session's exchange.
    FillExchangeCombo(session_, cboExchange);
    cboExchange->setCurrentText(session_.currentExchange);
    txtSymbol->setFocus();
}

// Looks for the pair whose first widget holds the focus, or contains the widget that does, and
// moves to the second: Enter in the expiry box goes to the lot. Returning there keeps the key from
// QDialog, which would press the default button. Enter on a widget that starts no pair, such as
// Save, and other keys such as Esc go on to QDialog.
void ContractEntry::keyPressEvent(QKeyEvent* event) {
    // Enter moves on: symbol, expiry, lot, then Save; from either list to the next field.
    const QList<std::pair<QWidget*, QWidget*>> next{{cboInstrument, cboExchange},
                                                    {cboExchange, txtSymbol},
                                                    {txtSymbol, txtExpiry},
                                                    {txtExpiry, txtLot},
                                                    {txtLot, cmdSave}};
    if (isEnterKey(event->key()))
        for (const auto& [from, to] : next)
            if (from->isAncestorOf(focusWidget()) || focusWidget() == from) {
                to->setFocus();
                return;
            }
    QDialog::keyPressEvent(event);
}

// The focus moves after the message is closed, so the user lands in the field to correct. It
// returns void, which lets a handler stop with "return refuse(...)".
void ContractEntry::refuse(const QString& text, QWidget* field) {
    ui::inform(kValidate, text, this);
    field->setFocus();
}

void ContractEntry::cmdSave_Click() {
    if (txtSymbol->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Symbol is Missing!"), txtSymbol);
    if (txtExpiry->text().isEmpty())
        return refuse(QStringLiteral("Expiry Date is Missing!"), txtExpiry);
    if (txtLot->text().isEmpty())
        return refuse(QStringLiteral("Multiplier is Missing!"), txtLot);
    // The lot is compared as a number, so "0" passes the check for an empty box above but is
    // refused here.
    const double lot = format::leadingNumber(txtLot->text());
    // A negative lot would turn every quantity divided by it negative.
    if (lot <= 0)
        return refuse(QStringLiteral("Invalid Multiplier!"), txtLot);
    // Filled inside the guard. When the guard returns false the value means nothing, so it is read
    // only after the check of done.
    ContractSaved saved{};
    const bool done = ui::guard([&] {
        ManualContract contract;
        contract.exchange = cboExchange->currentText();
        contract.instrumentType = cboInstrument->currentText();
        contract.symbol = txtSymbol->text();
        // The conversion runs inside the guard and before saveContract, so an expiry that makes it
        // throw saves nothing.
        contract.expiry = ToDbDate(txtExpiry->text());
        contract.lot = lot;
        saved = saveContract(session_, contract);
    });
    if (!done)
        return;
    // The entries stay on show here, so the user can change the symbol or expiry and save again;
    // the refresh comes only after a real save.
    if (saved == ContractSaved::Exists) {
        ui::inform(kValidate, QStringLiteral("Contract Master Can't be Edited"), this);
        return;
    }
    ui::inform(kValidate, QStringLiteral("Contract Master Successfully Saved"), this);
    cmdRefresh_Click();
}

// Exchange, symbol and expiry choose what is deleted. Instrument type and lot are not passed on,
// so they don't narrow it and the lot may be empty.
void ContractEntry::cmdDelete_Click() {
    if (txtSymbol->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Symbol is Missing!"), txtSymbol);
    if (txtExpiry->text().isEmpty())
        return refuse(QStringLiteral("Expiry Date is Missing!"), txtExpiry);
    const QString exchange = cboExchange->currentText();
    QDate expiry;
    // The date is converted before the question, so the user is not asked to confirm a deletion
    // whose expiry can't be read.
    if (!ui::guard([&] { expiry = ToDbDate(txtExpiry->text()); }))
        return;
    // The three values go in by one arg() call, which fills the places in a single pass. With
    // chained calls a "%2" typed in the symbol would itself be replaced.
    if (!ui::askYesNo(QStringLiteral("Confirm"),
                      QStringLiteral("Delete the contracts of %1 expiring %2 on %3?")
                          .arg(txtSymbol->text(), txtExpiry->text(), exchange),
                      this))
        return;
    ContractDeletion deletion;
    if (!ui::guard([&] { deletion = deleteContracts(session_, exchange, txtSymbol->text().trimmed(), expiry); }))
        return;
    // Uses are reported before the count is looked at, because a deletion refused for them would
    // otherwise read as nothing found. Two entries A and B show as "A, B".
    if (!deletion.inUse.isEmpty()) {
        ui::inform(kValidate,
                   QStringLiteral("Trades or closing prices of %1 use %2! Contract Master can't be Deleted")
                       .arg(exchange, deletion.inUse.join(QStringLiteral(", "))),
                   this);
        return;
    }
    if (deletion.deleted == 0) {
        ui::inform(QStringLiteral("Message"), QStringLiteral("No Contract Master Detail Found to Remove"), this);
        return;
    }
    ui::inform(QStringLiteral("Message"), QStringLiteral("Contract Master Detail Removed Successfully"), this);
    cmdRefresh_Click();
}

// The exchange goes back to the session's current one, not to blank. The instrument type stays as
// chosen, ready for the next contract.
void ContractEntry::cmdRefresh_Click() {
    cboExchange->setCurrentText(session_.currentExchange);
    txtSymbol->clear();
    txtExpiry->clear();
    txtLot->clear();
    lblContract->clear();
}

void ContractEntry::cmdHelp_Click() {
    conthelp help(session_, this);
    // v_exch goes in as the exchange on the form and is read back afterwards together with v_cont,
    // so the search uses the pair the look-up ended with.
    help.v_exch = cboExchange->currentText();
    ui::runModal(help);
    if (help.picked())
        getcontdata(help.v_exch, help.v_cont);
}

// Copies a found contract into the form. A null lot gives an empty box, which Save refuses. The
// lot is written with up to 15 significant digits: 1250000 shows as "1250000", where the default
// of six would give "1.25e+06".
void ContractEntry::getcontdata(const QString& exchange, const QString& contractName) {
    ui::guard([&] {
        const std::optional<ContractRow> contract = findContract(session_, exchange, contractName);
        if (!contract)
            return;
        txtSymbol->setText(contract->symbol);
        txtExpiry->setText(files::writeDdMmYyyy(contract->expiry));
        cboInstrument->setCurrentText(contract->instrumentType);
        lblContract->setText(contract->name);
        // The lot, which is what Save stores from this box.
        txtLot->setText(contract->lot.isNull() ? QString() : QString::number(contract->lot.toDouble(), 'g', 15));
    });
}

void ContractEntry::cmdExit_Click() { close(); }

}  // namespace velto::masters
