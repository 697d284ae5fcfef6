/*
 * Makes, fills and reads the boxes common to the margin posting screens, as free functions over a
 * PostingBoxes of plain pointers. A screen makes the boxes first, then lays them out and loads
 * them; the exchange and margin date handlers keep the dependent boxes in step until
 * postingRequest reads them. The widgets are children of the window, so the struct owns nothing
 * and its pointers are good only while the window lives.
 */
#include "PostingForm.h"

#include "common/DateText.h"
#include "common/WorkingDays.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/MarginPostingDefaults.h"
#include "platform/dialogs/Dialogs.h"

#include "common/screens/ScreenRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>

namespace velto::margin {

namespace {

// An invalid date gives an empty box; 5 March 2024 gives 05-03-2024.
QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

}  // namespace

PostingBoxes makePostingBoxes(QDialog* window, const std::function<void()>& chosen,
                              const std::function<void()>& marginLeft) {
    // Filled in the order PostingBoxes declares its members. The four text boxes share a type, so
    // a changed order there would mix them up without a compile error.
    PostingBoxes b{new QComboBox(window), ui::textBox(window, 10), ui::textBox(window, 10), ui::textBox(window, 10),
                   ui::textBox(window, 10)};
    b.controlAccount->setText(QStringLiteral("EMARG"));
    const std::pair<QLineEdit*, const char*> named[] = {
        {b.marginDate, "Text1"}, {b.revMarginDate, "Text2"}, {b.postingDate, "Text3"}, {b.controlAccount, "Text4"}};
    // The names are more than labels: showPostingResult finds the box to focus by them. The
    // capture copies box under its own name because a structured binding cannot be captured
    // directly before C++20.
    for (const auto& [box, name] : named) {
        box->setObjectName(QLatin1String(name));
        onGotFocus(box, [box = box] { SelectAllText(box); });
    }
    // textActivated comes from the user's choice only, so the setCurrentText in loadPostingBoxes
    // does not run `chosen`.
    QObject::connect(b.exchange, &QComboBox::textActivated, window, [chosen] { ui::guard(chosen); });
    onLostFocus(b.marginDate, marginLeft);
    // The margin date is left out because marginDateLeft does its check itself, before it reads
    // the date.
    for (QLineEdit* box : {b.revMarginDate, b.postingDate})
        onLostFocus(box, [box] { CheckDateBox(box); });
    return b;
}

void addPostingRows(QFormLayout* form, const PostingBoxes& b) {
    form->addRow(QStringLiteral("Margin Date"), b.marginDate);
    form->addRow(QStringLiteral("Rev.Margin Date"), b.revMarginDate);
    form->addRow(QStringLiteral("Posting Date"), b.postingDate);
    form->addRow(QStringLiteral("Control A/c"), b.controlAccount);
}

// The order matters: the list must be filled before an exchange can be selected in it, and the
// previous working day is worked out for the exchange then shown.
void loadPostingBoxes(Session& s, const PostingBoxes& b) {
    FillExchangeCombo(s, b.exchange);
    b.exchange->setCurrentText(s.currentExchange);
    const QDate today = GetServerDate(s);
    b.marginDate->setText(dmy(today));
    b.revMarginDate->setText(dmy(PrevWorkingDay(s, today, b.exchange->currentText())));
    b.postingDate->setText(b.marginDate->text());
}

void exchangeChosen(const Session& s, const PostingBoxes& b) {
    b.controlAccount->setText(
        MarginPostingDefaults::controlAccount(s, b.exchange->currentText(), b.controlAccount->text()));
}

void marginDateLeft(const Session& s, const PostingBoxes& b) {
    // Checked first, so that the date read below is the text the check leaves in the box.
    CheckDateBox(b.marginDate);
    ui::guard([&] {
        const QDate day = readDateText(b.marginDate->text());
        // Without a valid date the other two boxes keep what they hold.
        if (!day.isValid())
            return;
        b.revMarginDate->setText(dmy(MarginPostingDefaults::revMarginDate(s, b.exchange->currentText(), day)));
        // Overwrites a posting date typed by hand: leaving the margin date at 05-03-2024 turns a
        // posting date of 06-03-2024 into 05-03-2024.
        b.postingDate->setText(b.marginDate->text());
    });
}

// Takes the boxes as they stand and refuses nothing. The account loses its outer spaces but keeps
// its case.
MarginPostingRequest postingRequest(const Session& s, const PostingBoxes& b) {
    MarginPostingRequest r;
    r.exchange = b.exchange->currentText();
    r.marginDate = readDateText(b.marginDate->text());
    r.revMarginDate = readDateText(b.revMarginDate->text());
    r.postingDate = readDateText(b.postingDate->text());
    r.controlAccount = b.controlAccount->text().trimmed();
    r.batchMode = s.vars.batchMode;
    r.companyName = s.vars.companyName;
    r.userId = s.vars.loginUserId;
    r.machineIp = s.vars.machineIp;
    return r;
}

void showPostingResult(QWidget* window, const MarginPostingResult& result) {
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, window);
    // An empty name is not passed to findChild, because a null string there matches any child and
    // the focus would land on an arbitrary widget.
    if (auto* box = result.focus.isEmpty() ? nullptr : window->findChild<QWidget*>(result.focus))
        box->setFocus();
}

QMenuBar* postingMenu(QDialog* window, ScreenRegistry* registry, const std::function<void()>& proceed) {
    auto* bar = new QMenuBar(window);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Proceed"), window, proceed)->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Exit"), window, &QDialog::close);
    QAction* check = options->addAction(QStringLiteral("MARGIN CHECK"), window, [registry] {
        ui::guard([registry] { registry->show(QStringLiteral("MarginCheck"), {}, Modality::Modeless); });
    });
    // Decided once, when the menu is made. Greying the entry without a registry also keeps the
    // handler above from using a null pointer.
    check->setEnabled(registry && registry->hasWindow(QStringLiteral("MarginCheck")));
    return bar;
}

// Only Yes lets the posting go on; every other answer counts as a refusal.
bool MarginPostingQuestions::proceedWithoutPreviousDate() {
    return ui::dialogs().message(
               {QStringLiteral("Message"), QStringLiteral("Margin Not Posted Previous Date! Do U Want to Proceed"),
                ui::Icon::Question, ui::Buttons::YesNo},
               parent_) == ui::Answer::Yes;
}

bool MarginPostingQuestions::confirm() {
    // Worded as a notice, but Cancel still undoes the posting: the icon says
    // it waits for an answer.
    return ui::dialogs().message({QStringLiteral("Confirm"), QStringLiteral("Margin Posting Completed Successfully"),
                                  ui::Icon::Question, ui::Buttons::OkCancel},
                                 parent_) == ui::Answer::Ok;
}

}  // namespace velto::margin
