#include "CreateUpdateBal.h"

#include "common/Ledger.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "utilities/OpeningBalances.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::utilities {

CreateUpdateBal::CreateUpdateBal(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("CreateUpdateBal"));
    setWindowTitle(QStringLiteral("Create/Update Balance"));
    Text1 = ui::textBox(this, 10);
    Command1 = ui::button(QStringLiteral("Start"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Client"), Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &CreateUpdateBal::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    ui::exitOnEscape(*this);
}

void CreateUpdateBal::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        const RewriteResult result = OpeningBalances(session_).start();
        busy.release();
        ui::dialogs().message(result.message, this);
    });
}

void CreateUpdateBal::BalanceUpdate(const QString& EXCHANGE, const QString& client, double Amount) {
    PostOpeningBalance(session_, EXCHANGE, client, Amount);
}

}  // namespace velto::utilities
