/*
 * Shows stock on a date as a position, a mismatch or a symbol-wise report, and can export or print
 * what it shows. view() picks the kind from the boxes, a show_ method turns them into a request,
 * and show() builds the report, keeps it in report_ and hands it to the viewer. Export and Dos
 * Print run view() first and then use report_, so they also refresh the report on screen. Without
 * a date view() returns false and nothing is produced.
 */
#include "stkpos.h"

#include "commodity/delivery/StockReports.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

// Limits typing in Text2 and also a code set by the client help, since QLineEdit cuts longer text
// in both cases.
constexpr int kClientWidth = 6;

}  // namespace

stkpos::stkpos(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("stkpos"));
    setWindowTitle(QStringLiteral("Stock Detail"));

    Combo1 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Text2->setMaxLength(kClientWidth);
    UpperCaseBox(Text2);
    Command1 = ui::button(QStringLiteral("..."), this);
    Text3 = new QLineEdit(this);
    Text3->setEnabled(false);
    auto* Frame1 = new QGroupBox(this);
    Option1 = new QRadioButton(QStringLiteral("Stock Position"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Mismatch Report"), Frame1);
    Option1->setChecked(true);
    auto* frame = new QHBoxLayout(Frame1);
    frame->addWidget(Option1);
    frame->addWidget(Option2);
    Check1 = new QCheckBox(QStringLiteral("Print Difference Only"), this);
    Text4 = new QLineEdit(this);
    UpperCaseBox(Text4);
    Command6 = ui::button(QStringLiteral("..."), this);
    Command2 = ui::button(QStringLiteral("&View"), this);
    Command3 = ui::button(QStringLiteral("&Dos Print"), this);
    Command4 = ui::button(QStringLiteral("E&xport"), this);
    Command5 = ui::button(QStringLiteral("&Exit"), this);
    crv = new report::ReportViewer(this);

    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    // Text2_LostFocus() returns early on an empty code, so the old client name is removed here, as
    // soon as the last character goes.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            Text3->clear();
    });
    connect(Command1, &QPushButton::clicked, this, &stkpos::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &stkpos::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &stkpos::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &stkpos::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &stkpos::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &stkpos::close);

    auto* first = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel(QStringLiteral("Exchange"), this), Combo1, new QLabel(QStringLiteral("On Date"), this), Text1,
             new QLabel(QStringLiteral("Client Code"), this), Text2, Command1, Text3})
        first->addWidget(w);
    auto* second = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Check1, new QLabel(QStringLiteral("Symbol"), this), Text4,
                                                      Command6, Command2, Command3, Command4, Command5})
        second->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addWidget(crv, 1);

    // The controls and their connections are complete before this block, so the window is still
    // built if reading the exchanges or the server's date fails. The date comes from the server,
    // not from this computer's clock.
    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        Text1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
    });
}

// Replaces report_ before the viewer is touched. If reading the lines throws, the viewer keeps the
// report it had, because setReportSource() is not reached.
void stkpos::show(const StockDetailRequest& request) {
    report_ = stockDetailReport(session_, request);
    // The lines are read now, so that a failing statement stops here.
    report_->pageCount();
    crv->setReportSource(report_);
    crv->ViewReport();
}

// Returns whether a report was made, which Export and Dos Print test before using report_. A
// symbol outranks the two option buttons: with a symbol entered and "Mismatch Report" selected,
// the symbol-wise report is shown.
bool stkpos::view() {
    if (Text1->text().isEmpty())
        return false;
    if (!Text4->text().isEmpty())
        show_sympos();
    else if (Option1->isChecked())
        show_pos();
    else
        show_mismatch();
    return true;
}

void stkpos::show_pos() {
    // The request is filled by position: exchange, date, client, symbol, kind, differences only.
    // The empty braces leave the symbol blank, as view() comes here only when Text4 is empty.
    show({Combo1->currentText(), ToDbDate(Text1->text()), Text2->text(), {}, StockView::Position, Check1->isChecked()});
}

void stkpos::show_mismatch() {
    show({Combo1->currentText(), ToDbDate(Text1->text()), Text2->text(), {}, StockView::Mismatch, Check1->isChecked()});
}

void stkpos::show_sympos() {
    // The differences setting is passed as false whatever the state of Check1, so that tick has no
    // effect on this report.
    show({Combo1->currentText(), ToDbDate(Text1->text()), Text2->text(), Text4->text(), StockView::SymbolWise, false});
}

// Has no guard of its own and relies on Command4_Click() for it; another caller would have to
// supply one.
void stkpos::stock_export() {
    ui::BusyPointer busy;
    if (view())
        report::exportText(*report_, report::TextExport{60, 12}, windowTitle(), ToDbDate(Text1->text()), this);
}

void stkpos::Command2_Click() {
    ui::guard([&] { view(); });
}

void stkpos::Command4_Click() {
    ui::guard([&] { stock_export(); });
}

void stkpos::Command3_Click() {
    ui::guard([&] {
        ui::BusyPointer busy;
        // dosPrint takes characters per inch before lines per page, so the export's 60 and 12
        // appear here the other way round.
        if (view())
            report::dosPrint(*report_, 12, 60);
    });
}

void stkpos::Text2_LostFocus() {
    if (Text2->text().isEmpty())
        return;
    ui::guard([&] {
        // The check only informs: an unknown code stays in the box, and view() would still pass it
        // on.
        if (!PartyExists(session_, Text2->text())) {
            ui::messageBox(ui::applicationTitle(), QStringLiteral("Client Code Doesn't Exist"), ui::Icon::Information,
                           ui::Buttons::Ok, this);
            return;
        }
        Text3->setText(GetPartyName(session_, Text2->text()));
    });
}

void stkpos::Command1_Click() {
    clienthelp help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    // The code is set before the name because changing Text2 can clear Text3; in the other order
    // an empty code would wipe the name just written.
    Text2->setText(help.v_client);
    Text3->setText(help.v_clname);
}

void stkpos::Command6_Click() {
    symbolhelp help(session_, this);
    // Exchange and book have to be set before the dialog runs, so that it opens with the exchange
    // chosen in this window. Unless it is accepted, Text4 keeps its symbol.
    help.v_exch = Combo1->currentText();
    help.v_book = ContractBook::Commodity;
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    Text4->setText(help.V_symbol);
}

}  // namespace velto::commodity
