/*
 * Asks the user to confirm a bill posting and leaves the answer in BILL_OK. Every way out ends in
 * accept or in the overridden reject, and both set the flag before the dialog closes.
 */
#include "MessageFrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::billing {

MessageFrm::MessageFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MessageFrm"));
    setWindowTitle(QStringLiteral("Message"));
    Label2 = new QLabel(QStringLiteral("BILL POSTED"), this);
    Label1 = new QLabel(QStringLiteral("TRIAL DIFFERENCE"), this);
    Text1 = new QLineEdit(this);
    Text1->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command2 = new QPushButton(QStringLiteral("CANCEL"), this);
    connect(Command1, &QPushButton::clicked, this, &MessageFrm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MessageFrm::Command2_Click);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 2, 1);
}

void MessageFrm::Command1_Click() {
    // Set before accept, since the caller reads it as soon as the modal call returns.
    BILL_OK = true;
    accept();
}

void MessageFrm::Command2_Click() { reject(); }

// Also clears a true left by an earlier OK when the same window is shown again.
void MessageFrm::reject() {
    BILL_OK = false;
    QDialog::reject();
}

}  // namespace velto::billing
