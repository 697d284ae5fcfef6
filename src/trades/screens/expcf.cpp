#include "expcf.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "trades/editing/CfTradeFile.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::trades {

expcf::expcf(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("expcf"));
    setWindowTitle(QStringLiteral("Export/Import CF Trades"));
    setModal(true);
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text1->setText(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    Text4 = new QLineEdit(this);
    Text5 = new QLineEdit(this);
    Text6 = new QLineEdit(this);
    for (QLineEdit* shown : {Text5, Text6})
        shown->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("..."), this);
    Command2 = ui::button(QStringLiteral("E&xport"), this);
    Command4 = ui::button(QStringLiteral("Import"), this);
    Command3 = ui::button(QStringLiteral("&Exit"), this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date"), Text1);
    fields->addRow(QStringLiteral("Export File"), ui::inRow({Text4, Command1}));
    fields->addRow(QStringLiteral("Records"), Text5);
    fields->addRow(QStringLiteral("Rejected"), Text6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command2, Command4, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(Combo1, &QComboBox::currentTextChanged, this, &expcf::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &expcf::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &expcf::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &expcf::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    FillExchangeCombo(session_, Combo1);
    Combo1->addItem(QStringLiteral("All"));
    Combo1->setCurrentText(QStringLiteral("All"));
    Combo1_Click();
}

void expcf::Combo1_Click() {
    Text4->setText(QDir(session_.applicationFolder).filePath(Combo1->currentText() + QStringLiteral("Client.csv")));
}

void expcf::Command1_Click() {
    const QString chosen = ui::dialogs().saveFile(QStringLiteral("Open File To Export"), Text4->text(),
                                                  QStringLiteral("Csv Files (*.csv);;All Files (*.*)"), this);
    if (!chosen.isEmpty())
        Text4->setText(chosen);
}

void expcf::Command2_Click() {
    ui::guard([this] {
        // A file that is there is replaced only when the user says so;
        // without a day nothing is written, and the export says so first.
        const QDate day = readDateText(Text1->text());
        const std::optional<QString> file =
            day.isValid() ? report::typedExportFile(Text4->text(), QStringLiteral(".csv"), this) : QString();
        if (!file)
            return;
        Text5->setText(QStringLiteral("0"));
        const RunResult result = CfTradeFile(session_).exportTrades(
            {Combo1->currentText(), day, *file}, [this](qint64 lines) { Text5->setText(QString::number(lines)); });
        ui::dialogs().message(result.message, this);
        if (result.outcome == Outcome::Refused && Text1->text().isEmpty())
            Text1->setFocus();
    });
}

void expcf::Command4_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Specify the Trade date"),
                               ui::Icon::Information, ui::Buttons::Ok},
                              this);
        Text1->setFocus();
        return;
    }
    import_corvex();
}

void expcf::import_corvex() {
    ui::guard([this] {
        const CfImportResult result =
            CfTradeFile(session_).importTrades({Combo1->currentText(), readDateText(Text1->text()), Text4->text()});
        Text5->setText(QString::number(result.rows));
        Text6->setText(QString::number(result.rejected));
        ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::trades
