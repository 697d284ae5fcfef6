/*
 * Collects an exchange, a date and a delete-only choice, and hands them to postExpenses as one
 * request. Form_Load() sets the starting values once the widgets exist, and Command1_Click() runs
 * the posting and shows whatever message comes back.
 */
#include "Exp_Posting.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

Exp_Posting::Exp_Posting(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Exp_Posting"));
    setWindowTitle(QStringLiteral("Expense Posting"));
    Combo8 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text1->setObjectName(QStringLiteral("Text1"));
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    // The shortcut clicks the button, so key and mouse share one slot. Escape needs none, as
    // QDialog already turns it into reject().
    Command1->setShortcut(Qt::Key_F9);
    connect(Command1, &QPushButton::clicked, this, &Exp_Posting::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo8);
    fields->addRow(QStringLiteral("Trade Date"), Text1);
    fields->addRow(QString(), Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    ui::guard([this] { Form_Load(); });
}

// The combo must be filled before findText() can find anything in it.
void Exp_Posting::Form_Load() {
    FillExchangeCombo(session_, Combo8);
    // The commodity desk posts its expenses first; without it, the main
    // window's exchange.
    const int mcx = Combo8->findText(QStringLiteral("MCX"));
    // findText() gives -1 for a missing entry. If neither exchange is listed, the index becomes -1
    // and the combo shows no choice.
    Combo8->setCurrentIndex(mcx >= 0 ? mcx : Combo8->findText(session_.currentExchange));
    Text1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
}

// Filled by position. The date stays text, and batchMode is read from the session at each call,
// not kept from opening.
expenses::ExpensePostingRequest Exp_Posting::request() const {
    return {Combo8->currentText(), Text1->text(), Check1->isChecked(), session_.vars.batchMode};
}

void Exp_Posting::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        const RunResult result = expenses::postExpenses(session_, request());
        // Released before the message, so the user does not answer it under the busy pointer.
        busy.release();
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::billing
