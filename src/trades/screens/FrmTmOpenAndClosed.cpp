/*
 * Reads two dates and two codes from the window, hands them to TmCloseOut and shows the message it
 * returns. The date boxes are checked as the user leaves them, and request() reads all four fields
 * afresh at each click, so no values are kept between runs.
 */
#include "FrmTmOpenAndClosed.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::trades {

FrmTmOpenAndClosed::FrmTmOpenAndClosed(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmTmOpenAndClosed"));
    setWindowTitle(QStringLiteral("TM Open & Closed"));
    setModal(true);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    UpperCaseBox(Text3);
    UpperCaseBox(Text4);
    Text5 = new QLineEdit(QStringLiteral("After Close Position RePost All Bills of Last Trade Date"), this);
    Text5->setReadOnly(true);
    auto* exchange = new QGroupBox(this);
    Option12 = new QRadioButton(QStringLiteral("NSE"), exchange);
    Option12->setChecked(true);
    (new QHBoxLayout(exchange))->addWidget(Option12);
    Command1 = ui::button(QStringLiteral("Position Closed"), this);
    Command2 = ui::button(QStringLiteral("Exit"), this);

    auto* frame = new QGroupBox(QStringLiteral("TM Position Close"), this);
    auto* fields = new QFormLayout(frame);
    fields->addRow(QStringLiteral("Last Trade Date"), Text1);
    fields->addRow(QStringLiteral("Closing Rate Date"), Text2);
    fields->addRow(QStringLiteral("TM BackOff Code"), Text3);
    fields->addRow(QStringLiteral("Reverse Code"), Text4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(exchange);
    layout->addWidget(frame);
    layout->addWidget(Text5);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &FrmTmOpenAndClosed::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
}

// The braces fill the request by position: last trade date, closing rate date, back-office code,
// reverse code. The two dates come from the same call and the two codes are plain texts, so
// swapping either pair would still compile and close out with the wrong values.
TmCloseOutRequest FrmTmOpenAndClosed::request() const {
    return {readDateText(Text1->text()), readDateText(Text2->text()), Text3->text(), Text4->text()};
}

void FrmTmOpenAndClosed::Command1_Click() {
    // request() is called inside the guard, so an error while reading the fields takes the same
    // route as one from the run itself.
    ui::guard([this] { ui::dialogs().message(TmCloseOut(session_).run(request()).message, this); });
}

}  // namespace velto::trades
