#include "cmtmbills.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::billing {

cmtmbills::cmtmbills(Session& session, QWidget* parent)
    : BillWindow(session, QStringLiteral("cmtmbills"),
                 {QStringLiteral("Daily MTM Bills"), QStringLiteral("Daily MTM Bills "), 2400, 3500,
                  QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_F12), QKeySequence(Qt::Key_F7), dailyTextMail},
                 parent) {
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Option1 = new QRadioButton(QStringLiteral("Future MTM"), this);
    Option2 = new QRadioButton(QStringLiteral("Option Premium"), this);
    Option3 = new QRadioButton(QStringLiteral("All Bill"), this);
    Option1->setChecked(true);
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option2, Option3})
        kinds->addButton(o);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    for (QComboBox* box : {Combo2, Combo3})
        box->setEditable(true);
    Command7 = ui::button(QStringLiteral("E-&Mail (PDF)"), this);
    for (QLineEdit* box : {Text1, Text4, Text2, Text3}) {
        UpperCaseBox(box);
        onGotFocus(box, [box] { SelectAllText(box); });
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), ui::inRow({Text1, Text4}));
    fields->addRow(ui::inRow({Option1, Option2, Option3}));
    fields->addRow(QStringLiteral("Branch"), Combo2);
    fields->addRow(QStringLiteral("Group"), Combo3);
    finish(fields, {Command7});

    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text4, [this] { Text4_LostFocus(); });
    connect(Command7, &QPushButton::clicked, this, &cmtmbills::Command7_Click);

    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        Text1->setText(today);
        Text4->setText(today);
        FillBranchCombo(session_, Combo2);
        FillGroupClientCombo(session_, Combo3);
        Combo2->setCurrentText(QString());
        Combo3->setCurrentText(QString());
    });
}

std::optional<BillReportRequest> cmtmbills::request() const {
    const QDate from = readDateText(Text1->text().trimmed());
    const QDate to = readDateText(Text4->text().trimmed());
    if (!from.isValid() || !to.isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
        return std::nullopt;
    }
    const BillReportKind kind = Option2->isChecked()   ? BillReportKind::OptionPremium
                                : Option3->isChecked() ? BillReportKind::AllBills
                                                       : BillReportKind::FutureMtm;
    return BillReportRequest{Combo1->currentText(),
                             from,
                             to,
                             kind,
                             Combo2->currentText().trimmed(),
                             Combo3->currentText().trimmed(),
                             Text2->text().trimmed(),
                             Text3->text().trimmed()};
}

bool cmtmbills::dayGiven(bool focus) {
    if (!Text1->text().trimmed().isEmpty())
        return true;
    if (focus)
        Text1->setFocus();
    return false;
}

void cmtmbills::Command7_Click() { sendMails(dailyPdfMail); }

void cmtmbills::Text1_LostFocus() {
    if (Text1->text().trimmed().isEmpty())
        return;
    CheckDateBox(Text1);
    if (readDateText(Text1->text()).isValid())
        Text4->setText(Text1->text());
}

void cmtmbills::Text4_LostFocus() { CheckDateBox(Text4); }

}  // namespace velto::billing
