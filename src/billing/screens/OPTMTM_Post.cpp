/*
 * Gathers the settings of an option MTM posting, hands them to OptionMtmPosting and shows its
 * message. The exchange decides the control account, and exchange and position date together
 * decide the proposed reversal date, so leaving either box refreshes what depends on it. Focus
 * handlers check the entries as the user moves on, while request() reads the boxes afresh when
 * Proceed is pressed.
 */
#include "OPTMTM_Post.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// An invalid date gives an empty text, so the box shows blank.
QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

}  // namespace

OPTMTM_Post::OPTMTM_Post(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("OPTMTM_Post"));
    setWindowTitle(QStringLiteral("Option MTM Posting"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    // Command1_Click finds the box to focus by object name, so these names must match what the
    // posting returns in result.focus.
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Frame1 = new QGroupBox(QStringLiteral("Closing Rate"), this);
    Option1 = new QRadioButton(QStringLiteral("Clos FIle"), Frame1);
    // The only choice in its group, so it stays checked; request() does not read it.
    Option1->setChecked(true);
    (new QVBoxLayout(Frame1))->addWidget(Option1);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);

    onLostFocus(Combo1, [this] { ui::guard([this] { Combo1_LostFocus(); }); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text5, [this] { CheckDateBox(Text5); });
    onLostFocus(Text2, [this] { ui::guard([this] { Text2_LostFocus(); }); });
    for (QLineEdit* box : {Text1, Text5})
        onGotFocus(box, [box] { SelectAllText(box); });
    connect(Command1, &QPushButton::clicked, this, &OPTMTM_Post::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // F9 works through this menu action. Exit needs no shortcut of its own, because QDialog
    // already rejects on Escape.
    options->addAction(QStringLiteral("Proceed"), this, [this] { Command1_Click(); })->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Position as on"), Text1);
    fields->addRow(QStringLiteral("Reversal Date"), Text5);
    fields->addRow(QStringLiteral("Control A/c"), Text2);
    fields->addRow(QString(), Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    ui::guard([this] { Form_Load(); });
}

// The reversal date is loaded last because it is looked up from the exchange and position date set
// just above.
void OPTMTM_Post::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Text1->setText(dmy(GetServerDate(session_)));
    Text2->setText(OptionMtmPosting::controlAccount(session_, Combo1->currentText()));
    loadReversalDate();
}

void OPTMTM_Post::loadReversalDate() {
    const QDate day = readDateText(Text1->text());
    // With 05-04-2024 as the position date and postings on 02-04 and 03-04, the box gets
    // 03-04-2024. An unreadable position date empties the box, so no reversal date of another day
    // is left standing.
    Text5->setText(day.isValid() ? dmy(OptionMtmPosting::latestPostingBefore(session_, Combo1->currentText(), day))
                                 : QString());
}

// This overwrites the position date with the server's date, so whoever drives the window must set
// the exchange and leave it before setting the position date.
void OPTMTM_Post::Combo1_LostFocus() {
    Text1->setText(dmy(GetServerDate(session_)));
    Text2->setText(OptionMtmPosting::controlAccount(session_, Combo1->currentText()));
    loadReversalDate();
}

void OPTMTM_Post::Text1_LostFocus() {
    QString text = Text1->text();
    if (text.isEmpty())
        return;
    if (!CheckDateText(session_, text)) {
        validate(QStringLiteral("Invalid Date!"), Text1);
        return;
    }
    // The checked date comes back in session_.vars.validDateText, not in the return value. The box
    // takes that form before loadReversalDate reads it.
    Text1->setText(session_.vars.validDateText);
    ui::guard([this] { loadReversalDate(); });
}

// An empty account passes here without a message; only a code that is filled in is looked up.
void OPTMTM_Post::Text2_LostFocus() {
    const QString code = Text2->text().trimmed();
    if (!code.isEmpty() && !PartyExists(session_, code))
        validate(QStringLiteral("Invalid Code"), Text2);
}

void OPTMTM_Post::validate(const QString& text, QLineEdit* focus) {
    ui::dialogs().message({QStringLiteral("Validate"), text, ui::Icon::Information}, this);
    focus->setFocus();
}

// Dates go in as readDateText gives them, valid or not, and the account is trimmed just as
// Text2_LostFocus trims it for its check.
OptionMtmRequest OPTMTM_Post::request() const {
    OptionMtmRequest r;
    r.exchange = Combo1->currentText();
    r.positionDate = readDateText(Text1->text());
    r.reversalDate = readDateText(Text5->text());
    r.controlAccount = Text2->text().trimmed();
    r.deleteOnly = Check1->isChecked();
    r.userId = session_.vars.loginName;
    return r;
}

void OPTMTM_Post::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        const OptionMtmResult result = OptionMtmPosting(session_).run(request());
        // Released before the message opens, so the user does not answer it under a busy pointer.
        busy.release();
        ui::dialogs().message(result.message, this);
        // The empty name is tested first, because findChild with an empty name can return an
        // unrelated child. Focus moves after the message has closed, so it stays on the box to be
        // corrected.
        if (auto* box = result.focus.isEmpty() ? nullptr : findChild<QWidget*>(result.focus))
            box->setFocus();
    });
}

}  // namespace velto::billing
