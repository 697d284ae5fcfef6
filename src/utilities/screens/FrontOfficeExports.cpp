#include "FrontOfficeExports.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "trades/screens/DatePicker.h"
#include "utilities/ClientUpload.h"
#include "utilities/MasterExports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::utilities {

FinExport::FinExport(Session& session, ScreenRegistry& registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("FinExport"));
    setWindowTitle(QStringLiteral("Financial Export"));
    DTPicker1 = trades::datePicker(this);
    Combo1 = new QComboBox(this);
    Text3 = ui::textBox(this);
    // Typed as it stands: paths differ by letter case on the servers' file systems.
    EnterMovesOn(Text3);
    Command2 = ui::button(QStringLiteral("E&xport (F9)"), this);
    Command3 = ui::button(QStringLiteral("&Exit (Esc)"), this);
    connect(Command2, &QPushButton::clicked, this, &FinExport::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &FinExport::DTPicker1_Change);

    auto* bar = new QMenuBar(this);
    QMenu* option = bar->addMenu(QStringLiteral("Option"));
    option->addAction(QStringLiteral("Export"), Qt::Key_F9, this, &FinExport::Command2_Click);
    option->addAction(QStringLiteral("Exit "), this, &QDialog::reject);
    option->addAction(QStringLiteral("Party Master Export"), QKeySequence(Qt::CTRL | Qt::Key_X), this,
                      &FinExport::PartyMasterExport);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("As On Date"), DTPicker1);
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Full File Path (Without Extension)"), Text3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    QHBoxLayout* buttons = ui::inRow({Command2, Command3});
    buttons->insertStretch(0, 1);  // the buttons to the right
    layout->addLayout(buttons);
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->addItem(QStringLiteral("All"));
        Combo1->setCurrentText(session_.currentExchange);
        DTPicker1_Change();
    });
}

void FinExport::DTPicker1_Change() {
    // Proposed in the user's own export folder rather than on drive C.
    Text3->setText(
        report::exportPath(QStringLiteral("Fin_Exp") + DTPicker1->date().toString(QStringLiteral("ddMMyyyy"))));
}

void FinExport::Command2_Click() {
    ui::guard([this] {
        const std::optional<QString> file = report::typedExportBase(Text3->text(), QStringLiteral(".txt"), this);
        if (!file)
            return;
        ui::BusyPointer busy;
        const RunResult result = exportFinancialBalances(session_, DTPicker1->date(), Combo1->currentText(), *file);
        busy.release();
        ui::dialogs().message(result.message, this);
        if (result.failed())
            Text3->setFocus();
    });
}

void FinExport::PartyMasterExport() {
    ui::guard([this] { registry_.open(QStringLiteral("clnt_export"), {}, Modality::Modal); });
}

frmodinexpCOM::frmodinexpCOM(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("frmodinexpCOM"));
    setWindowTitle(QStringLiteral("Client Upload"));
    auto* market = new QGroupBox(QStringLiteral("Market"), this);
    Check1 = new QCheckBox(QStringLiteral("MCX"), market);
    Check2 = new QCheckBox(QStringLiteral("NCDEX"), market);
    Check1->setChecked(true);
    Check2->setChecked(true);
    auto* markets = new QHBoxLayout(market);
    markets->addWidget(Check1);
    markets->addWidget(Check2);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    for (QLineEdit* box : {Text2, Text3})
        onLostFocus(box, [box] { CheckDateBox(box); });
    Text1 = ui::textBox(this);
    Command3 = new QToolButton(this);
    Command3->setText(QStringLiteral("..."));
    status = new QLabel(this);
    Command1 = ui::button(QStringLiteral("Export"), this);
    Command2 = ui::button(QStringLiteral("Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &frmodinexpCOM::exportfile);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QToolButton::clicked, this, &frmodinexpCOM::Command3_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QString(), market);
    fields->addRow(QStringLiteral("Date Range"), ui::inRow({Text2, Text3}));
    fields->addRow(QStringLiteral("File Name"), ui::inRow({Text1, Command3}));
    fields->addRow(QStringLiteral("Rec. Exported"), status);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    QHBoxLayout* buttons = ui::inRow({Command1, Command2});
    buttons->insertStretch(0, 1);  // the buttons to the right
    layout->addLayout(buttons);
    ui::guard([this] { Text1->setText(proposedUploadPath()); });
}

void frmodinexpCOM::Command3_Click() {
    const QString chosen = ui::dialogs().saveFile(QStringLiteral("Client Upload"), Text1->text(),
                                                  QStringLiteral("Text Files (*.txt);;All Files (*.*)"), this);
    if (!chosen.isEmpty())
        Text1->setText(chosen);
}

void frmodinexpCOM::exportfile() {
    ui::guard([this] {
        status->clear();
        ClientUploadRequest r;
        if (Check1->isChecked())
            r.exchanges << std::pair{QStringLiteral("MCX"), kMcxFrontOfficeNumber};
        if (Check2->isChecked())
            r.exchanges << std::pair{QStringLiteral("NCDEX"), kNcdexFrontOfficeNumber};
        r.from = readDateText(Text2->text());
        r.to = readDateText(Text3->text());
        const std::optional<QString> file = report::typedExportFile(Text1->text(), QString(), this);
        if (!file)
            return;
        r.path = *file;
        ui::BusyPointer busy;
        const RunResult result = uploadClients(session_, r);
        busy.release();
        if (!result.failed())
            status->setText(QString::number(result.rows));
        ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::utilities
