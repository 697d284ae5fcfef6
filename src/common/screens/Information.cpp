/*
 * Shows three values of the session, the database name, the machine's address and the program
 * folder, in a small dialog. The constructor creates the boxes and then fills them once through
 * Form_Load; nothing typed into them is written back to the session.
 */
#include "Information.h"

#include "ScreenKit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

Information::Information(const Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Information"));
    setWindowTitle(QStringLiteral("Information"));
    Label1 = new QLabel(QStringLiteral("Database Name"), this);
    Label2 = new QLabel(QStringLiteral("Machine IP"), this);
    Label3 = new QLabel(QStringLiteral("Program Folder"), this);
    Text1 = ui::textBox(this);
    Text2 = ui::textBox(this);
    Text3 = ui::textBox(this);
    Command1 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* fields = new QFormLayout;
    fields->addRow(Label1, Text1);
    fields->addRow(Label2, Text2);
    fields->addRow(Label3, Text3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // Esc closes through the dialog's reject, as the button does.
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    // Has to follow the creation of the three text boxes, which Form_Load uses without a check.
    Form_Load();
}

void Information::Form_Load() {
    // The texts are copies taken at this moment, so a later change in the session does not appear
    // until Form_Load runs again.
    Text1->setText(session_.comdb);
    Text2->setText(session_.vars.machineIp);
    Text3->setText(session_.applicationFolder);
}

}  // namespace velto
