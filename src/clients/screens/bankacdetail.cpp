#include "bankacdetail.h"

#include "common/Lookups.h"
#include "common/screens/BankAcHelp.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

void refuse(QWidget* parent, const QString& text) {
    ui::messageBox(QStringLiteral("Message"), text, ui::Icon::Warning, ui::Buttons::Ok, parent);
}
void completed(QWidget* parent, const QString& text) { ui::inform(QStringLiteral("Message"), text, parent); }

QLineEdit* capitals(QWidget* parent, int width) {
    QLineEdit* box = ui::textBox(parent, width);
    UpperCaseBox(box);
    EnterMovesOn(box);
    return box;
}

}  // namespace

bankacdetail::bankacdetail(Session& session, QWidget* parent) : QDialog(parent), session_(session), accounts_(session) {
    setObjectName(QStringLiteral("bankacdetail"));
    setWindowTitle(QStringLiteral("Bank Account Detail"));

    Text1 = capitals(this, 10);
    cmdClientHelp = ui::button(QStringLiteral("..."), this);
    txtName = capitals(this, 0);
    txtName->setReadOnly(true);
    txtAcNo = capitals(this, 20);
    cmdAccountHelp = ui::button(QStringLiteral("..."), this);
    chkPrincipal = new QCheckBox(QStringLiteral("Principal Bank A/C No."), this);
    txtBankName = capitals(this, 50);
    txtAdd1 = capitals(this, 100);
    txtAdd2 = capitals(this, 100);
    txtAdd3 = capitals(this, 100);
    txtMicr = ui::textBox(this, 16);
    txtIfsc = ui::textBox(this, 16);
    cboStreamType = new QComboBox(this);
    cboStreamType->setEditable(true);
    cboStreamType->addItems({QString(), QStringLiteral("TMPRO"), QStringLiteral("DOWNSTREAM")});
    cboStreamType->lineEdit()->setMaxLength(10);
    cmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    cmdRefresh = ui::button(QStringLiteral("Refresh(F2)"), this);
    cmdDelete = ui::button(QStringLiteral("Delete(Ctr+D)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    for (QLineEdit* box : findChildren<QLineEdit*>())
        onGotFocus(box, [box] { SelectAllText(box); });

    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(txtAcNo, [this] { txtAcNo_LostFocus(); });
    connect(cmdClientHelp, &QPushButton::clicked, this, &bankacdetail::cmdClientHelp_Click);
    connect(cmdAccountHelp, &QPushButton::clicked, this, &bankacdetail::cmdAccountHelp_Click);
    connect(cmdSave, &QPushButton::clicked, this, &bankacdetail::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &bankacdetail::ref);
    connect(cmdDelete, &QPushButton::clicked, this, &bankacdetail::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &bankacdetail::close);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &bankacdetail::cmdSave_Click);
    options->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::Key_F2), this, &bankacdetail::ref);
    options->addAction(QStringLiteral("Delete"), QKeySequence(Qt::CTRL | Qt::Key_D), this,
                       &bankacdetail::cmdDelete_Click);
    options->addAction(QStringLiteral("Exit"), this, &bankacdetail::close);

    auto* client = new QHBoxLayout;
    client->addWidget(Text1);
    client->addWidget(cmdClientHelp);
    client->addWidget(txtName);
    auto* account = new QHBoxLayout;
    account->addWidget(txtAcNo);
    account->addWidget(cmdAccountHelp);
    account->addWidget(chkPrincipal);
    auto* address = new QVBoxLayout;
    for (QLineEdit* line : {txtAdd1, txtAdd2, txtAdd3})
        address->addWidget(line);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Client Code"), client);
    form->addRow(QStringLiteral("Bank A/c No."), account);
    form->addRow(QStringLiteral("Bank Name"), txtBankName);
    form->addRow(QStringLiteral("Address"), address);
    form->addRow(QStringLiteral("MICR No"), txtMicr);
    form->addRow(QStringLiteral("IFSC Code"), txtIfsc);
    form->addRow(QStringLiteral("Streamtype"), cboStreamType);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdRefresh, cmdDelete, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(form);
    layout->addLayout(buttons);

    const QList<QWidget*> order = {Text1,      cmdClientHelp, txtAcNo, cmdAccountHelp, chkPrincipal, txtBankName,
                                   txtAdd1,    txtAdd2,       txtAdd3, txtMicr,        txtIfsc,      cmdSave,
                                   cmdRefresh, cmdDelete,     cmdExit, cboStreamType};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void bankacdetail::Text1_LostFocus() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        if (!PartyExists(session_, Text1->text())) {
            refuse(this, QStringLiteral("Client Code Doesn't Exist"));
            Text1->setFocus();
            Text1->selectAll();
            return;
        }
        txtName->setText(GetPartyName(session_, Text1->text()));
    });
}

void bankacdetail::txtAcNo_LostFocus() {
    if (Text1->text().isEmpty() || txtAcNo->text().isEmpty())
        return;
    ui::guard([&] {
        const auto found = accounts_.find(Text1->text(), txtAcNo->text());
        if (!found)
            return;
        refuse(this, QStringLiteral("Bank Account No. Exist"));
        show(*found);
    });
}

void bankacdetail::showdata() {
    ui::guard([&] {
        if (const auto found = accounts_.find(Text1->text(), txtAcNo->text()))
            show(*found);
    });
}

void bankacdetail::show(const BankAccountEntry& account) {
    txtBankName->setText(account.bankName);
    txtAdd1->setText(account.address1);
    txtAdd2->setText(account.address2);
    txtAdd3->setText(account.address3);
    txtMicr->setText(account.micr);
    txtIfsc->setText(account.ifsc);
    cboStreamType->setCurrentText(account.streamType);
    chkPrincipal->setChecked(account.principal);
}

void bankacdetail::cmdSave_Click() {
    if (Text1->text().isEmpty())
        return;
    if (txtAcNo->text().isEmpty()) {
        refuse(this, QStringLiteral("Please Specify Bank A/c No."));
        return;
    }
    if (txtBankName->text().isEmpty()) {
        refuse(this, QStringLiteral("Please Specify Bank Name"));
        return;
    }
    const BankAccountEntry account{Text1->text(),
                                   txtAcNo->text(),
                                   txtBankName->text(),
                                   txtAdd1->text(),
                                   txtAdd2->text(),
                                   txtAdd3->text(),
                                   txtMicr->text(),
                                   txtIfsc->text(),
                                   cboStreamType->currentText(),
                                   chkPrincipal->isChecked()};
    ClientBankAccounts::Saved saved{};
    if (!ui::guard([&] { saved = accounts_.save(account); }))
        return;
    completed(this, saved == ClientBankAccounts::Saved::Inserted ? QStringLiteral("Bank A/c Successfully Saved")
                                                                 : QStringLiteral("Bank A/c Successfully Updated"));
    ref();
}

void bankacdetail::cmdDelete_Click() {
    if (Text1->text().isEmpty() || txtAcNo->text().isEmpty() || txtBankName->text().isEmpty())
        return;
    bool removed = false;
    if (!ui::guard([&] { removed = accounts_.remove(Text1->text(), txtAcNo->text()); }))
        return;
    if (!removed) {
        refuse(this, QStringLiteral("Record Not Found!"));
        return;
    }
    completed(this, QStringLiteral("Bank A/c Successfully Deleted"));
    ref();
}

void bankacdetail::ref() {
    ClearTextBoxes(this);
    chkPrincipal->setChecked(false);
    cboStreamType->setCurrentText(QString());
}

void bankacdetail::cmdClientHelp_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    Text1->setText(help.v_client);
    txtName->setText(help.v_clname);
}

void bankacdetail::cmdAccountHelp_Click() {
    BankAcHelp help(session_, Text1->text(), this);
    ui::runModal(help);
    if (help.picked()) {
        txtAcNo->setText(help.v_BkAcno);
        Text1->setText(help.V_BkClient);
        ui::guard([&] { txtName->setText(GetPartyName(session_, help.V_BkClient)); });
    }
    // Without a pick the account on the screen is shown again.
    showdata();
}

}  // namespace velto::clients
