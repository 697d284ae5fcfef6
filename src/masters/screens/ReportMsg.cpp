/*
 * Edits one stored text per report type. Choosing a type loads its text into the box, and the Save
 * button and F9 share one handler that writes the box back under the type selected at that moment.
 */
#include "ReportMsg.h"

#include "ScreenParts.h"
#include "common/screens/ScreenKit.h"
#include "masters/ReportTexts.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::masters {

ReportMsg::ReportMsg(const Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ReportMsg"));
    setWindowTitle(QStringLiteral("Report Message"));
    Combo1 = new QComboBox(this);
    Combo1->addItems(reportTypes());
    Text1 = new QPlainTextEdit(this);
    Command1 = button(QStringLiteral("Save"), this);
    Command2 = button(QStringLiteral("Exit(Esc)"), this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Report Type"), Combo1);
    fields->addRow(QStringLiteral("Report Message"), Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &ReportMsg::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &ReportMsg::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ReportMsg::Command2_Click);
    new QShortcut(Qt::Key_F9, this, this, &ReportMsg::Command1_Click);

    Combo1->setCurrentText(QStringLiteral("Financial Ledger"));
    // Needed beside the signal: if "Financial Ledger" is already the selected item, setCurrentText
    // changes no index and emits nothing, and the box would stay empty.
    Combo1_Click();
}

void ReportMsg::Combo1_Click() {
    // A type without a stored text empties the box, so the text of the type shown before is not
    // taken for its own. Unsaved typing is replaced too.
    ui::guard([this] { Text1->setPlainText(reportText(session_, Combo1->currentText()).value_or(QString())); });
}

void ReportMsg::Command1_Click() {
    // An empty text is refused, so a message cannot be blanked here. The text is not trimmed: a
    // single space passes.
    if (Text1->toPlainText().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Report Message is Missing"), this);
        Text1->setFocus();
        return;
    }
    ui::guard([this] {
        saveReportText(session_, Combo1->currentText(), Text1->toPlainText());
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Message Successfully Saved"), this);
    });
}

void ReportMsg::Command2_Click() { close(); }

}  // namespace velto::masters
