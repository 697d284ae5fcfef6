/*
 * Runs the work the bill windows share: a derived window supplies request() and dayGiven(), and
 * the buttons turn them into a report that is viewed, printed or exported. showmbills() rebuilds
 * report_ from the fields on each of those three actions, so the output follows what the boxes
 * hold at that moment. Mailing takes a separate path from request() to sendBillMails() and leaves
 * report_ alone. A derived constructor creates its day fields first and then calls finish() once
 * to lay everything out.
 */
#include "BillWindow.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

// `looks` is moved into the member, so the body has to read looks_. request() and dayGiven() are
// pure virtual and cannot be called during this constructor; the handlers connected here reach
// them later. No layout is made yet, because the derived window's fields do not exist at this
// point.
BillWindow::BillWindow(Session& session, const QString& name, Looks looks, QWidget* parent)
    : QDialog(parent), session_(session), looks_(std::move(looks)) {
    setObjectName(name);
    setWindowTitle(looks_.heading);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    UpperCaseBox(Text2);
    UpperCaseBox(Text3);
    Command6 = ui::button(QStringLiteral("..."), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command5 = ui::button(QStringLiteral("E-&Mail"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &BillWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &BillWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &BillWindow::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &BillWindow::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &BillWindow::Command6_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);
}

void BillWindow::finish(QFormLayout* fields, const QList<QPushButton*>& extra) {
    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu(QStringLiteral("&Options"));
    mnuFullScreen = options->addAction(QStringLiteral("Full Screen"));
    mnuFullScreen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuFullScreen->setCheckable(true);
    addReportItems(options, {Command6, Command1, Command2, Command3, Command4}, looks_.view, looks_.print,
                   looks_.exportText);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text2, Text3, Command6}));
    // With one extra button the row reads View, Dos Print, Export, E-Mail, the extra, Exit.
    QList<QWidget*> row{Command1, Command2, Command3, Command5};
    for (QPushButton* b : extra)
        row << b;
    row << Command4;
    auto* actions = new QHBoxLayout;
    for (QWidget* w : row)
        actions->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addLayout(actions);
}

BillReportRequest BillWindow::showmbills() {
    // The click handlers have already tested request() before they get here, so the throw serves
    // direct callers such as comtm_Export() with a name.
    const std::optional<BillReportRequest> r = request();
    if (!r)
        throw report::ReportError(QStringLiteral("the bills' day cannot be read"));
    // The old report is replaced only once the new one is built, so a failure in billReport()
    // leaves the previous one current. Anyone still holding the earlier shared pointer keeps that
    // report alive.
    report_ = billReport(session_, *r, looks_.heading);
    chooseBillPrinter(*report_, looks_.paperLength, looks_.paperWidth);
    return *r;
}

QString BillWindow::comtm_Export(const QString& FileName) {
    const BillReportRequest shown = showmbills();
    if (FileName.isEmpty())
        return exportBills(*report_, windowTitle(), shown.to, this);
    // A caller's own name is still no leave to replace a file unasked.
    const std::optional<QString> file = report::typedExportFile(FileName, QStringLiteral(".txt"), this);
    if (!file)
        return {};
    report_->exportText(*file, kBillText);
    return *file;
}

void BillWindow::Command1_Click() {
    // The order matters: an empty day field stops at dayGiven() without a message, and only a
    // filled one reaches request(), which reports a date it cannot read.
    if (!dayGiven(true) || !request())
        return;
    ui::guard([this] {
        showmbills();
        viewBills(report_, looks_.viewerCaption, this);
    });
}

void BillWindow::Command2_Click() {
    if (!dayGiven(false) || !request())
        return;
    ui::guard([this] {
        showmbills();
        printBills(*report_);
    });
}

void BillWindow::Command3_Click() {
    if (!dayGiven(false) || !request())
        return;
    QString written;
    // Two things must hold before success is announced: the guarded export finished, and it
    // returned a file name. A cancelled export returns an empty name and ends silently.
    if (ui::guard([&] { written = comtm_Export(QString()); }) && !written.isEmpty())
        ui::messageBox(QString(), QStringLiteral("Mtm Bills Successfully Exported"), ui::Icon::None, ui::Buttons::Ok,
                       this);
}

// The mail builder is passed as a function pointer, so a derived window can send another kind of
// mail through the same path.
void BillWindow::Command5_Click() { sendMails(looks_.textMail); }

// The recipients are the report's own: a client the fields leave out gets
// no mail, and one mail carries all his bills of the range.
void BillWindow::sendMails(BillMail (*mailOf)(const BillReportRequest&)) {
    const std::optional<BillReportRequest> r = request();
    if (!r)
        return;
    // mailed_ is assigned only when the run returns, so a run that throws leaves the result of the
    // one before it.
    ui::guard([&] { mailed_ = sendBillMails(session_, mailOf(*r), mailAccount, this); });
}

void BillWindow::Command6_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // An empty client means nothing was picked and the range stays. A pick fills both ends,
        // which narrows the range to that one client.
        if (lookup.v_client.isEmpty())
            return;
        Text2->setText(lookup.v_client);
        Text3->setText(lookup.v_client);
    });
}

void BillWindow::Text2_LostFocus() {
    // Leaving the first box overwrites the last one each time, so a wider range needs Text3 filled
    // in afterwards. The copy comes before the check and takes the text as typed.
    Text3->setText(Text2->text());
    ui::guard([this] { checkClientBox(session_, Text2); });
}

void BillWindow::Text3_LostFocus() {
    ui::guard([this] { checkClientBox(session_, Text3); });
}

}  // namespace velto::billing
