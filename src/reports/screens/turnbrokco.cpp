/*
 * Gathers the choices for the turnover and brokerage report and hands them to
 * commodityTurnoverReport. The constructor builds and connects the boxes, then runs Form_Load to
 * fill them. View, Export and Dos Print obtain their report from showfoturnbrok through the
 * callback given to connectReportButtons, while turnbrok_export takes the same route for code that
 * calls it directly. No report is kept between calls, so each one reflects the boxes at that
 * moment.
 */
#include "turnbrokco.h"

#include "ReportBoxes.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "trades/screens/DatePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::reports {

turnbrokco::turnbrokco(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("turnbrokco"));
    setWindowTitle(QStringLiteral("Turnover Brokerage Report"));
    setFont(QFont(QStringLiteral("Verdana")));
    Combo2 = new QComboBox(this);
    DTP1 = trades::datePicker(this);
    DTP2 = trades::datePicker(this);
    Combo1 = new QComboBox(this);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Command5 = ui::button(QStringLiteral("Client Help(F3)"), this);
    auto* rate = new QGroupBox(QStringLiteral("Rate"), this);
    Option1 = new QRadioButton(QStringLiteral("Net Rate"), rate);
    Option2 = new QRadioButton(QStringLiteral("Mkt Rate"), rate);
    // Market rate is the starting choice. The two buttons share a parent and so exclude each
    // other, which is why request() needs to read only Option1.
    Option2->setChecked(true);
    auto* rates = new QHBoxLayout(rate);
    rates->addWidget(Option1);
    rates->addWidget(Option2);
    auto* options = new QGroupBox(QStringLiteral("Report Options"), this);
    Check4 = new QCheckBox(QStringLiteral("Include Exch. Code"), options);
    Check1 = new QCheckBox(QStringLiteral("Include CL Transactions"), options);
    Check2 = new QCheckBox(QStringLiteral("Branchwise"), options);
    Check3 = new QCheckBox(QStringLiteral("Grouwise"), options);
    auto* checks = new QVBoxLayout(options);
    for (QCheckBox* box : {Check4, Check1, Check2, Check3})
        checks->addWidget(box);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);

    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(Command5, &QPushButton::clicked, this, &turnbrokco::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    // Export says nothing: the file is there for the site's own tools.
    connectReportButtons(
        this, Command1, Command2, Command3, windowTitle(), [this] { return showfoturnbrok(); },
        [this] { return DTP2->date(); }, turnover::kCommodityTurnoverText, {QString(), QString()});

    auto* bar = new QMenuBar(this);
    QMenu* menu = bar->addMenu(QStringLiteral("&Options"));
    QAction* full = menu->addAction(QStringLiteral("Full Screen"));
    full->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    full->setCheckable(true);
    // The action is checkable, so one shortcut serves both ways, and the toggled state tells which
    // way to go.
    connect(full, &QAction::toggled, this, [this](bool on) { on ? showMaximized() : showNormal(); });
    // The connection made here holds only the button, not this lambda. Capturing the local menu by
    // reference is therefore fine, as the lambda is used only while the constructor runs.
    const auto item = [&](const QString& caption, const QKeySequence& key, QPushButton* button) {
        menu->addAction(caption, key, button, &QPushButton::click);
    };
    item(QStringLiteral("Client Help"), Qt::Key_F3, Command5);
    item(QStringLiteral("View"), Qt::Key_F11, Command1);
    item(QStringLiteral("Dos Print"), Qt::Key_F12, Command2);
    item(QStringLiteral("Export"), Qt::Key_F7, Command3);
    menu->addAction(QStringLiteral("Exit"), this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({DTP1, DTP2}));
    fields->addRow(QStringLiteral("Branch"), Combo1);
    fields->addRow(QStringLiteral("Client "), ui::inRow({Text3, Text4, Command5}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command3, Command2, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addWidget(rate);
    layout->addWidget(options);
    layout->addLayout(buttons);
    // Filling comes last because Form_Load writes into boxes that must already exist. The guard
    // keeps a failed load from leaving the constructor as an exception.
    ui::guard([this] { Form_Load(); });
}

void turnbrokco::Form_Load() {
    DTP1->setDate(QDate::currentDate());
    DTP2->setDate(QDate::currentDate());
    FillExchangeCombo(session_, Combo2);
    Combo2->addItem(QStringLiteral("All"));
    Combo2->setCurrentText(session_.currentExchange);
    // The blank entry goes in before the branches because the first item added to an empty combo
    // box becomes the current one. The request then starts with an empty branch, which sets no
    // branch condition.
    Combo1->addItem(QString());
    FillBranchCombo(session_, Combo1);
}

// Copies without checking the code, and copies an empty text too, so clearing the first box clears
// the range and selects every client. For a range such as A100 to A200, the last code must be
// typed after leaving the first box.
void turnbrokco::Text3_LostFocus() { Text4->setText(Text3->text()); }

void turnbrokco::Command5_Click() {
    // The button is connected straight to this method, so the guard has to sit inside it.
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // A look-up closed without a pick leaves the range as it was.
        if (!lookup.v_client.isEmpty()) {
            Text3->setText(lookup.v_client);
            Text4->setText(lookup.v_client);
        }
    });
}

// An empty first code drops the client condition altogether, whatever the last code says. A first
// code with an empty last one matches no client.
turnover::CommodityTurnoverRequest turnbrokco::request() const {
    turnover::CommodityTurnoverRequest r;
    r.exchange = Combo2->currentText();
    r.from = DTP1->date();
    r.to = DTP2->date();
    r.branch = Combo1->currentText();
    r.clientFrom = Text3->text().trimmed();
    r.clientTo = Text4->text().trimmed();
    r.netRate = Option1->isChecked();
    r.includeOwnCodes = Check4->isChecked();
    r.includeCloseOuts = Check1->isChecked();
    r.branchwise = Check2->isChecked();
    r.groupwise = Check3->isChecked();
    return r;
}

std::shared_ptr<report::Report> turnbrokco::showfoturnbrok() {
    ui::BusyPointer busy;
    auto r = turnover::commodityTurnoverReport(session_, request(), report::printerList());
    // The report names a printer only if one was chosen for it. Without a name the current printer
    // stays as it is, instead of being replaced by an empty one.
    if (!r->printer().isEmpty())
        report::setCurrentPrinter(r->printer());
    return r;
}

QString turnbrokco::turnbrok_export() {
    // The temporary shared pointer lives until the whole expression ends, so the report stays
    // alive throughout the export. The last day of the range is passed as the file's date, as it
    // is for the Export button.
    return report::exportText(*showfoturnbrok(), turnover::kCommodityTurnoverText, windowTitle(), request().to, this);
}

}  // namespace velto::reports
