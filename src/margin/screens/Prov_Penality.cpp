/*
 * Collects the exchange, dates, account and options for a provisional penalty posting and hands
 * them to ProvisionalPenaltyRun. The trade date and exchange drive the other boxes: leaving the
 * trade date proposes a new posting date, and leaving the exchange looks up its control account.
 * Proceed takes a snapshot through request(), shows the run's message and, after a failure, moves
 * to the box the message is about.
 */
#include "Prov_Penality.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/penalty/PenaltyChecks.h"
#include "margin/penalty/PenaltyDates.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::margin {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");

}  // namespace

Prov_Penality::Prov_Penality(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Prov_Penality"));
    setWindowTitle(QStringLiteral("Provisional Penality Posting"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text6 = ui::textBox(this, 5);
    Text4 = ui::textBox(this, 5);
    Check2 = new QCheckBox(QStringLiteral("Combine Margin"), this);
    Check3 = new QCheckBox(QStringLiteral("Incl GST"), this);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    // Keeps Exit from becoming the dialog's default button, so that Enter does not close the
    // window.
    Command2->setAutoDefault(false);
    Text1->setObjectName(QStringLiteral("Trade Date"));
    Text3->setObjectName(QStringLiteral("Posting Date"));
    Text2->setObjectName(QStringLiteral("Control A/c"));

    connect(Command1, &QPushButton::clicked, this, &Prov_Penality::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    // Bound to leaving the box, not to each change, so stepping through the list does not look up
    // an account for every exchange passed.
    onLostFocus(Combo1, [this] { ui::guard([this] { Combo1_LostFocus(); }); });
    onLostFocus(Text1, [this] { ui::guard([this] { Text1_LostFocus(); }); });
    onLostFocus(Text3, [this] { CheckDateBox(Text3); });
    for (QLineEdit* box : {Text1, Text3})
        onGotFocus(box, [box] { SelectAllText(box); });

    auto* grid = new QGridLayout(this);
    const auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    grid->addWidget(label("Exchange"), 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(label("Trade Date"), 1, 0);
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(label("Posting Date"), 1, 2);
    grid->addWidget(Text3, 1, 3);
    grid->addWidget(label("Control A/c"), 2, 0);
    grid->addWidget(Text2, 2, 1);
    grid->addWidget(label("Penality % "), 3, 0);
    grid->addWidget(Text6, 3, 1);
    grid->addWidget(label("No of Days"), 3, 2);
    grid->addWidget(Text4, 3, 3);
    grid->addWidget(Check2, 3, 4);
    grid->addWidget(Check3, 4, 4);
    grid->addWidget(Check1, 5, 0);
    grid->addWidget(Command1, 5, 3);
    grid->addWidget(Command2, 5, 4);
    ui::guard([this] { Form_Load(); });
}

// The exchange and trade date are set first because proposePostingDate reads both from their
// boxes. The last call stands in for the focus change that has not happened yet, so the account is
// filled at opening.
void Prov_Penality::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    // The database server's day, so a wrong clock on this computer does not shift the posting.
    Text1->setText(session_.db().serverDate().toString(kDateForm));
    Text6->setText(QStringLiteral("1"));
    Text4->setText(QStringLiteral("6"));
    proposePostingDate();
    Combo1_LostFocus();
}

// Works from the boxes' text, so the trade date must already be in its final form. An invalid
// result would leave the posting date empty.
void Prov_Penality::proposePostingDate() {
    Text3->setText(
        penalty::sixthWorkingDay(session_, readDateText(Text1->text()), Combo1->currentText()).toString(kDateForm));
}

// Runs each time the exchange is left, changed or not, and so replaces an account typed by hand.
void Prov_Penality::Combo1_LostFocus() {
    Text2->setText(penalty::penaltyControlAccount(session_, Combo1->currentText()));
}

void Prov_Penality::Text1_LostFocus() {
    // An empty date may be left without a message; the posting date then stays as it was.
    if (Text1->text().trimmed().isEmpty())
        return;
    QString text = Text1->text();
    if (!CheckDateText(session_, text)) {
        ui::dialogs().message(penalty::validate(QStringLiteral("Invalid Date!"), ui::Icon::Information), this);
        // Returns the user to the box, which can be left without this message only once it is
        // empty or holds a valid date.
        Text1->setFocus();
        return;
    }
    // The check leaves its accepted form of the date in the session. It is copied at once, before
    // another check can replace it, and before the posting date is worked out from this box.
    Text1->setText(session_.vars.validDateText);
    proposePostingDate();
}

// Checks nothing itself; refusals come back in the run's result. The account is trimmed and put in
// capitals, so " emarg " is sent as "EMARG".
penalty::ProvisionalPenaltyRequest Prov_Penality::request() const {
    penalty::ProvisionalPenaltyRequest r;
    r.exchange = Combo1->currentText();
    r.tradeDate = readDateText(Text1->text());
    r.postingDate = readDateText(Text3->text());
    r.controlAccount = Text2->text().trimmed().toUpper();
    r.combine = Check2->isChecked();
    r.includeGst = Check3->isChecked();
    r.deleteOnly = Check1->isChecked();
    return r;
}

void Prov_Penality::Command1_Click() {
    ui::guard([this] {
        const penalty::ProvisionalPenaltyRequest r = request();
        ui::BusyPointer busy;
        const RunResult result = penalty::ProvisionalPenaltyRun(session_).run(r);
        // The pointer is restored before the message waits for the user.
        busy.release();
        ui::dialogs().message(result.message, this);
        if (!result.failed())
            return;
        const QString& text = result.message.text;
        // The box is chosen by the opening words of the run's message, so rewording those messages
        // would lose the focus move without a compile error. A text starting with "Posting Date"
        // leads to Text3; one that matches none leaves the focus where it is.
        QWidget* box = text.startsWith(QLatin1String("Enter the Trade"))   ? Text1
                       : text.startsWith(QLatin1String("Posting Date"))    ? Text3
                       : text.startsWith(QLatin1String("Penalty Control")) ? Text2
                                                                           : nullptr;
        if (box)
            box->setFocus();
    });
}

}  // namespace velto::margin
