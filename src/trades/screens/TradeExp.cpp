#include "TradeExp.h"

#include "DatePicker.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::trades {

TradeExp::TradeExp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TradeExp"));
    setWindowTitle(QStringLiteral("Trade File Export"));
    Combo1 = new QComboBox(this);
    DTP1 = datePicker(this);
    DTP2 = datePicker(this);
    Combo2 = new QComboBox(this);
    Text2 = ui::textBox(this, 20);
    Text3 = ui::textBox(this, 10);
    UpperCaseBox(Text3);
    EnterMovesOn(Text3);
    Command4 = ui::button(QStringLiteral("..."), this);
    Command4->setToolTip(QStringLiteral("Client Help"));
    Text6 = ui::textBox(this, 10);
    Text4 = new QLineEdit(this);
    Command1 = ui::button(QStringLiteral("..."), this);
    Check2 = new QCheckBox(QStringLiteral("Convert Org.Client to Client Code"), this);
    Check3 = new QCheckBox(QStringLiteral("Custodian Trades"), this);
    Check1 = new QCheckBox(QStringLiteral("Ftp Format"), this);
    Text5 = new QLineEdit(this);
    Text5->setReadOnly(true);
    Command2 = ui::button(QStringLiteral("E&xport"), this);
    Command3 = ui::button(QStringLiteral("&Exit"), this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date From"), DTP1);
    fields->addRow(QStringLiteral("Date To"), DTP2);
    fields->addRow(QStringLiteral("User ID"), Combo2);
    fields->addRow(QStringLiteral("Org.ClientID"), Text2);
    fields->addRow(QStringLiteral("Client Code"), ui::inRow({Text3, Command4}));
    fields->addRow(QStringLiteral("Group"), Text6);
    fields->addRow(QStringLiteral("Export File"), ui::inRow({Text4, Command1}));
    fields->addRow(Check2);
    fields->addRow(Check3);
    fields->addRow(Check1);
    fields->addRow(QStringLiteral("Records"), Text5);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Combo1_Click();
    connect(Combo1, &QComboBox::activated, this, &TradeExp::Combo1_Click);
    onLostFocus(DTP1, [this] { DTP1_LostFocus(); });
    onGotFocus(Combo2, [this] { Combo2_GotFocus(); });
    connect(Command1, &QPushButton::clicked, this, &TradeExp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TradeExp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TradeExp::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TradeExp::Command4_Click);
}

void TradeExp::Combo1_Click() {
    Text4->setText(TradeFileExport::proposedFile(session_.applicationFolder, Combo1->currentText(), DTP1->date()));
}

void TradeExp::DTP1_LostFocus() { DTP2->setDate(DTP1->date()); }

void TradeExp::Combo2_GotFocus() {
    ui::guard([this] {
        Combo2->clear();
        Combo2->addItem(QString());
        Combo2->addItems(TradeFileExport(session_).userIds(Combo1->currentText(), DTP1->date()));
    });
}

void TradeExp::Command4_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (!help.v_client.isEmpty())
        Text3->setText(help.v_client);
}

void TradeExp::Command1_Click() {
    const QString file = ui::dialogs().saveFile(QStringLiteral("Open File To Export"), Text4->text(),
                                                QStringLiteral("Csv Files (*.csv);;All Files (*.*)"), this);
    if (!file.isEmpty())
        Text4->setText(file);
}

TradeFileExportRequest TradeExp::request() const {
    TradeFileExportRequest r;
    r.exchange = Combo1->currentText();
    r.from = DTP1->date();
    r.to = DTP2->date();
    r.userId = Combo2->currentText();
    r.orgClientId = Text2->text();
    r.clientCode = Text3->text();
    r.group = Text6->text();
    r.path = Text4->text();
    r.clientCodeInFile = Check2->isChecked();
    r.custodial = Check3->isChecked();
    r.ftpFormat = Check1->isChecked();
    return r;
}

void TradeExp::Command2_Click() {
    ui::guard([this] {
        TradeFileExportRequest r = request();
        const std::optional<QString> file = report::typedExportFile(r.path, QString(), this);
        if (!file)
            return;
        r.path = *file;
        ui::BusyPointer busy;
        const RunResult result = TradeFileExport(session_).run(r, [this](qint64 lines) {
            Text5->setText(QString::number(lines));
            Text5->repaint();
        });
        busy.release();
        ui::dialogs().message(result.message, this);
    });
}

void TradeExp::Command3_Click() { close(); }

}  // namespace velto::trades
