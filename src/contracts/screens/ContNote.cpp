/*
 * Turns the trade date and client code on the dialog into a commodity contract note report and
 * shows it in the embedded viewer. View, dos print and export all call ShowCont, so printing and
 * exporting also refresh what is on the screen and then work on the very report shown. Before
 * that, each of them passes layoutKept, which ends the action with a message when the report file
 * is absent.
 */
#include "ContNote.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::contracts {

ContNote::ContNote(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ContNote"));
    setWindowTitle(QStringLiteral("Contract Note"));
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DTP1->setCalendarPopup(true);
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    EnterMovesOn(Text1);
    Command1 = ui::button(QStringLiteral("..."), this);
    Command1->setToolTip(QStringLiteral("Client Help"));
    Command2 = ui::button(QStringLiteral("View(F11)"), this);
    Command3 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command4 = ui::button(QStringLiteral("Export(F7)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &ContNote::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ContNote::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ContNote::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &ContNote::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);
    CRV = new report::ReportViewer(this);

    auto* bar = new QMenuBar(this);
    QMenu* menu = bar->addMenu(QStringLiteral("&Options"));
    // The entries click the buttons instead of calling the handlers, so key, menu and mouse share
    // one path, and a disabled button also blocks its key.
    menu->addAction(QStringLiteral("View"), Qt::Key_F11, Command2, &QPushButton::click);
    menu->addAction(QStringLiteral("Dos Print"), Qt::Key_F12, Command3, &QPushButton::click);
    menu->addAction(QStringLiteral("Export"), Qt::Key_F7, Command4, &QPushButton::click);
    menu->addAction(QStringLiteral("Client Help"), Qt::Key_F3, Command1, &QPushButton::click);
    // No shortcut is given here because QDialog itself rejects on Esc.
    menu->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Trade Date"), DTP1);
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text1, Command1}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command2, Command3, Command4, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(CRV, 1);
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        // Must follow the fill: on a list that cannot be edited, setCurrentText selects an entry
        // already there and changes nothing when no entry matches.
        Combo1->setCurrentText(session_.currentExchange);
    });
}

bool ContNote::layoutKept() {
    if (commodityNoteLayoutKept())
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Report File is Missing in Program Folder!"), this);
    return false;
}

std::shared_ptr<report::Report> ContNote::ShowCont() {
    auto r = commodityNoteReport(session_, {DTP1->date(), Text1->text().trimmed()});
    // The source is set before ViewReport, and the same shared report goes back to the caller for
    // printing or exporting.
    CRV->setReportSource(r);
    CRV->ViewReport();
    return r;
}

QString ContNote::ContExport() {
    return report::exportText(*ShowCont(), kCommodityNoteText, windowTitle(), DTP1->date(), this);
}

void ContNote::Command2_Click() {
    if (layoutKept())
        ui::guard([this] { ShowCont(); });
}

void ContNote::Command3_Click() {
    // The exchange is tested first, so an empty one ends the click quietly, without the missing
    // file message. Command4_Click does the same.
    if (Combo1->currentText().isEmpty() || !layoutKept())
        return;
    ui::guard([this] {
        ui::BusyPointer busy;
        report::dosPrint(*ShowCont(), kCommodityNoteText);
    });
}

void ContNote::Command4_Click() {
    if (Combo1->currentText().isEmpty() || !layoutKept())
        return;
    // Kept outside the guarded block so that it outlives the busy pointer. It stays empty unless
    // ContExport returns a file, and then no success message appears.
    QString written;
    ui::guard([&] {
        ui::BusyPointer busy;
        written = ContExport();
    });
    if (!written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
}

void ContNote::Command1_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // Closing the look-up without a choice leaves v_client empty, and the code already typed
        // stays.
        if (!lookup.v_client.isEmpty())
            Text1->setText(lookup.v_client);
    });
}

}  // namespace velto::contracts
