#include "delvimp.h"

#include "commodity/delivery/DeliveryObligationImport.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

QDate dateOf(const QLineEdit* box) { return files::readDate(box->text(), files::DateForm::DdMmYyyy).valueOr({}); }

}  // namespace

delvimp::delvimp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("delvimp"));
    setWindowTitle(QStringLiteral("Delivery Import"));
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("NCDEX"), QStringLiteral("MCX")});
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    for (QLineEdit* date : {Text1, Text2}) {
        date->setMaxLength(10);
        UpperCaseBox(date);
        EnterMovesOn(date);
        onLostFocus(date, [date] { CheckDateBox(date); });
    }
    Text3 = new QLineEdit(this);
    EnterMovesOn(Text3);
    Command3 = new QToolButton(this);
    Command3->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Text4 = new QLineEdit(this);
    Text4->setReadOnly(true);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Command1 = ui::button(QStringLiteral("&Proceed"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);

    // The expiry field takes the report date to be changed, typing over it.
    onGotFocus(Text2, [this] {
        Text2->setText(Text1->text());
        SelectAllText(Text2);
    });
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { ui::guard([this] { Combo1_Click(); }); });
    connect(Command3, &QToolButton::clicked, this, [this] {
        ui::guard([this] { Text3->setText(ui::dialogs().openFile(QString(), QString(), QString(), this)); });
    });
    connect(Command1, &QPushButton::clicked, this, &delvimp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    auto* file = new QHBoxLayout;
    file->addWidget(Text3, 1);
    file->addWidget(Command3);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Report  Date "), Text1);
    fields->addRow(QStringLiteral("Expiry Date"), Text2);
    fields->addRow(QStringLiteral("File Name"), file);
    fields->addRow(QStringLiteral("Records Imported"), Text4);
    fields->addRow(QString(), Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(520, 260);
    ui::guard([this] { Form_Load(); });
}

void delvimp::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Combo1_Click();
}

void delvimp::Combo1_Click() { Text2->setEnabled(Combo1->currentText() != QLatin1String("MCX")); }

DeliveryImportRequest delvimp::request() const {
    DeliveryImportRequest r;
    r.exchange = Combo1->currentText();
    r.reportDate = dateOf(Text1);
    // MCX's file carries its own expiries.
    if (Text2->isEnabled())
        r.expiryDate = dateOf(Text2);
    r.path = Text3->text();
    return r;
}

void delvimp::Command1_Click() {
    ui::guard([this] { proceed(); });
}

void delvimp::proceed() {
    DeliveryImportRequest r = request();
    r.progress = [this](qint64 stored) {
        Text4->setText(QString::number(stored));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const bool removing = Check1->isChecked();
    const DeliveryImportResult result =
        removing ? DeliveryObligationImport::remove(session_, r) : DeliveryObligationImport::run(session_, r);
    if (result.outcome == Outcome::Done)
        Text4->setText(removing ? QString() : QString::number(result.rows));
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
    if (removing && result.outcome == Outcome::Done)
        Check1->setChecked(false);
    switch (result.field) {
    case DeliveryImportField::ReportDate:
        Text1->setFocus();
        break;
    case DeliveryImportField::ExpiryDate:
        Text2->setFocus();
        break;
    case DeliveryImportField::FileName:
        Text3->setFocus();
        break;
    case DeliveryImportField::None:
        break;
    }
}

}  // namespace velto::commodity
