/*
 * Collects an exchange, a date range and a delete-only flag, and hands them to
 * postBrokerageAccounts as one request. The constructor builds the widgets and then calls
 * Form_Load for the starting values. Leaving a date box runs checkDate, which rewrites a valid
 * date in the form the session holds. The button and the menu item both end in Command1_Click,
 * which reads the boxes afresh through request().
 */
#include "BrokAcPost.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

BrokAcPost::BrokAcPost(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("BrokAcPost"));
    setWindowTitle(QStringLiteral("Brokerage Account Posting"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);

    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    for (QLineEdit* box : {Text1, Text2})
        onGotFocus(box, [box] { SelectAllText(box); });
    connect(Command1, &QPushButton::clicked, this, &BrokAcPost::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    m_proceed = options->addAction(QStringLiteral("Proceed"), this, [this] { Command1_Click(); });
    m_proceed->setShortcut(Qt::Key_F9);
    // No key is set here because QDialog itself turns Esc into reject(), the slot that the Exit
    // button uses too.
    m_exit = options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date From"), Text1);
    fields->addRow(QStringLiteral("To"), Text2);
    fields->addRow(QString(), Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // Runs last, since Form_Load writes into the boxes created above.
    ui::guard([this] { Form_Load(); });
}

void BrokAcPost::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    // The list must be filled first: a combo box that is not editable selects only an entry it
    // already has, and otherwise stays as it was.
    Combo1->setCurrentText(session_.currentExchange);
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text2->setText(today);
}

// Returns true only for a valid date, after rewriting the box. An empty box gives false without a
// message, while a bad date gives a message and takes the focus back.
bool BrokAcPost::checkDate(QLineEdit* box) {
    QString text = box->text();
    if (text.isEmpty())
        return false;
    if (!CheckDateText(session_, text)) {
        ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), ui::Icon::Information},
                              this);
        box->setFocus();
        return false;
    }
    // Read straight after the check, because validDateText is session state that another date
    // check may replace.
    box->setText(session_.vars.validDateText);
    return true;
}

void BrokAcPost::Text1_LostFocus() {
    // An empty or invalid from date leaves the to date as it stands.
    if (checkDate(Text1))
        Text2->setText(Text1->text());
}

void BrokAcPost::Text2_LostFocus() { checkDate(Text2); }

BrokerageAccountRequest BrokAcPost::request() const {
    BrokerageAccountRequest r;
    r.exchange = Combo1->currentText();
    r.from = readDateText(Text1->text());
    r.to = readDateText(Text2->text());
    r.deleteOnly = Check1->isChecked();
    r.userId = session_.vars.loginUserId;
    return r;
}

void BrokAcPost::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        const RunResult result = postBrokerageAccounts(session_, request());
        // The busy pointer is released before the message, so that it does not stay on while the
        // user answers.
        busy.release();
        ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::billing
