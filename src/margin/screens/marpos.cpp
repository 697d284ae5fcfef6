/*
 * Collects the boxes of a commodity margin posting into one CommodityMarginRequest and hands it to
 * postCommodityMargin. Two boxes are proposed from others: choosing an exchange looks up the
 * control account, and entering the reversal date works it out from the posting date and the
 * exchange. So the posting date has to be filled before the reversal date is entered. The request
 * is built only when Start is pressed, and showPostingResult tells the user how the run went.
 */
#include "marpos.h"

#include "PostingForm.h"
#include "common/DateText.h"
#include "common/WorkingDays.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/MarginPostingDefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

marpos::marpos(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("marpos"));
    setWindowTitle(QStringLiteral("Margin Posting"));
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("MG13"), QStringLiteral("Additional")});
    Combo2 = new QComboBox(this);
    FillExchangeCombo(session, Combo2);
    Combo2->setCurrentText(session.currentExchange);
    Text1 = ui::textBox(this, 10);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = ui::textBox(this, 10);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text3 = ui::textBox(this, 10);
    Text3->setObjectName(QStringLiteral("Text3"));
    UpperCaseBox(Text3);
    Check2 = new QCheckBox(QStringLiteral("Include MTM Value"), this);
    Check2->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Command1 = ui::button(QStringLiteral("&Start"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    // QComboBox::activated fires for the user's choice, not for setCurrentText, which is why the
    // constructor calls Combo2_Click itself at its end.
    connect(Combo2, &QComboBox::activated, this, &marpos::Combo2_Click);
    connect(Text1, &QLineEdit::editingFinished, this, [this] { CheckDateBox(Text1); });
    // QLineEdit has no signal for gaining the focus, so eventFilter watches the box for it.
    Text2->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &marpos::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &marpos::Command2_Click);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Margin Type"), Combo1);
    form->addRow(QStringLiteral("Exchange"), Combo2);
    form->addRow(QStringLiteral("Current Margin Posting"), Text1);
    form->addRow(QStringLiteral("Reverse of Margin Date"), Text2);
    form->addRow(QStringLiteral("Margin Control Code"), Text3);
    form->addRow(Check2);
    form->addRow(Check1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ui::inRow({Command1, Command2}));
    // Comes last because it reads Combo2 and writes Text3, and fills in the control account for
    // the exchange preset from the session.
    ui::guard([this] { Combo2_Click(); });
}

bool marpos::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text2 && event->type() == QEvent::FocusIn)
        Text2_GotFocus();
    // The event is passed on and not swallowed, so the box still takes the focus in the usual way.
    return QWidget::eventFilter(watched, event);
}

CommodityMarginRequest marpos::request() const {
    CommodityMarginRequest r;
    // Compares with the item text added in the constructor, so the two must change together;
    // "MG13", like anything else that is not "Additional", gives Daily.
    r.kind = Combo1->currentText() == QLatin1String("Additional") ? CommodityMarginKind::Additional
                                                                  : CommodityMarginKind::Daily;
    r.exchange = Combo2->currentText();
    r.marginDate = readDateText(Text1->text().trimmed());
    r.reversalDate = readDateText(Text2->text().trimmed());
    r.controlAccount = Text3->text().trimmed();
    r.includeMtm = Check2->isChecked();
    r.deleteOnly = Check1->isChecked();
    return r;
}

void marpos::Combo2_Click() {
    // The code now in the box goes along as the last argument, and the answer replaces it.
    Text3->setText(MarginPostingDefaults::controlAccount(session_, Combo2->currentText(), Text3->text()));
}

void marpos::Text2_GotFocus() {
    const QDate day = readDateText(Text1->text().trimmed());
    // Without a readable posting date there is nothing to count back from, and the reversal date
    // stays as it was.
    if (!day.isValid())
        return;
    ui::guard([&] {
        Text2->setText(PrevWorkingDay(session_, day, Combo2->currentText()).toString(QStringLiteral("dd-MM-yyyy")));
    });
}

void marpos::Command1_Click() {
    ui::guard([&] { showPostingResult(this, postCommodityMargin(session_, request())); });
}

void marpos::Command2_Click() { close(); }

}  // namespace velto::margin
