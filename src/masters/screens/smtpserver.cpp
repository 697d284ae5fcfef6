#include "smtpserver.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "masters/CompanySettings.h"
#include "platform/dialogs/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

smtpserver::smtpserver(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("smtpserver"));
    setWindowTitle(QStringLiteral("SMTP Server Detail Edit/Entry"));
    setFont(QFont(QStringLiteral("Verdana"), font().pointSize()));

    Text1 = ui::textBox(this, 40);
    Text2 = ui::textBox(this, 40);
    Text3 = newPasswordBox(this);
    Text3->setMaxLength(30);
    Text4 = ui::textBox(this, 40);
    LowerCaseBox(Text4);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4}) {
        EnterMovesOn(box);
        onGotFocus(box, [box] { SelectAllText(box); });
    }
    Command1 = ui::button(QStringLiteral("&Save"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &smtpserver::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &smtpserver::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("SMTP Host Name"), Text1);
    form->addRow(QStringLiteral("SMTP Login ID"), Text2);
    form->addRow(QStringLiteral("SMTP Login Password"), Text3);
    form->addRow(QStringLiteral("Registered Certificate Mail ID"), Text4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    ui::guard([&] {
        const MailServerSettings settings = readMailServerSettings(session_);
        Text1->setText(settings.host);
        Text2->setText(settings.userId);
        Text3->setText(settings.password);
        Text4->setText(settings.certificateMailId);
        passwordOpened_ = settings.passwordOpened;
    });
}

void smtpserver::Command1_Click() {
    // A password this workstation could not open is kept unless another is typed.
    std::optional<QString> password;
    if (passwordOpened_ || !Text3->text().isEmpty())
        password = Text3->text();
    const MailServerSettings settings{Text1->text(), Text2->text(), {}, Text4->text()};
    if (!ui::guard([&] { saveMailServerSettings(session_, settings, password); }))
        return;
    if (password)
        passwordOpened_ = true;
    ui::inform(QStringLiteral("Message"), QStringLiteral("SMTP Server Detail Successfully Updated"), this);
}

}  // namespace velto::masters
