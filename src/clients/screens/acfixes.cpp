#include "acfixes.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

struct Default {
    std::optional<QString> AccountFixes::*member;
    const char* label;
    QStringList values;
    bool left;  // the column it stands in
};

const QStringList kMethods = {QStringLiteral("Charge"), QStringLiteral("Pay"), QStringLiteral("Ignore")};
const QStringList kCpn = {QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("N")};
const QStringList kYn = {QStringLiteral("Y"), QStringLiteral("N")};
const QStringList kDecimals = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                               QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};

const Default kDefaults[] = {
    {&AccountFixes::brokDec, "Brokerage Upto Decimal:", kDecimals, true},
    {&AccountFixes::stampDtApp, "Stamp Duty Applied", kCpn, true},
    {&AccountFixes::trnFee, "Transaction Fee Applied", kCpn, true},
    {&AccountFixes::splMgn, "Special Margin Applied(Y/N)", kYn, true},
    {&AccountFixes::staxMethod, "Service Tax Method", kMethods, true},
    {&AccountFixes::staxTrnFee, "S.Tax on Transaction Fee(C/P/N)", kCpn, true},
    {&AccountFixes::cmAccount, "Cash Margin Code", kYn, true},
    {&AccountFixes::dmAccount, "Daily MTM A/c Code", kYn, true},
    {&AccountFixes::brokMethod, "Brokerage Method(Charge/Pay)", kMethods, false},
    {&AccountFixes::contNote, "Generate Contract Note", kYn, false},
    {&AccountFixes::margPostApp, "Margin Posting Applied(MG13)", kYn, false},
    {&AccountFixes::regMgn, "Regular Margin Applied(Y/N)", kYn, false},
    {&AccountFixes::delvMgn, "Delivery Margin Applied(Y/N)", kYn, false},
    {&AccountFixes::email, "Send Report throught Email", kYn, false},
    {&AccountFixes::intCal, "Interest Applied", kYn, false},
    {&AccountFixes::staxStamp, "Stax on Stampduty", kCpn, false},
};

}  // namespace

acfixes::acfixes(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("acfixes"));
    setWindowTitle(QStringLiteral("Account Fixes"));

    txtPassword = newPasswordBox(this);
    cmdSave = ui::button(QStringLiteral("&Save"), this);
    cmdSave->setEnabled(false);
    cmdExit = ui::button(QStringLiteral("&Exit"), this);
    connect(txtPassword, &QLineEdit::textChanged, this, &acfixes::txtPassword_Change);
    connect(cmdSave, &QPushButton::clicked, this, &acfixes::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &acfixes::reject);

    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    for (const Default& d : kDefaults) {
        // Only the values offered: a stored value outside them shows an empty list.
        auto* box = new QComboBox(this);
        box->addItems(d.values);
        box->setObjectName(QLatin1String(d.label));
        (d.left ? left : right)->addRow(QLatin1String(d.label), box);
        lists_ << box;
    }
    auto* password = new QFormLayout;
    password->addRow(QStringLiteral("Admin Password"), txtPassword);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Automatic Open Account"), this));
    layout->addLayout(password);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    Form_Load();
    txtPassword->setFocus();
}

QComboBox* acfixes::list(const QString& label) const {
    for (QComboBox* box : lists_)
        if (box->objectName() == label)
            return box;
    return nullptr;
}

void acfixes::Form_Load() {
    ui::guard([&] {
        const AccountFixes fixes = AccountFixes::read(session_).value_or(AccountFixes{});
        for (qsizetype i = 0; i < lists_.size(); ++i) {
            const std::optional<QString>& value = fixes.*kDefaults[i].member;
            lists_[i]->setCurrentIndex(value ? lists_[i]->findText(*value) : -1);
        }
    });
}

void acfixes::txtPassword_Change() {
    // Once opened, Save stays open while the window does.
    if (cmdSave->isEnabled())
        return;
    ui::guard([&] { cmdSave->setEnabled(AccountFixes::maySave(session_, txtPassword->text())); });
}

void acfixes::cmdSave_Click() {
    if (!cmdSave->isEnabled())
        return;
    AccountFixes fixes;
    for (qsizetype i = 0; i < lists_.size(); ++i) {
        const QString value = lists_[i]->currentText();
        fixes.*kDefaults[i].member = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    }
    if (!ui::guard([&] { fixes.save(session_); }))
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("Account Fixes Successfully Updated"), this);
    Form_Load();
}

}  // namespace velto::clients
