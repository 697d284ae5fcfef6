/*
 * Collects exchange, date, contract and the BF/CF choice, and turns them into a day book report.
 * View, print and export all go through `ShowDayBook`, which reads the fields afresh by
 * `request()` and sets up the printer, so each output matches the fields at the time of the
 * command. The window keeps no report between commands. The contract lookup only fills `Text2`,
 * and the text typed there serves equally well.
 */
#include "DayBookfrm.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/conthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::trades {

DayBookfrm::DayBookfrm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("DayBookfrm"));
    setWindowTitle(QStringLiteral("Day Book"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 50);
    Command5 = new QToolButton(this);
    Command5->setText(QStringLiteral("..."));
    Command5->setToolTip(QStringLiteral("Contract Help"));
    Check1 = new QCheckBox(QStringLiteral("Include BF/CF"), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* menus = new QMenuBar(this);
    QMenu* options = menus->addMenu(QStringLiteral("Options"));
    options->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, &DayBookfrm::Command1_Click);
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, &DayBookfrm::Command2_Click);
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, &DayBookfrm::Command3_Click);
    // Esc needs no shortcut here, since `QDialog` handles that key itself.
    options->addAction(QStringLiteral("Exit"), this, &DayBookfrm::Command4_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date"), Text1);
    fields->addRow(QStringLiteral("Contract"), ui::inRow({Text2, Command5}));
    fields->addRow(Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &DayBookfrm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DayBookfrm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &DayBookfrm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &DayBookfrm::Command4_Click);
    connect(Command5, &QToolButton::clicked, this, &DayBookfrm::Command5_Click);
    // Entering the date box selects its text, so typing replaces the date; leaving it runs the
    // check.
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });

    // The list is filled first, so that the session's exchange can be found in it.
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    // Guarded on its own as the last step: if the server date can't be read, the window still
    // opens, with the date box empty.
    ui::guard([this] { Text1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"))); });
}

// Reads the widgets on each call, so two calls can differ if a field changes in between. The date
// box is text and is parsed here.
DayBookRequest DayBookfrm::request() const {
    return {Combo1->currentText(), readDateText(Text1->text()), Text2->text(), Check1->isChecked()};
}

std::shared_ptr<report::Report> DayBookfrm::ShowDayBook() {
    auto report = dayBookReport(session_, request());
    // The paper size is set only when `choosePrinter` gives a non-empty answer; otherwise the
    // report keeps the size it came with.
    if (!report::choosePrinter(*report, report::kDotMatrixPrinters, false).isEmpty())
        report->setUserPaperSize(2400, 3000);
    return report;
}

// The fields are read twice, once for the report and once for the day passed to the export.
// Exceptions are left to the caller, which guards the call.
QString DayBookfrm::DayBookExp() {
    const auto report = ShowDayBook();
    return report::exportText(*report, kDayBookText, windowTitle(), request().day, this);
}

void DayBookfrm::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        const auto report = ShowDayBook();
        // The viewer is modal and holds this handler until it closes; without the release the busy
        // pointer would stay on over the open report.
        busy.release();
        viewReportModal(report, QStringLiteral("Day Book"), this);
    });
}

void DayBookfrm::Command2_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        // The report is a temporary that lives to the end of this statement, and so for the whole
        // of the printing.
        report::dosPrint(*ShowDayBook(), kDayBookText.charactersPerInch, kDayBookText.linesPerPage);
    });
}

void DayBookfrm::Command3_Click() {
    // Declared outside the guard so that it is still empty after a cancelled or failed export,
    // which then brings no success message. The message also comes after the busy pointer's scope
    // has ended.
    QString written;
    ui::guard([&] {
        ui::BusyPointer busy;
        written = DayBookExp();
    });
    if (!written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Successfully"), this);
}

void DayBookfrm::Command4_Click() { close(); }

// Opens the lookup for the exchange and date now in the fields. `Text2` changes only when
// something was picked and the contract is not empty, so leaving the lookup keeps the earlier
// text.
void DayBookfrm::Command5_Click() {
    conthelp help(session_, this);
    help.v_exch = Combo1->currentText();
    help.v_expdate = readDateText(Text1->text());
    ui::runModal(help);
    if (help.picked() && !help.v_cont.isEmpty())
        Text2->setText(help.v_cont);
}

}  // namespace velto::trades
