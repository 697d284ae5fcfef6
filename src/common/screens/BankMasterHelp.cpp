/*
 * Lists the banks at opening and narrows them as the user types, by name, MICR or IFSC code.
 * Form_Load and txtSearch_Change both end in fill, which keeps the rows in rows_ and writes them
 * to the grid. A pick copies its row from there into the public results. When a read fails, the
 * error is shown and the former list stays, because fill is not reached.
 */
#include "BankMasterHelp.h"

#include "common/ErrorReporter.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto {

namespace {

// Twips of one character of the grid's font, for widths given in characters.
constexpr int kCharacter = 120;

}  // namespace

// The widths are in twips: 10 characters make 1200, 17 make 2040.
BankMasterHelp::BankMasterHelp(Session& session, QWidget* parent)
    : PickList(
          {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Micr No."), QStringLiteral("IFSC Code.")},
          {10 * kCharacter, 20 * kCharacter, 17 * kCharacter, 17 * kCharacter}, parent),
      session_(session) {
    setObjectName(QStringLiteral("BankMasterHelp"));
    setWindowTitle(QStringLiteral("Bank Master Help"));

    txtSearch = new QLineEdit(this);
    optName = new QRadioButton(QStringLiteral("Bank Name"), this);
    optMicr = new QRadioButton(QStringLiteral("Micr No"), this);
    optIfsc = new QRadioButton(QStringLiteral("IFSC"), this);
    optMicr->setChecked(true);
    cmdExit = new QPushButton(QStringLiteral("Exit(Esc)"), this);
    // In a dialog, Enter can press an auto-default button; with that turned off, Enter in the
    // search box does not press Exit.
    cmdExit->setAutoDefault(false);
    connect(txtSearch, &QLineEdit::textChanged, this, &BankMasterHelp::txtSearch_Change);
    connect(cmdExit, &QPushButton::clicked, this, &BankMasterHelp::reject);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(txtSearch);
    for (QRadioButton* option : {optName, optMicr, optIfsc})
        search->addWidget(option);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grid());
    layout->addLayout(buttons);
    resize(760, 420);
    Form_Load();
}

void BankMasterHelp::Form_Load() {
    // Caught here because the constructor calls this: an exception let through would keep the
    // window from being built at all.
    try {
        fill(allBanks(session_));
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void BankMasterHelp::txtSearch_Change() {
    // The buttons are read at each change of the text, which is what starts a search. MICR,
    // checked at opening, is also the case left when neither of the others is checked.
    const BankSearchBy by = optName->isChecked()   ? BankSearchBy::Name
                            : optIfsc->isChecked() ? BankSearchBy::Ifsc
                                                   : BankSearchBy::Micr;
    try {
        fill(searchBanks(session_, by, txtSearch->text()));
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void BankMasterHelp::fill(const QList<BankRow>& rows) {
    rows_ = rows;
    // One empty row always follows the banks.
    list(static_cast<int>(rows.size()), 1);
    // With three banks, grid rows 1 to 3 are filled and row 4 stays empty.
    for (int r = 1; r <= rows.size(); ++r) {
        const BankRow& row = rows[r - 1];
        grid()->setText(r, CodeColumn, row.bankCode);
        grid()->setText(r, NameColumn, row.bankName);
        grid()->setText(r, MicrColumn, row.micr);
        grid()->setText(r, IfscColumn, row.ifsc);
    }
}

// The empty last grid row has no entry in rows_, so `index` must stay below the size of rows_.
void BankMasterHelp::take(int index) {
    bank = rows_[index];
    V_BANKCODE = bank.bankCode;
    V_BANKNAME = bank.bankName;
    V_MICR = bank.micr;
    V_BANK_ADD1 = bank.add1;
    V_BANK_ADD2 = bank.add2;
    V_IFSC = bank.ifsc;
}

// Empties what take fills; a result added there needs its line here too, or an old value could
// outlive its pick.
void BankMasterHelp::clearResults() {
    bank = {};
    V_BANKCODE.clear();
    V_BANKNAME.clear();
    V_MICR.clear();
    V_BANK_ADD1.clear();
    V_BANK_ADD2.clear();
    V_IFSC.clear();
}

}  // namespace velto
