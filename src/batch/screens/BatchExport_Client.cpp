#include "BatchExport_Client.h"

#include "batch/ClientNetPositionExport.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::batch {

namespace {

const QString kAll = QStringLiteral("All");

}  // namespace

BatchExport_Client::BatchExport_Client(Session& session, NetPositionWriter* writer, QWidget* parent)
    : QDialog(parent), session_(session), writer_(writer) {
    setObjectName(QStringLiteral("BatchExport_Client"));
    setWindowTitle(QStringLiteral("Batch Export For Report (Clientwise)"));
    // Older installations started at "d:\"; the user's own folder is where
    // a workstation of today can write.
    Text1 = ui::textBox(this);
    Text1->setText(QDir::toNativeSeparators(QDir::homePath() + QLatin1Char('/')));
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Text7 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text8 = ui::textBox(this, 10);
    Option2 = new QRadioButton(QStringLiteral("Client Wise"), this);
    Option2->setChecked(true);
    Check4 = new QCheckBox(QStringLiteral("Clientwise Net Position"), this);
    Check4->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral("Open Position Only"), this);
    Label17 = new QLabel(this);
    Command1 = ui::button(QStringLiteral("Export(F7)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);

    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onGotFocus(Text7, [this] { SelectAllText(Text7); });
    onLostFocus(Text7, [this] { Text7_LostFocus(); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    onLostFocus(Text8, [this] { Text8_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &BatchExport_Client::Command1_Click);
    connect(new QShortcut(Qt::Key_F7, this), &QShortcut::activated, this, &BatchExport_Client::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Export Path"), Text1);
    fields->addRow(QStringLiteral("Branch"), Combo1);
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    auto* Label9 = new QLabel(QStringLiteral("As On Date"), this);
    fields->addRow(Label9, Text7);
    fields->addRow(QStringLiteral("Client From"), Text3);
    fields->addRow(QStringLiteral("To Client"), Text8);
    auto* select = new QGroupBox(QStringLiteral("Select "), this);
    auto* selectLayout = new QVBoxLayout(select);
    selectLayout->addWidget(Option2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label17, 1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(select);
    layout->addWidget(Check4);
    layout->addWidget(Check1);
    layout->addLayout(buttons);
    ui::guard([this] { Form_Load(); });
}

void BatchExport_Client::Form_Load() {
    FillExchangeCombo(session_, Combo2);
    Combo2->setCurrentText(session_.currentExchange);
    Text7->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
    FillBranchCombo(session_, Combo1);
    Combo1->addItem(kAll);
    Combo1->setCurrentText(kAll);
    Combo2->addItem(kAll);
}

void BatchExport_Client::Text7_LostFocus() { CheckDateBox(Text7); }

void BatchExport_Client::Text3_LostFocus() { checkClient(Text3); }

void BatchExport_Client::Text8_LostFocus() { checkClient(Text8); }

void BatchExport_Client::checkClient(QLineEdit* box) {
    ui::guard([&] {
        if (box->text().isEmpty())
            return;
        box->setText(box->text().toUpper());
        if (PartyExists(session_, box->text()))
            return;
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code"), this);
        box->setFocus();
    });
}

void BatchExport_Client::Command1_Click() {
    ui::guard([this] {
        ClientNetPositionRequest request;
        request.exportPath = Text1->text();
        request.branch = Combo1->currentText();
        request.exchange = Combo2->currentText();
        request.asOn = readDateText(Text7->text());
        request.clientFrom = Text3->text();
        request.clientTo = Text8->text();
        request.netPositions = Check4->isChecked();
        request.openOnly = Check1->isChecked();
        if (!request.asOn.isValid()) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), this);
            Text7->setFocus();
            return;
        }
        ClientNetPositionExport exporter(session_, writer_);
        const ClientNetPositionResult result =
            exporter.run(request, GetServerDate(session_), [this](const QString& client) {
                Label17->setText(client + QStringLiteral(": Clientwise Net Position "));
                Label17->repaint();
            });
        ui::messageBox(result.message.title, result.message.text, result.message.icon, ui::Buttons::Ok, this);
        if (result.field == ClientNetPositionResult::Field::ExportPath)
            Text1->setFocus();
        else if (result.field == ClientNetPositionResult::Field::ToClient)
            Text8->setFocus();
    });
}

}  // namespace velto::batch
