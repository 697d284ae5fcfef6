/*
 * Answers the questions of a bill run with modal windows parented to the posting screen, and shows
 * the run's captions in a label. Each question blocks until the user closes its window, and the
 * returned bool tells the run whether to go on.
 */
#include "PostingPrompts.h"

#include "DETAIL.h"
#include "FrmMsgBox.h"
#include "MessageFrm.h"
#include "billing/BillMasterChecks.h"
#include "billing/FuturesDataChecks.h"
#include "brokerage/screens/brokcheck.h"
#include "common/screens/ScreenKit.h"
#include "masters/screens/GSTStatecode.h"
#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace velto::billing {

void PostingPrompts::progress(const QString& caption) {
    // Without a label the caption is dropped and no events are processed.
    if (!status_)
        return;
    status_->setText(caption);
    // The run works on the window thread: let the caption paint.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Anything but Yes counts as a refusal.
bool PostingPrompts::continueWithoutReferenceRate() {
    return ui::messageBox(QStringLiteral("Confirm"),
                          QStringLiteral("Ref Rate is not defined in Rate Master! Do U want to Proceed?"),
                          ui::Icon::None, ui::Buttons::YesNo, parent_) == ui::Answer::Yes;
}

bool PostingPrompts::continueWithoutBrokerage(const QStringList& clients) {
    QList<QStringList> rows;
    // The list takes a reason per row; here each client gets the same one.
    for (const QString& code : clients)
        rows << QStringList{code, FuturesDataChecks::kNoBrokerageReason};
    return brokerage::brokcheck::show(rows, parent_);
}

void PostingPrompts::expiryReminder(const QString& text) { FrmMsgBox::remind(text, parent_); }

bool PostingPrompts::confirmTaxExemptions(const QDate& tradeDate, const QString& exchange, const QString& client) {
    DETAIL list(s_, tradeDate, exchange, client, parent_);
    ui::runModal(list);
    // The window is a local object, so its answer can still be read after it has closed.
    return list.cont;
}

void PostingPrompts::masterCheckFailed(const MasterCheckFinding& finding) {
    ui::inform(QStringLiteral("Validate"), finding.message, parent_);
    if (finding.codes.isEmpty())
        return;
    masters::GSTStatecode list(parent_);
    // value(i) gives an empty default where there is no detail for a code, so details may be
    // shorter than codes.
    for (qsizetype i = 0; i < finding.codes.size(); ++i)
        list.addRow(finding.codes[i], finding.details.value(i));
    ui::runModal(list);
}

bool PostingPrompts::confirmTrialDifference(double difference) {
    MessageFrm confirm(parent_);
    // The text is rounded to two places but the colour test below uses the full value: 0.004 shows
    // as 0.00, in red.
    confirm.Text1->setText(QString::number(difference, 'f', 2));
    // A day that does not balance stands out before the user confirms it.
    if (difference != 0)
        confirm.Text1->setStyleSheet(QStringLiteral("color: red"));
    ui::runModal(confirm);
    return confirm.BILL_OK;
}

}  // namespace velto::billing
