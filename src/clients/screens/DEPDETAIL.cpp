#include "DEPDETAIL.h"

#include "dpclienthelp.h"
#include "clients/DepositoryParticipants.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

const QString kValidate = QStringLiteral("Validate");
const QString kMessage = QStringLiteral("Message");
constexpr int kCodeWidth = 8;

}  // namespace

DEPDETAIL::DEPDETAIL(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("DEPDETAIL"));
    setWindowTitle(QStringLiteral("Depositry Partisipants Detail"));

    Combo1 = new QComboBox(this);
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Text1 = ui::textBox(this, kCodeWidth);
    Text2 = ui::textBox(this, 35);
    Text3 = ui::textBox(this, 35);
    Text4 = ui::textBox(this, 35);
    Text5 = ui::textBox(this, 35);
    Text6 = ui::textBox(this, 8);
    Text6->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6}) {
        if (box != Text6)
            UpperCaseBox(box);
        EnterMovesOn(box);
        onGotFocus(box, [box] { SelectAllText(box); });
    }
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    Command5 = ui::button(QString(), this);
    Command5->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command1 = ui::button(QStringLiteral("&Save(F9)"), this);
    Command2 = ui::button(QStringLiteral("&Delete(Ctr+D)"), this);
    Command3 = ui::button(QStringLiteral("&Refresh(F2)"), this);
    Command4 = ui::button(QStringLiteral("&Exit (Esc)"), this);

    connect(Command1, &QPushButton::clicked, this, &DEPDETAIL::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DEPDETAIL::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &DEPDETAIL::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &DEPDETAIL::reject);
    connect(Command5, &QPushButton::clicked, this, &DEPDETAIL::Command5_Click);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Depositry Help"), QKeySequence(Qt::Key_F3), this, &DEPDETAIL::Command5_Click);
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &DEPDETAIL::Command1_Click);
    options->addAction(QStringLiteral("Delete"), QKeySequence(Qt::CTRL | Qt::Key_D), this, &DEPDETAIL::Command2_Click);
    options->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::Key_F2), this, &DEPDETAIL::Command3_Click);
    options->addAction(QStringLiteral("Exit  (Esc)"), this, &DEPDETAIL::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Deposity Code"), ui::inRow({Text1, Command5}));
    form->addRow(QStringLiteral("Deposity Name"), Text2);
    form->addRow(QStringLiteral("Address"), Text3);
    form->addRow(QString(), Text4);
    form->addRow(QString(), Text5);
    form->addRow(QStringLiteral("Phone No."), Text6);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void DEPDETAIL::ref() {
    for (QLineEdit* box : {Text2, Text3, Text4, Text5, Text6})
        box->clear();
    Combo1->setCurrentText(session_.currentExchange);
}

void DEPDETAIL::clearAll() {
    ref();
    Text1->clear();
}

void DEPDETAIL::showdata() {
    if (Text1->text().isEmpty()) {
        ref();
        return;
    }
    ui::guard([&] {
        const auto p = DepositoryParticipants(session_).find(Text1->text(), Combo1->currentText());
        if (!p) {
            ref();
            return;
        }
        Text1->setText(p->code);
        Text2->setText(p->name);
        Text3->setText(p->address1);
        Text4->setText(p->address2);
        Text5->setText(p->address3);
        Text6->setText(p->phone);
    });
}

void DEPDETAIL::Text1_LostFocus() {
    if (Text1->text().isEmpty())
        return;
    if (Text1->text().size() < kCodeWidth) {
        ui::messageBox(kValidate, QStringLiteral("DP Code Must Be Of 8 Character Long"), ui::Icon::Warning,
                       ui::Buttons::Ok, this);
        Text1->setFocus();
        Text1->setCursorPosition(static_cast<int>(Text1->text().size()));
    }
    showdata();
}

void DEPDETAIL::Command1_Click() {
    if (Text1->text().isEmpty())
        return;
    if (Text2->text().isEmpty()) {
        ui::inform(kValidate, QStringLiteral("Depositry Name is Missing!"), this);
        Text2->setFocus();
        return;
    }
    // The box takes digits only; a number put there otherwise must not reach
    // a column of eight characters.
    if (!isParticipantPhone(Text6->text())) {
        ui::inform(kValidate, QStringLiteral("Phone No. Must Be Of At Most 8 Digits"), this);
        Text6->setFocus();
        return;
    }
    const Participant p{Text1->text(), Text2->text(), Text3->text(),        Text4->text(),
                        Text5->text(), Text6->text(), Combo1->currentText()};
    if (!ui::guard([&] { DepositoryParticipants(session_).save(p); }))
        return;
    ui::inform(kMessage, QStringLiteral("Depositry  Participants Successfully Updated"), this);
    clearAll();
}

void DEPDETAIL::Command2_Click() {
    if (Text1->text().isEmpty())
        return;
    if (!ui::guard([&] { DepositoryParticipants(session_).remove(Text1->text(), Combo1->currentText()); }))
        return;
    clearAll();
    ui::inform(kMessage, QStringLiteral("Deposity Participants Successfully Deleted"), this);
}

void DEPDETAIL::Command3_Click() { clearAll(); }

void DEPDETAIL::Command5_Click() {
    dpclienthelp help(session_, this);
    ui::runModal(help);
    // Closed without a pick, the participant on the screen stays.
    if (!help.picked())
        return;
    Text1->setText(help.v_code);
    ref();
    showdata();
}

}  // namespace velto::clients
