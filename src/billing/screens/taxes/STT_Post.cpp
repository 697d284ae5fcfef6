/*
 * Gathers the details of a tax posting and runs it through SttPosting::post, which may put a
 * question back to the user before it finishes. Loading the form proposes every value from the
 * current exchange and the server's date. Leaving the trade date proposes the posting date and
 * narration again, so edits to those two belong after the trade date is settled. Command1_Click
 * then sends whatever the boxes hold.
 */
#include "STT_Post.h"

#include "ProceedWindow.h"
#include "billing/taxes/SttPosting.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace velto::billing {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

STT_Post::STT_Post(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("STT_Post"));
    setWindowTitle(QStringLiteral("CTT Posting"));
    Combo1 = new QComboBox(this);
    Text4 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Text1 = ui::textBox(this, 200);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this);
    Text3->setReadOnly(true);

    onGotFocus(Text4, [this] { SelectAllText(Text4); });
    onLostFocus(Text4, [this] { ui::guard([this] { Text4_LostFocus(); }); });
    onLostFocus(Text5, [this] { CheckDateBox(Text5); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text4);
    fields->addRow(QStringLiteral("Posting Date"), Text5);
    fields->addRow(QString(), Check1);
    fields->addRow(QStringLiteral("Narration"), Text1);
    fields->addRow(QStringLiteral("Bank A/c"), ui::inRow({Text2, Text3}));
    const ProceedButtons buttons = layOutProceedWindow(this, fields, [this] { Command1_Click(); });
    Command1 = buttons.proceed;
    Command2 = buttons.exit;
    ui::guard([this] { Form_Load(); });
}

void STT_Post::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Text4->setText(dmy(GetServerDate(session_)));
    // Reads Combo1 and Text4, so both must be filled before this call.
    proposeForTradeDate();
    Text2->setText(GetClearingBank(session_, Combo1->currentText()));
    Text3->setText(GetPartyName(session_, Text2->text()));
}

// Overwrites the posting date and the narration, including anything typed there. The posting date
// depends on exchange and trade date, the narration on the trade date alone.
void STT_Post::proposeForTradeDate() {
    const QDate day = readDateText(Text4->text());
    Text5->setText(dmy(taxes::SttPosting::postingDate(session_, Combo1->currentText(), day)));
    Text1->setText(taxes::SttPosting::narration(day));
}

void STT_Post::Text4_LostFocus() {
    CheckDateBox(Text4);
    // An unreadable trade date leaves the earlier proposals standing instead of deriving new ones
    // from an invalid day.
    if (readDateText(Text4->text()).isValid())
        proposeForTradeDate();
}

void STT_Post::Command1_Click() {
    ui::guard([this] {
        taxes::SttPostingRequest r;
        r.exchange = Combo1->currentText();
        r.tradeDate = readDateText(Text4->text());
        r.postingDate = readDateText(Text5->text());
        r.narration = Text1->text();
        r.bankAccount = Text2->text();
        r.deleteOnly = Check1->isChecked();
        r.userId = session_.vars.loginUserId;
        ui::BusyPointer busy;
        // post calls this back while it is still running, hence the reference to busy, which
        // outlives the call. The pointer is released before the question appears, and any answer
        // but Yes counts as a refusal.
        const RunResult result = taxes::SttPosting(session_).post(r, [this, &busy](const ui::Message& question) {
            busy.release();
            return ui::dialogs().message(question, this) == ui::Answer::Yes;
        });
        // Covers the runs that asked nothing; after a question this is a second release.
        busy.release();
        // An empty text means the run has nothing to report, so no blank dialog is shown.
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::billing
