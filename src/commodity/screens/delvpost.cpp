#include "delvpost.h"

#include "commodity/delivery/DeliveryPayout.h"
#include "common/WorkingDays.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

QDate dateOf(const QLineEdit* box) { return files::readDate(box->text(), files::DateForm::DdMmYyyy).valueOr({}); }

}  // namespace

delvpost::delvpost(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("delvpost"));
    setWindowTitle(QStringLiteral("Delivery Obligation Posting "));
    Combo1 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    for (QLineEdit* date : {Text1, Text2}) {
        date->setMaxLength(10);
        EnterMovesOn(date);
        onLostFocus(date, [date] { CheckDateBox(date); });
    }
    // The posting date proposed from the report date: three working days on.
    onGotFocus(Text2, [this] {
        ui::guard([this] {
            const QDate report = dateOf(Text1);
            if (report.isValid())
                Text2->setText(
                    NextWorkingDay(session_, report, Combo1->currentText(), 3).toString(QStringLiteral("dd-MM-yyyy")));
        });
    });
    Check1 = new QCheckBox(QStringLiteral("Delete Posting"), this);
    Label3 = new QLabel(QStringLiteral("Status :"), this);
    Label3->setVisible(false);
    Label4 = new QLabel(this);
    Command1 = ui::button(QStringLiteral("&Start"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &delvpost::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Report Date"), Text1);
    fields->addRow(QStringLiteral("Posting Date"), Text2);
    fields->addRow(QString(), Check1);
    auto* status = new QHBoxLayout;
    status->addWidget(Label3);
    status->addWidget(Label4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(status);
    layout->addLayout(buttons);
    resize(420, 220);
    ui::guard([this] { Form_Load(); });
}

void delvpost::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
}

void delvpost::Command1_Click() {
    ui::guard([this] {
        if (Text1->text().isEmpty() && Text2->text().isEmpty())
            return;
        if (Check1->isChecked())
            DELPOST();
        else
            posting();
    });
}

void delvpost::posting() {
    const RunResult r = DeliveryPayout::post(session_, Combo1->currentText(), dateOf(Text1), dateOf(Text2));
    if (r.outcome == Outcome::Done)
        Label3->setVisible(true);
    ui::dialogs().message(r.message, this);
}

void delvpost::DELPOST() {
    ui::dialogs().message(DeliveryPayout::cancel(session_, Combo1->currentText(), dateOf(Text1)).message, this);
}

}  // namespace velto::commodity
