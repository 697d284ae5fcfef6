// The deposit run, the upload file and the statements of the margin edit
// windows: the requests the window's boxes make, handed to the engine.
#include "MarginEditScreen.h"
#include "MarginStatementActions.h"

#include "common/DateText.h"
#include "common/ErrorReporter.h"
#include "common/screens/ScreenKit.h"
#include "margin/DepositComputation.h"
#include "margin/MarginUploadFile.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace velto::margin {

// Spaces alone count as empty: the null QDate is not valid, which the statement actions meet with
// "Margin Date is Missing!".
QDate MarginEditScreen::dateOrNone(const QLineEdit* box) {
    return box->text().trimmed().isEmpty() ? QDate() : ToDbDate(box->text());
}

// Starts from what the rules fix for the chosen exchange and lays the shared boxes, the firm's
// variant and the session's company over it. The rules' request must come first, as it fills the
// whole struct.
DepositRequest MarginEditScreen::sharedDepositRequest() const {
    DepositRequest r = rules.depositRequest(Combo2->currentText());
    r.marginDate = readDateText(Text1->text());
    r.asOnDate = readDateText(Text6->text());
    r.nseSettNo = Combo3->currentText();
    r.bseSettNo = Combo4->currentText();
    r.varianceApply = Check14->isChecked();
    r.excludeElmVariance = Check28->isChecked();
    r.pinCollateralPrices = variants.pinnedCollateralPrices;
    r.companyName = session_.vars.companyName;
    r.compPrefix = session_.vars.compPrefix;
    return r;
}

// Built like the deposit request, but its dates go through dateOrNone, so that an empty box
// reaches the statement action as a missing date instead of failing here.
MarginStatementRequest MarginEditScreen::sharedStatementRequest() const {
    MarginStatementRequest r = rules.statementRequest(Combo2->currentText());
    r.marginDate = dateOrNone(Text1);
    r.asOnDate = dateOrNone(Text6);
    // Not read from a box: the deposit run may have moved it, and the statement follows the date
    // kept last.
    r.rateDate = rateDate;
    // The first ticked button wins and Report1 is what remains, so Option1 itself is not read.
    // With only Option6 ticked the first two tests fail and the kind is DailyMargin, which Export
    // writes per client instead of as one text file.
    r.kind = Option2->isChecked()   ? StatementKind::Report2
             : Option7->isChecked() ? StatementKind::Report3
             : Option6->isChecked() ? StatementKind::DailyMargin
                                    : StatementKind::Report1;
    r.shortOnly = Check4->isChecked();
    r.excludeElm = Check28->isChecked();
    r.interestFutures = interestFutures();
    // Pinned prices go with the exchange's own collateral, as in the deposit run.
    r.pinCollateralPrices = rules.statement.collateralOfExchangeOnly && variants.pinnedCollateralPrices;
    r.collateralPriceDate = collateralPriceDate;
    // Needs both the exchange's rule and the firm's variant; either one alone leaves it off.
    r.dailyMarginOnListPrinter = rules.dailyMarginOnFirmsListPrinter && variants.statementOnListPrinter;
    return r;
}

// "Update Deposit Margin": the day's deposits; the NSE window shows them at once.
void MarginEditScreen::Command11_Click() {
    ui::guard([this] {
        const DepositRequest request = depositRequest();
        const DepositResult result = DepositComputation(session_).run(request);
        // Both dates are taken over before the outcome is looked at, so a run that did not finish
        // can still renew them for later statements. An invalid date leaves the earlier one
        // standing.
        if (result.rateDate.isValid())
            rateDate = result.rateDate;
        if (result.collateralPriceDate.isValid())
            collateralPriceDate = result.collateralPriceDate;
        // A failure goes to ShowError alone; every other outcome shows its message in the dialog
        // below.
        if (result.outcome == Outcome::Failed) {
            ShowError(result.message.text);
            return;
        }
        ui::dialogs().message(result.message, this);
        // Show runs again only after a finished run and where the exchange's rules ask for it.
        // After any other outcome that is not a failure, an as-on date that is not valid gets the
        // focus.
        if (result.outcome == Outcome::Done) {
            if (rules.depositRunShowsGrid)
                Command1_Click();
        } else if (!request.asOnDate.isValid()) {
            Text6->setFocus();
        }
    });
}

// Asks for the target file first, then hands the day, exchange and layout to the export, which
// puts its questions back through the callback.
void MarginEditScreen::exportUploadFile(bool newFormat) {
    ui::guard([&] {
        // No file name ends the action without a message and without moving the focus.
        const std::optional<QString> file = report::typedExportFile(Text5->text(), QString(), this);
        if (!file)
            return;
        const MarginUploadRequest r{dateOrNone(Text1), Combo2->currentText(), interestFutures(), newFormat, *file};
        // Only an explicit Yes lets the export go on; closing the question or any other answer
        // counts as a refusal.
        const RunResult result = exportMarginUploadFile(session_, r, [this](const ui::Message& question) {
            return ui::dialogs().message(question, this) == ui::Answer::Yes;
        });
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
        if (!r.marginDate.isValid())
            Text1->setFocus();
    });
}

void MarginEditScreen::Command10_Click() { exportUploadFile(Check30->isChecked()); }
void MarginEditScreen::MARGIN_EXP() { exportUploadFile(true); }

// A statement action; one the day's boxes refuse sends the user back to the date.
void MarginEditScreen::onStatement(const std::function<bool()>& action) {
    // The request is built inside the action, hence under this guard too, so a date box with
    // unreadable text is handled here and not in the click handler. False means the date was
    // missing; true does not promise that a statement was made.
    ui::guard([&] {
        if (!action())
            Text1->setFocus();
    });
}

void MarginEditScreen::Command9_Click() {
    onStatement([this] { return viewMarginStatement(session_, statementRequest(), this); });
}

void MarginEditScreen::Command7_Click() {
    onStatement([this] { return exportMarginStatement(session_, statementRequest(), statementFolders(), this); });
}

void MarginEditScreen::Command8_Click() {
    onStatement([this] { return dosPrintMarginStatement(session_, statementRequest(), this); });
}

void MarginEditScreen::Command4_Click() {
    onStatement([this] {
        // Without a registry the click does nothing and counts as accepted, so the focus stays.
        // The short circuit also keeps the null pointer from being dereferenced.
        return !registry_ || mailMarginStatement(session_, *registry_, statementRequest(), statementFolders(), this);
    });
}

}  // namespace velto::margin
