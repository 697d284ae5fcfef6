/*
 * Asks for the demo company's first administrator and closes with OK only when the entries would
 * be accepted for a new company. Both accept and the caller take the entries through
 * administrator(), so what was checked is what is used.
 */
#include "FirstRunDialog.h"

#include "common/UserId.h"
#include "platform/dialogs/Dialogs.h"
#include "utilities/security/PasswordPolicy.h"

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
    userId_->setMaxLength(kUserIdWidth);
    name_ = new QLineEdit(QStringLiteral("Administrator"), this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    confirm_ = new QLineEdit(this);
    confirm_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User Id"), userId_);
    form->addRow(QStringLiteral("User Name"), name_);
    form->addRow(QStringLiteral("Password"), password_);
    form->addRow(QStringLiteral("Confirm Password"), confirm_);
    // Stated before the user types, not learnt from a refusal.
    form->addRow(new QLabel(utilities::passwordPolicyRule(), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstRunDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FirstRunDialog::reject);
    form->addRow(buttons);
}

DemoAdministrator FirstRunDialog::administrator() const {
    // The password is taken exactly as typed, since a space at either end is part of it; the id
    // and name are trimmed.
    return {userId_->text().trimmed().toUpper(), name_->text().trimmed(), password_->text()};
}

// Overrides the dialog's own accept, so the OK button cannot close it past these checks. The
// entries are tested as part of the complete demo company, by the same refusal rules as any new
// one.
void FirstRunDialog::accept() {
    // The first administrator is held to what user maintenance asks of every user.
    QString refusal = newCompanyRefusal(demoCompany(administrator()));
    // Compared only when nothing else is refused, so the user sees one message at a time.
    if (refusal.isEmpty() && password_->text() != confirm_->text())
        refusal = QStringLiteral("The two passwords differ.");
    if (!refusal.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), refusal, this);
        // Returning without the base class's accept keeps the dialog open with the entries in
        // place.
        return;
    }
    QDialog::accept();
}

}  // namespace velto::app
