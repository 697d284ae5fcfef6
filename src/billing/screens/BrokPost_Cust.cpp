#include "BrokPost_Cust.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::billing {

namespace {
// The firms whose contract notes carry the GST bill the run copies.
const QStringList kGstBillFirms = {QStringLiteral("JOVUNT"), QStringLiteral("WOZAL"), QStringLiteral("COR"),
                                   QStringLiteral("KUVO")};
}  // namespace

BrokPost_Cust::BrokPost_Cust(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("BrokPost_Cust"));
    setWindowTitle(QStringLiteral("Custodian Brokerage Posting(F&O)"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Cancel Posting Only"), this);
    Check2 = new QCheckBox(QStringLiteral("System"), this);
    Check3 = new QCheckBox(QStringLiteral("GOXI"), this);
    Check4 = new QCheckBox(QStringLiteral("VUDRA"), this);
    Check5 = new QCheckBox(QStringLiteral("JOVUNT"), this);
    Check6 = new QCheckBox(QStringLiteral("JOVUNT-NEW"), this);
    Check7 = new QCheckBox(QStringLiteral("Details"), this);
    Label8 = new QLabel(this);
    Text4 = ui::textBox(this, 10);
    Text4->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Parameter = ui::button(QStringLiteral("Parameter"), this);
    ContractNote = ui::button(QStringLiteral("Custodian Contract Note"), this);
    for (QLineEdit* box : {Text1, Text2}) {
        onLostFocus(box, [box] { CheckDateBox(box); });
        onGotFocus(box, [box] { SelectAllText(box); });
    }
    connect(Command1, &QPushButton::clicked, this, &BrokPost_Cust::Command1_Click);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, &BrokPost_Cust::Command1_Click);
    const auto opener = [this](QPushButton* button, const QString& name) {
        button->setEnabled(registry_ && registry_->hasWindow(name));
        connect(button, &QPushButton::clicked, this,
                [this, name] { ui::guard([&] { registry_->show(name, {}, Modality::Modeless); }); });
    };
    opener(Parameter, QStringLiteral("CLNTMST_CUST"));
    opener(ContractNote, QStringLiteral("Contfo_Cust"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text1);
    fields->addRow(QStringLiteral("Posting Date"), Text2);
    auto* boxes = new QGridLayout;
    const QList<QCheckBox*> checks{Check1, Check2, Check3, Check4, Check5, Check6, Check7};
    for (int i = 0; i < checks.size(); ++i)
        boxes->addWidget(checks[i], i / 4, i % 4);
    auto* status = new QFormLayout;
    status->addRow(QStringLiteral("Status"), Text4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label8, 1);
    buttons->addWidget(Parameter);
    buttons->addWidget(ContractNote);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(boxes);
    layout->addLayout(status);
    layout->addLayout(buttons);
    ui::guard([this] { Form_Load(); });
}

void BrokPost_Cust::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    for (const QString& firm : kGstBillFirms)
        if (session_.vars.companyName.startsWith(firm))
            Check5->setChecked(true);
}

CustodialRequest BrokPost_Cust::request() const {
    CustodialRequest r;
    r.exchange = Combo1->currentText();
    r.tradeDate = readDateText(Text1->text());
    r.postingDate = readDateText(Text2->text());
    r.cancelOnly = Check1->isChecked();
    r.slabMode = Check2->isChecked();
    r.goxi = Check3->isChecked();
    r.noPosting = Check4->isChecked();
    r.gstBills = Check5->isChecked();
    r.secondMethod = Check6->isChecked();
    r.userId = session_.vars.loginUserId;
    r.batchMode = session_.vars.batchMode;
    return r;
}

void BrokPost_Cust::post(CustodialRequest r) {
    ui::guard([&] {
        ui::BusyPointer busy;
        lastResult = CustodialPostingRun(session_, std::move(r)).run();
        busy.release();
        Label8->clear();
        if (!lastResult.message.text.isEmpty())
            ui::dialogs().message(lastResult.message, this);
    });
}

void BrokPost_Cust::Command1_Click() { post(request()); }

void BrokPost_Cust::joVUNT() {
    CustodialRequest r = request();
    r.secondMethod = true;
    post(std::move(r));
}

}  // namespace velto::billing
