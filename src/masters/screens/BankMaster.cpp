/*
 * Lets the user keep bank branch rows by MICR code and load a whole branch file. Leaving the MICR
 * box or picking a row in the help window leads to showBank, which looks the code up and fills the
 * other boxes. Save hands the boxes to saveBank as one row and then empties them. The import panel
 * starts hidden, opens from the Options menu, and gives its path to importBankFile with a callback
 * that keeps the record count moving.
 */
#include "BankMaster.h"

#include "ScreenParts.h"
#include "common/SchemaSteps.h"
#include "common/screens/BankMasterHelp.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "masters/BankMaster.h"
#include "masters/ReferenceSteps.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/Twips.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

BankMaster::BankMaster(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("BankMaster"));
    setWindowTitle(QStringLiteral("Bank Master"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuSave = options->addAction(QStringLiteral("Save"), this, &BankMaster::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &BankMaster::close);
    mnuBankImport = options->addAction(QStringLiteral("Bank File Import"), this, &BankMaster::mnuBankImport_Click);
    // The button names F2, so the key does what it does.
    actRefresh = new QAction(this);
    actRefresh->setShortcut(Qt::Key_F2);
    connect(actRefresh, &QAction::triggered, this, &BankMaster::cmdRefresh_Click);
    addAction(actRefresh);

    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(entryPart());
    layout->addWidget(importPanel());
    // importPanel() must have run before this, because it creates fraImport; until then the
    // pointer is null.
    fraImport->hide();
    // The schema steps run while the window is being built, before the user can look up or save a
    // row. The guard keeps a failure from escaping the constructor.
    ui::guard([&] { ensure(session_, bankMasterSteps()); });
}

QWidget* BankMaster::entryPart() {
    auto* part = new QWidget(this);
    txtMicr = entryBox(part, 16);
    // The column holds 16 characters; a longer code could never be saved.
    txtIfsc = entryBox(part, 16);
    txtBankName = entryBox(part, 50);
    txtAdd1 = entryBox(part, 25);
    txtAdd2 = entryBox(part, 25);
    txtAdd3 = entryBox(part, 25);
    txtCity = entryBox(part, 20);
    txtPinCode = entryBox(part, 6);
    for (QLineEdit* box : {txtMicr, txtBankName, txtAdd1})
        onGotFocus(box, [box] { SelectAllText(box); });
    // Leaving the MICR box starts the lookup, so a stored branch is on show before the user goes
    // on to change it.
    onLostFocus(txtMicr, [this] { txtMicr_LostFocus(); });
    cmdHelp = button(QStringLiteral("..."), part);
    cmdSave = button(QStringLiteral("Save(F9)"), part);
    cmdRefresh = button(QStringLiteral("Refresh(F2)"), part);
    cmdExit = button(QStringLiteral("Exit(Esc)"), part);
    connect(cmdHelp, &QPushButton::clicked, this, &BankMaster::cmdHelp_Click);
    connect(cmdSave, &QPushButton::clicked, this, &BankMaster::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &BankMaster::cmdRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &BankMaster::close);

    auto* micr = new QHBoxLayout;
    micr->addWidget(txtMicr);
    micr->addWidget(cmdHelp);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("MICR No."), micr);
    form->addRow(QStringLiteral("IFSC Code"), txtIfsc);
    form->addRow(QStringLiteral("Bank Name"), txtBankName);
    form->addRow(QStringLiteral("Address"), txtAdd1);
    form->addRow(QString(), txtAdd2);
    form->addRow(QString(), txtAdd3);
    form->addRow(QStringLiteral("City"), txtCity);
    form->addRow(QStringLiteral("Pin Code"), txtPinCode);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(part);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return part;
}

QGroupBox* BankMaster::importPanel() {
    fraImport = new QGroupBox(QStringLiteral("Import of Bank Detail (CD10)"), this);
    txtFileName = new QLineEdit(fraImport);
    cmdBrowse = button(QStringLiteral("..."), fraImport);
    txtRecords = new QLineEdit(fraImport);
    txtRecords->setReadOnly(true);
    cmdImport = button(QStringLiteral("Import"), fraImport);
    cmdImportExit = button(QStringLiteral("Exit"), fraImport);
    connect(cmdBrowse, &QPushButton::clicked, this, &BankMaster::cmdBrowse_Click);
    connect(cmdImport, &QPushButton::clicked, this, &BankMaster::cmdImport_Click);
    connect(cmdImportExit, &QPushButton::clicked, this, &BankMaster::close);

    auto* file = new QHBoxLayout;
    file->addWidget(txtFileName);
    file->addWidget(cmdBrowse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("File Name"), file);
    form->addRow(QStringLiteral("Records"), txtRecords);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdImportExit);
    auto* layout = new QVBoxLayout(fraImport);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("CD10 file from CDSL Online"), fraImport));
    return fraImport;
}

// cmdRefresh_Click clears exactly these boxes. An entry box missing from this list would keep its
// old text after Save and Refresh. The import panel's boxes are not in it, so a refresh leaves
// them alone.
QList<QLineEdit*> BankMaster::fields() const {
    return {txtMicr, txtIfsc, txtBankName, txtAdd1, txtAdd2, txtAdd3, txtCity, txtPinCode};
}

void BankMaster::txtMicr_LostFocus() {
    if (!txtMicr->text().isEmpty())
        showBank();
}

// Fills the boxes from the row stored under the typed MICR code. An unknown code gives a blank
// row, so the details of the branch shown before are wiped and can't be saved under the new code.
// txtMicr itself is not written here.
void BankMaster::showBank() {
    try {
        const std::optional<BankRow> bank = bankOfMicr(session_, txtMicr->text());
        const BankRow shown = bank.value_or(BankRow{{}, {}, txtMicr->text(), {}, {}, {}, {}, {}, {}});
        txtIfsc->setText(shown.ifsc);
        txtBankName->setText(shown.bankName);
        txtAdd1->setText(shown.add1);
        txtAdd2->setText(shown.add2);
        txtAdd3->setText(shown.add3);
        txtCity->setText(shown.city);
        txtPinCode->setText(shown.pinCode);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the save reports the fault
        // The fields keep what they show; the save reports what is wrong.
    }
}

void BankMaster::cmdHelp_Click() {
    BankMasterHelp help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted || help.V_MICR.isEmpty())
        return;
    // Setting the text from code moves no focus, so the lost-focus lookup does not run and
    // showBank has to be called directly.
    txtMicr->setText(help.V_MICR);
    showBank();
}

void BankMaster::cmdSave_Click() {
    // The code is checked trimmed, so a MICR of three spaces counts as missing. No other box is
    // required here.
    if (txtMicr->text().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("MICR No. is Mandatory!"), this);
        txtMicr->setFocus();
        return;
    }
    ui::guard([&] {
        // Values go by position: an empty first one, then bank name, MICR, three address lines,
        // city, pin code and, last, IFSC. All but the first are texts, so two swapped ones would
        // still compile.
        saveBank(session_, {{},
                            txtBankName->text(),
                            txtMicr->text(),
                            txtAdd1->text(),
                            txtAdd2->text(),
                            txtAdd3->text(),
                            txtCity->text(),
                            txtPinCode->text(),
                            txtIfsc->text()});
        // Reached only when saveBank did not throw; after a failure the typed text stays in the
        // boxes.
        ui::inform(QStringLiteral("Message"), QStringLiteral("Bank Details Successfully Saved"), this);
        cmdRefresh_Click();
    });
}

void BankMaster::cmdRefresh_Click() {
    for (QLineEdit* box : fields())
        box->clear();
}

void BankMaster::mnuBankImport_Click() {
    fraImport->show();
    // Widens the window for the panel and keeps its height. A twip is 1/1440 inch, so 14640 twips
    // are about 10.2 inches.
    resize(ui::twips(14640), height());
}

void BankMaster::cmdBrowse_Click() {
    const QString path = ui::dialogs().openFile(QStringLiteral("Bank File"), QString(),
                                                QStringLiteral("Text Files (*.txt);;All Files (*.*)"), this);
    // A cancelled chooser gives an empty path; the name already in the box then stays.
    if (!path.isEmpty())
        txtFileName->setText(path);
}

void BankMaster::cmdImport_Click() {
    // Stays disabled until the result box is closed, so clicks that pile up during a long import
    // don't start a second one.
    cmdImport->setEnabled(false);
    RunResult result;
    {
        // The inner block ends the busy pointer before the result box opens. The result is
        // declared outside so that it outlives the block.
        ui::BusyPointer busy;
        txtRecords->setText(QStringLiteral("0"));
        BankImportRequest request;
        request.path = txtFileName->text();
        // The import runs inside this click, so normal painting waits. repaint() draws the count
        // at once, where setText alone would show it only later.
        request.progress = [this](qint64 lines) {
            txtRecords->setText(QString::number(lines));
            txtRecords->repaint();
        };
        result = importBankFile(session_, request);
    }
    // The last progress value counted lines; this puts the result's row count in its place.
    txtRecords->setText(QString::number(result.rows));
    ui::messageBox(result.message.title, result.message.text, result.message.icon, ui::Buttons::Ok, this);
    cmdImport->setEnabled(true);
}

}  // namespace velto::masters
