/*
 * Builds a form for one client's position, turns its boxes into a request and delivers the answer
 * as plain text. View refuses an empty client, computes the text, writes it to the page file and
 * opens that file. Dos Print goes through View first and prints the text it hands back, so an
 * empty text is the signal that nothing was made.
 */
#include "conetpos_act.h"

#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/process/Process.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace positions;

// layOut has to come first because it creates Combo1. The session's exchange is set after the
// fill, as a box that cannot be edited only selects text already in its list.
conetpos_act::conetpos_act(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("conetpos_act"));
    setWindowTitle(QStringLiteral("Net Position on Actual Basis"));
    layOut();
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
}

void conetpos_act::layOut() {
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Command3 = ui::button(QStringLiteral("?"), this);
    auto* type = new QGroupBox(QStringLiteral("Report Type"), this);
    Option1 = new QRadioButton(QStringLiteral("As On Date"), type);
    Option2 = new QRadioButton(QStringLiteral("Date Range"), type);
    Option1->setChecked(true);
    auto* typeRow = new QHBoxLayout(type);
    typeRow->addWidget(Option1);
    typeRow->addWidget(Option2);
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP2 = new QDateEdit(QDate::currentDate(), this);
    DTP3 = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit* d : {DTP1, DTP2, DTP3}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
    }
    Check1 = new QCheckBox(QStringLiteral("First BF"), this);
    // Option1 was checked before its toggled signal is connected below, so the matching disabled
    // state is set by hand here.
    Check1->setEnabled(false);
    Command1 = ui::button(QStringLiteral("&View"), this);
    Command4 = ui::button(QStringLiteral("&Dos Print"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text1, Command3}));
    fields->addRow(type);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({DTP1, new QLabel(QStringLiteral("To"), this), DTP2}));
    fields->addRow(QStringLiteral("Closing Rate Date"), ui::inRow({DTP3, Check1}));
    fields->addRow(ui::inRow({Command1, Command4, Command2}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);

    // Dates run down the form as each box is left: From overwrites To, and To overwrites the
    // closing date. Setting a date moves no focus, so changing From alone leaves the closing date
    // until To is left too.
    onLostFocus(DTP1, [this] { DTP2->setDate(DTP1->date()); });
    onLostFocus(DTP2, [this] { DTP3->setDate(DTP2->date()); });
    // An empty box passes so that the user can move on; the missing code is refused in
    // Command1_Click.
    onLostFocus(Text1, [this] {
        if (!Text1->text().isEmpty() && !PartyExists(session_, Text1->text())) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
            Text1->setFocus();
        }
    });
    // The tick is cleared before the box is disabled, so one made for a range does not linger in
    // an as-on report. Choosing the range only enables the box and ticks nothing.
    connect(Option1, &QRadioButton::toggled, this, [this](bool asOn) {
        if (asOn)
            Check1->setChecked(false);
        Check1->setEnabled(!asOn);
    });
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard([this] { Command3_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { ui::guard([this] { Command4_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void conetpos_act::Command3_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    // An empty result keeps the code already in the box.
    if (!lookup.v_client.isEmpty())
        Text1->setText(lookup.v_client);
}

ActualPositionRequest conetpos_act::request() const {
    ActualPositionRequest r;
    r.exchange = Combo1->currentText();
    r.client = Text1->text().trimmed();
    r.range = Option2->isChecked();
    r.from = DTP1->date();
    r.to = DTP2->date();
    r.closingDate = DTP3->date();
    // Masked with the mode here as well, so the flag holds only for a range whatever the box
    // shows.
    r.firstBf = r.range && Check1->isChecked();
    return r;
}

QString conetpos_act::Command1_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Client Code is Missing!"), this);
        return {};
    }
    QString text;
    {
        // The inner block ends the busy pointer before the file is written and opened.
        ui::BusyPointer busy;
        text = actualPositionText(session_, request());
    }
    const QString path = report::writePageFile(text.toLatin1());
    process::OpenAndExporeFile(path);
    return text;
}

// A refused view prints nothing: the file of an earlier run stays unprinted.
void conetpos_act::Command4_Click() {
    // This is the whole View, so the page file is rewritten and opened before the same text is
    // printed.
    const QString text = Command1_Click();
    if (!text.isEmpty())
        report::dosPrintText(text);
}

}  // namespace velto::reports
