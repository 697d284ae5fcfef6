/*
 * Asks for an exchange, a range of dates and a symbol, and shows, prints or exports the delivery
 * ledger for them. View, print and export all begin with ShowSTTRep(), which builds a new report
 * from the boxes as they stand and keeps it in report_, so no output reuses an earlier choice. The
 * menu actions click the matching buttons, which gives keys and buttons one path. ShowSTTRep() and
 * STTExport() let errors through; the button handlers wrap them in ui::guard.
 */
#include "DelvLedgerFrm.h"

#include "commodity/delivery/StockReports.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");
// The length of dd-MM-yyyy. The symbol box is given the same limit.
constexpr int kDateWidth = 10;

// The length limit holds for text set by code too: QLineEdit cuts a 12-character value to its
// first 10 when the limit is 10. Selecting the text on focus lets typing replace the old value.
QLineEdit* entry(QWidget* parent, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    UpperCaseBox(box);
    EnterMovesOn(box);
    onGotFocus(box, [box] { SelectAllText(box); });
    return box;
}

}  // namespace

DelvLedgerFrm::DelvLedgerFrm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("DelvLedgerFrm"));
    setWindowTitle(QStringLiteral("Delivery Ledger"));

    Combo1 = new QComboBox(this);
    // Being editable, the box accepts an exchange that is not in the list, and the report is run
    // on the text as it stands.
    Combo1->setEditable(true);
    EnterMovesOn(Combo1);
    Text1 = entry(this, kDateWidth);
    Text2 = entry(this, kDateWidth);
    Text3 = entry(this, kDateWidth);
    Command8 = ui::button(QStringLiteral("F5"), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    connect(Command8, &QPushButton::clicked, this, &DelvLedgerFrm::Command8_Click);
    connect(Command1, &QPushButton::clicked, this, &DelvLedgerFrm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DelvLedgerFrm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &DelvLedgerFrm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &DelvLedgerFrm::close);

    auto* menuBar = new QMenuBar(this);
    auto* m_option = menuBar->addMenu(QStringLiteral("&Options"));
    // click() does nothing on a disabled button, so disabling a button also disables its menu
    // entry and shortcut.
    m_symhelp = m_option->addAction(QStringLiteral("Symbol Help"), Command8, &QPushButton::click);
    m_symhelp->setShortcut(Qt::Key_F5);
    m_view = m_option->addAction(QStringLiteral("&View"), Command1, &QPushButton::click);
    m_view->setShortcut(Qt::Key_F11);
    m_print = m_option->addAction(QStringLiteral("Dos Print"), Command2, &QPushButton::click);
    m_print->setShortcut(Qt::Key_F12);
    m_export = m_option->addAction(QStringLiteral("Export"), Command3, &QPushButton::click);
    m_export->setShortcut(Qt::Key_F7);
    // Exit needs no shortcut of its own, since QDialog already closes on Esc.
    m_exit = m_option->addAction(QStringLiteral("Exit"), Command4, &QPushButton::click);

    auto* symbol = new QHBoxLayout;
    symbol->addWidget(Text3);
    symbol->addWidget(Command8);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Date From"), Text1);
    form->addRow(QStringLiteral("Date To"), Text2);
    form->addRow(QStringLiteral("Symbol"), symbol);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(ui::inRow({Command1, Command2, Command3, Command4}));

    ui::guard([&] {
        // The dates go in before the exchange list is read, so they are in place even if that read
        // throws.
        Text1->setText(session_.vars.finYrFrom.toString(kDateForm));
        Text2->setText(session_.vars.finYrTo.toString(kDateForm));
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
    });
}

void DelvLedgerFrm::ShowSTTRep() {
    ui::BusyPointer busy;
    // report_ is replaced before the lines are read, so if the read throws, shown() gives the new
    // report and not the previous one. A viewer that still shares the old report keeps it alive.
    report_ = deliveryLedgerReport(
        session_, {Combo1->currentText(), ToDbDate(Text1->text()), ToDbDate(Text2->text()), Text3->text()});
    // Choosing the printer is part of every build, so it comes before viewing and exporting as
    // well as printing.
    report::choosePrinter(*report_, report::kDotMatrixAndPlotterPrinters, false);
    // The lines are read now, so that a failing statement stops here.
    report_->pageCount();
}

QString DelvLedgerFrm::STTExport() {
    ShowSTTRep();
    // TextExport takes 60 then 12, while dosPrint takes 12 then 60; keep the order in mind when
    // changing either.
    return report::exportText(*report_, report::TextExport{60, 12}, windowTitle(), ToDbDate(Text2->text()), this);
}

void DelvLedgerFrm::Command1_Click() {
    ui::guard([&] {
        ShowSTTRep();
        viewReportModal(report_, QStringLiteral("Delivery Ledger "), this);
    });
}

void DelvLedgerFrm::Command2_Click() {
    ui::guard([&] {
        ShowSTTRep();
        report::dosPrint(*report_, 12, 60);
    });
}

void DelvLedgerFrm::Command3_Click() {
    ui::guard([&] {
        // An empty file name means the user cancelled, so no success message is shown.
        if (!STTExport().isEmpty())
            ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Successfully"), this);
    });
}

// The exchange and the commodity book must be set before the dialog runs. On "OK" the symbol box
// takes whatever V_symbol holds, even an empty text; any other close leaves it alone.
void DelvLedgerFrm::Command8_Click() {
    symbolhelp help(session_, this);
    help.v_exch = Combo1->currentText();
    help.v_book = ContractBook::Commodity;
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    Text3->setText(help.V_symbol);
}

}  // namespace velto::commodity
