#include "FirstRunDialog.h"

#include "platform/dialogs/Dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace velto::app {

FirstRunDialog::FirstRunDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Create the demo company"));
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel(QStringLiteral("The demo company needs its first administrator."), this));
    userId_ = new QLineEdit(QStringLiteral("ADMIN"), this);
    userId_->setMaxLength(10);
    name_ = new QLineEdit(QStringLiteral("Administrator"), this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(20);
    confirm_ = new QLineEdit(this);
    confirm_->setEchoMode(QLineEdit::Password);
    confirm_->setMaxLength(20);
    form->addRow(QStringLiteral("User Id"), userId_);
    form->addRow(QStringLiteral("User Name"), name_);
    form->addRow(QStringLiteral("Password"), password_);
    form->addRow(QStringLiteral("Confirm Password"), confirm_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstRunDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FirstRunDialog::reject);
    form->addRow(buttons);
}

DemoAdministrator FirstRunDialog::administrator() const {
    return {userId_->text().trimmed().toUpper(), name_->text().trimmed(), password_->text()};
}

void FirstRunDialog::accept() {
    if (userId_->text().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Enter the administrator's user id."), this);
        return;
    }
    if (password_->text().size() < 5) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("The password must have at least 5 characters."), this);
        return;
    }
    if (password_->text() != confirm_->text()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("The two passwords differ."), this);
        return;
    }
    QDialog::accept();
}

}  // namespace velto::app
