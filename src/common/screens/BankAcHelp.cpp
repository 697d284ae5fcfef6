/*
 * Lists the bank accounts that match an account number and a client code, and gives back the
 * picked account with its client. ShowDetail reads the matches into rows_ and writes them to the
 * grid in the same order. A pick is then looked up in rows_ by its position, so the two must
 * change together.
 */
#include "BankAcHelp.h"

#include "ScreenKit.h"
#include "clienthelp.h"
#include "platform/grids/Grid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

BankAcHelp::BankAcHelp(Session& session, const QString& clientCode, QWidget* parent)
    : PickList(
          {QStringLiteral("A/c No"), QStringLiteral("Bank Name"), QStringLiteral("Client"), QStringLiteral("Name")},
          {0, 2000, 0, 2500}, parent),
      session_(session) {
    setObjectName(QStringLiteral("BankAcHelp"));
    setWindowTitle(QStringLiteral("Bank Detail Help"));
    pickOnAnyColumn();

    Text1 = ui::textBox(this, 30);
    Text2 = ui::textBox(this, 10);
    cmdClientHelp = ui::button(QStringLiteral("..."), this);
    cmdClose = ui::button(QStringLiteral("Close"), this);
    connect(Text1, &QLineEdit::textChanged, this, &BankAcHelp::ShowDetail);
    connect(cmdClientHelp, &QPushButton::clicked, this, &BankAcHelp::cmdClientHelp_Click);
    connect(cmdClose, &QPushButton::clicked, this, &BankAcHelp::reject);

    auto* code = new QHBoxLayout;
    code->addWidget(Text2);
    code->addWidget(cmdClientHelp);
    auto* filters = new QFormLayout;
    filters->addRow(QStringLiteral("A/C No."), Text1);
    filters->addRow(QStringLiteral("Code"), code);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(grid());
    layout->addLayout(buttons);
    resize(640, 400);

    // Set before the first search, so that the window opens already filtered by the given client.
    Text2->setText(clientCode);
    ShowDetail();
}

void BankAcHelp::ShowDetail() {
    ui::guard([&] {
        rows_ = searchBankAccounts(session_, Text1->text(), Text2->text());
        list(static_cast<int>(rows_.size()));
        // Data starts at grid row 1 while rows_ starts at 0: grid row 1 shows rows_[0].
        for (int r = 1; r <= rows_.size(); ++r) {
            const BankAccountRow& row = rows_[r - 1];
            grid()->setText(r, AccountColumn, row.accountNo);
            grid()->setText(r, BankColumn, row.bankName);
            grid()->setText(r, ClientColumn, row.clientCode);
            grid()->setText(r, NameColumn, row.clientName);
        }
    });
}

void BankAcHelp::cmdClientHelp_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // An empty v_client leaves the code box as it was. A new code does not list by itself, since
    // only Text1 is connected to ShowDetail.
    if (!help.v_client.isEmpty())
        Text2->setText(help.v_client);
}

// Reads the stored row rather than the grid's cells; `index` counts from 0 and must lie within
// rows_.
void BankAcHelp::take(int index) {
    v_BkAcno = rows_[index].accountNo;
    V_BkClient = rows_[index].clientCode;
}

void BankAcHelp::clearResults() {
    v_BkAcno.clear();
    V_BkClient.clear();
}

}  // namespace velto
