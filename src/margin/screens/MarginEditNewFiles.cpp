// The upload file and the statements of the margin window: the requests its
// boxes make, handed to the margin engine's files.
#include "MarginEditNew.h"
#include "MarginStatementActions.h"
#include "common/screens/ScreenKit.h"
#include "margin/MarginUploadFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace velto::margin {

namespace {
// A box left empty gives no date; one holding something else fails as the
// window's dates do.
QDate dateOrNone(const QLineEdit* box, const std::function<QDate()>& date) {
    return box->text().trimmed().isEmpty() ? QDate() : date();
}
}  // namespace

MarginStatementRequest MarginEditNew::statementRequest() const {
    MarginStatementRequest r;
    r.marginDate = dateOrNone(Text1, [this] { return marginDate(); });
    r.exchange = Combo2->currentText();
    r.asOnDate = dateOrNone(Text6, [this] { return asOnDate(); });
    r.rateDate = rateDate;
    r.kind = Option2->isChecked()   ? StatementKind::Report2
             : Option7->isChecked() ? StatementKind::Report3
             : Option6->isChecked() ? StatementKind::DailyMargin
                                    : StatementKind::Report1;
    r.newForm = Check18->isChecked();
    r.shortOnly = Check4->isChecked();
    r.interestFutures = Check22->isChecked();
    r.ignoreIlliquid = Check21->isChecked();
    r.excludeElm = Check28->isChecked();
    return r;
}

StatementFolders MarginEditNew::statementFolders() const { return {Text7->text(), Check19->isChecked()}; }

void MarginEditNew::exportUploadFile(bool newFormat) {
    ui::guard([&] {
        const MarginUploadRequest r{dateOrNone(Text1, [this] { return marginDate(); }), Combo2->currentText(),
                                    Check22->isChecked(), newFormat, Text5->text()};
        const RunResult result = exportMarginUploadFile(session_, r, [this](const ui::Message& question) {
            return ui::dialogs().message(question, this) == ui::Answer::Yes;
        });
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
        if (!r.marginDate.isValid())
            Text1->setFocus();
    });
}

void MarginEditNew::Command10_Click() { exportUploadFile(Check30->isChecked()); }
void MarginEditNew::MARGIN_EXP() { exportUploadFile(true); }

// A statement action; one the day's boxes refuse sends the user back to the date.
void MarginEditNew::onStatement(const std::function<bool()>& action) {
    ui::guard([&] {
        if (!action())
            Text1->setFocus();
    });
}

void MarginEditNew::Command9_Click() {
    onStatement([this] { return viewMarginStatement(session_, statementRequest(), this); });
}

void MarginEditNew::Command7_Click() {
    onStatement([this] { return exportMarginStatement(session_, statementRequest(), statementFolders(), this); });
}

void MarginEditNew::Command8_Click() {
    onStatement([this] { return dosPrintMarginStatement(session_, statementRequest(), this); });
}

void MarginEditNew::Command4_Click() {
    onStatement([this] {
        return !registry_ || mailMarginStatement(session_, *registry_, statementRequest(), statementFolders(), this);
    });
}

}  // namespace velto::margin
