#include "conetposNew.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/frmscriphelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/NetPositionIIReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::reports {

using namespace positions;

conetposNew::conetposNew(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("conetposNew"));
    setWindowTitle(QStringLiteral("Net Position"));
    layOut();
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text3->setText(today);
    modeChosen();
}

void conetposNew::layOut() {
    // Each frame keeps its own choice.
    auto* kinds = new QGroupBox(QStringLiteral("Index Type"), this);
    Option1 = new QRadioButton(QStringLiteral("Both"), kinds);
    Option2 = new QRadioButton(QStringLiteral("Future"), kinds);
    Option3 = new QRadioButton(QStringLiteral("Option"), kinds);
    auto* kindRow = new QHBoxLayout(kinds);
    for (QRadioButton* b : {Option1, Option2, Option3})
        kindRow->addWidget(b);
    auto* modes = new QGroupBox(QStringLiteral("Date Selection"), this);
    Option6 = new QRadioButton(QStringLiteral("As on date"), modes);
    Option7 = new QRadioButton(QStringLiteral("Date Range"), modes);
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->addWidget(Option6);
    modeRow->addWidget(Option7);
    Option1->setChecked(true);
    Option6->setChecked(true);

    Text6 = ui::textBox(this, 10);
    Command6 = ui::button(QString(), this);
    Check1 = new QCheckBox(QStringLiteral("Include BF/CF Transactions"), this);
    Text1 = dateBox(this);
    Text2 = dateBox(this);
    Text3 = dateBox(this);
    Text4 = ui::textBox(this, 10);
    onLostFocus(Text4, [this] { Text4->setText(normaliseDateText(Text4->text())); });
    for (QLineEdit* box : {Text1, Text2, Text3, Text6}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    onGotFocus(Text6, [this] { SelectAllText(Text6); });
    Combo1 = new QComboBox(this);
    Check2 = new QCheckBox(QStringLiteral("Open Position only"), this);
    Command1 = ui::button(QStringLiteral("&View"), this);
    Command2 = ui::button(QStringLiteral("Dos Print"), this);
    Command3 = ui::button(QStringLiteral("E&xport"), this);
    Command4 = ui::button(QStringLiteral("&Exit"), this);

    auto* fields = new QFormLayout;
    fields->addRow(ui::inRow({kinds, modes}));
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text6, Command6, Check1}));
    fields->addRow(QStringLiteral("Business Date(Fr)"),
                   ui::inRow({Text1, new QLabel(QStringLiteral("Date(To)"), this), Text2}));
    fields->addRow(QStringLiteral("Clos. Price Date"),
                   ui::inRow({Text3, new QLabel(QStringLiteral("Expiry"), this), Text4}));
    fields->addRow(QStringLiteral("Exchange"), ui::inRow({Combo1, Check2}));
    fields->addRow(ui::inRow({Command1, Command2, Command3, Command4}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);

    connect(Option6, &QRadioButton::toggled, this, [this] { modeChosen(); });
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { Command6_Click(); }); });
    connectReportButtons(
        this, Command1, Command2, Command3, QStringLiteral("ClientWise Net Position "),
        [this] {
            netposfo();
            return report_;
        },
        [this] { return reportDay(); }, kNetPositionIIText,
        ExportSaid{ui::applicationTitle(), QStringLiteral("File Exported")});
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    keepLookupKeys();
}

// F2 anywhere on the form opens the scrip list to browse; it answers nothing.
void conetposNew::keepLookupKeys() {
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f2, &QShortcut::activated, this, [this] {
        ui::guard([this] {
            auto* list = new frmscriphelp(session_, this);
            list->setAttribute(Qt::WA_DeleteOnClose);
            list->setWindowFlag(Qt::Window);
            list->show();
        });
    });
}

// "As on date" has no last day; a range may be narrowed to one expiry.
void conetposNew::modeChosen() {
    const bool range = Option7->isChecked();
    if (!range)
        Text2->clear();
    Text2->setEnabled(range);
    Text4->setEnabled(range);
}

void conetposNew::Command6_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    Text6->setText(lookup.v_client);
}

NetPositionIIRequest conetposNew::request() const {
    NetPositionIIRequest r;
    r.exchange = Combo1->currentText();
    r.asOn = Option6->isChecked();
    r.dateFrom = readDateText(Text1->text());
    r.dateTo = readDateText(Text2->text());
    r.closingDate = readDateText(Text3->text());
    if (!r.asOn)
        r.expiry = readDateText(Text4->text());
    r.client = Text6->text().trimmed();
    r.kind = Option2->isChecked()   ? InstrumentKind::Future
             : Option3->isChecked() ? InstrumentKind::Option
                                    : InstrumentKind::Both;
    r.includeBfCf = Check1->isChecked();
    r.openOnly = Check2->isChecked();
    return r;
}

QDate conetposNew::reportDay() const {
    const NetPositionIIRequest r = request();
    return r.asOn ? r.dateFrom : r.dateTo;
}

void conetposNew::netposfo() {
    ui::BusyPointer busy;
    report_ = netPositionIIReport(session_, request(), report::printerList());
}

QString conetposNew::CONETPOS_EXPORT() {
    netposfo();
    return report::exportText(*report_, kNetPositionIIText, windowTitle(), reportDay(), this);
}

}  // namespace velto::reports
