#include "ADVBrokPost.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {
const QString kLastPosting = QStringLiteral("Last Posting Date : ");
}

ADVBrokPost::ADVBrokPost(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ADVBrokPost"));
    setWindowTitle(QStringLiteral("Brokerage Account Posting"));
    Label1 = new QLabel(this);
    Combo8 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Frame1 = new QGroupBox(QStringLiteral("Posting Basis"), this);
    Option1 = new QRadioButton(QStringLiteral("Trade Date"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Posting Date"), Frame1);
    Option1->setChecked(true);
    auto* basis = new QHBoxLayout(Frame1);
    basis->addWidget(Option1);
    basis->addWidget(Option2);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Label4 = new QLabel(this);
    Label4->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    Command1 = ui::button(QStringLiteral("&Proceed"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);

    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    for (QLineEdit* box : {Text1, Text2})
        onGotFocus(box, [box] { SelectAllText(box); });
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            Text2->setText(text.toUpper());
    });
    connect(Command1, &QPushButton::clicked, this, &ADVBrokPost::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(Label1);
    fields->addRow(QStringLiteral("Exchange"), Combo8);
    fields->addRow(QStringLiteral("Date From"), Text1);
    fields->addRow(QStringLiteral("Advance Brok Control Code"), Text2);
    auto* choices = new QHBoxLayout;
    choices->addWidget(Check1);
    choices->addWidget(Frame1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label4, 1);
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(choices);
    layout->addLayout(bottom);
    ui::guard([this] { Form_Load(); });
}

void ADVBrokPost::Form_Load() {
    FillExchangeCombo(session_, Combo8);
    Combo8->setCurrentText(session_.currentExchange);
    Text1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
}

void ADVBrokPost::Text1_LostFocus() { CheckDateBox(Text1); }

AdvancePostingRequest ADVBrokPost::request() const {
    AdvancePostingRequest r;
    r.exchange = Combo8->currentText();
    r.date = readDateText(Text1->text());
    r.forfeitAccount = Text2->text().trimmed();
    r.basis = Option1->isChecked() ? AdvanceBasis::TradeDate : AdvanceBasis::BillDate;
    r.deleteOnly = Check1->isChecked();
    r.heldLastDate = lastPostDate;
    r.batchMode = session_.vars.batchMode;
    return r;
}

void ADVBrokPost::MAXDATA() {
    lastPostDate = AdvancePostingRun::lastPostingDate(session_);
    showLastPostDate();
}

void ADVBrokPost::showLastPostDate() {
    Label1->setText(kLastPosting +
                    (lastPostDate.isValid() ? lastPostDate.toString(QStringLiteral("dd-MM-yyyy")) : QString()));
}

void ADVBrokPost::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        const AdvancePostingResult result = AdvancePostingRun(session_).run(request());
        busy.release();
        if (result.result.outcome == Outcome::Done) {
            lastPostDate = result.lastDate;
            showLastPostDate();
        }
        if (!result.result.message.text.isEmpty())
            ui::dialogs().message(result.result.message, this);
    });
}

}  // namespace velto::billing
