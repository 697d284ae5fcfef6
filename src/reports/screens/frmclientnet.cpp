/*
 * Two dialogs ask for a client's net quantities, one over a period and one for a single day, on
 * top of a common base. The base creates the shared boxes and look-ups and fills the common part
 * of the request; each derived constructor arranges the boxes, and each request() adds the dates.
 * View, Export and Dos Print each build a new report from the boxes as they stand, so none depends
 * on an earlier View. The period window shows its report in a viewer of its own, the day window in
 * a modal one.
 */
#include "frmclientnet.h"

#include "ReportBoxes.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"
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

// Creates the shared boxes without placing them: the derived constructors put them into layouts,
// each in its own order. ownCodes is the caption of Check1, which differs between the two windows.
// "All" is added after the exchanges and so stands last; the derived constructors pick their
// starting exchange once this list exists.
ClientNetWindow::ClientNetWindow(Session& session, const QString& name, const QString& ownCodes, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Client Net"));
    Combo1 = new QComboBox(this);
    Text4 = ui::textBox(this, 10);
    Text6 = ui::textBox(this, 20);
    for (QLineEdit* box : {Text4, Text6}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    Command5 = ui::button(QStringLiteral("..."), this);
    Command5->setToolTip(QStringLiteral("Client Help"));
    Command1 = ui::button(QStringLiteral("..."), this);
    Option1 = new QRadioButton(QStringLiteral("Client Wise"), this);
    Option2 = new QRadioButton(QStringLiteral("Symbol Wise"), this);
    Option1->setChecked(true);
    Check1 = new QCheckBox(ownCodes, this);
    connect(Command5, &QPushButton::clicked, this, &ClientNetWindow::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &ClientNetWindow::Command1_Click);
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->addItem(QStringLiteral("All"));
    });
}

// Leaves from and to untouched, so a derived request() must set both before the request is used.
// The exchange goes in as shown, which means "All" is passed on as that word.
positions::ClientNetReportRequest ClientNetWindow::shared() const {
    positions::ClientNetReportRequest r;
    r.exchange = Combo1->currentText();
    r.client = Text4->text().trimmed();
    r.symbol = Text6->text().trimmed();
    r.ownCodes = Check1->isChecked();
    r.symbolWise = Option2->isChecked();
    return r;
}

void ClientNetWindow::Command5_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        if (!lookup.v_client.isEmpty())
            Text4->setText(lookup.v_client);
    });
}

void ClientNetWindow::Command1_Click() {
    ui::guard([this] {
        symbolhelp lookup(session_, this);
        // With "All" chosen v_exch keeps its own default, as the word names no single exchange.
        // The comparison ignores case.
        if (Combo1->currentText().compare(QLatin1String("All"), Qt::CaseInsensitive) != 0)
            lookup.v_exch = Combo1->currentText();
        // Limits the look-up to the commodity book whichever exchange is chosen.
        lookup.v_book = ContractBook::Commodity;
        ui::runModal(lookup);
        if (!lookup.V_symbol.isEmpty())
            Text6->setText(lookup.V_symbol);
    });
}

frmclientnet::frmclientnet(Session& session, QWidget* parent)
    : ClientNetWindow(session, QStringLiteral("frmclientnet"), QStringLiteral("Show Exchange Trades"), parent) {
    Text2 = dateBox(this);
    Text3 = dateBox(this);
    Text2->setText(QStringLiteral("01-04-2006"));
    Text3->setText(QStringLiteral("31-03-2007"));
    // Each time To gains the focus it takes over the From date, replacing what it held. With
    // 05-06-2006 in From, entering To shows 05-06-2006, and a later end has to be typed after
    // that.
    onGotFocus(Text3, [this] { Text3->setText(Text2->text()); });
    Command2 = ui::button(QStringLiteral("&View"), this);
    Command3 = ui::button(QStringLiteral("&Dos Print"), this);
    Command6 = ui::button(QStringLiteral("E&xport"), this);
    Command4 = ui::button(QStringLiteral("&Exit"), this);
    // View has no guard of its own, so the click supplies one. Export and DosPrint call View
    // inside theirs, and a failure there skips the export or print as well.
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { View(); }); });
    connect(Command3, &QPushButton::clicked, this, &frmclientnet::DosPrint);
    connect(Command6, &QPushButton::clicked, this, &frmclientnet::Export);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    CRV = new report::ReportViewer(this);
    // Takes effect only if the list holds this exchange; otherwise the selection stays as it was.
    Combo1->setCurrentText(QStringLiteral("NCDEX"));
    auto* selection = new QGroupBox(QStringLiteral("Report Selection"), this);
    (new QHBoxLayout(selection))->addWidget(Option1);
    // The layout created on the group box just above installed itself there, so layout() returns
    // it here.
    selection->layout()->addWidget(Option2);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({Text2, Text3}));
    fields->addRow(QStringLiteral("Client Code"), ui::inRow({Text4, Command5}));
    fields->addRow(QStringLiteral("Symbol"), ui::inRow({Text6, Command1}));
    fields->addRow(QString(), selection);
    fields->addRow(QString(), Check1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    QHBoxLayout* buttons = ui::inRow({Command2, Command3, Command6, Command4});
    buttons->insertStretch(0, 1);  // the buttons to the right
    layout->addLayout(buttons);
    layout->addWidget(CRV, 1);
}

positions::ClientNetReportRequest frmclientnet::request() const {
    positions::ClientNetReportRequest r = shared();
    r.from = readDateText(Text2->text());
    r.to = readDateText(Text3->text());
    return r;
}

// Returns the very report it puts into the viewer, so what Export and DosPrint send out is also
// what the window shows.
std::shared_ptr<report::Report> frmclientnet::View() {
    ui::BusyPointer busy;
    auto r = positions::clientNetReport(session_, request(), report::printerList());
    // A report that names no printer leaves the current one unchanged.
    if (!r->printer().isEmpty())
        report::setCurrentPrinter(r->printer());
    CRV->setReportSource(r);
    CRV->ViewReport();
    return r;
}

void frmclientnet::Export() {
    // Exporting refreshes the viewer too. The pointer View returns is a temporary that lives until
    // exportText is done, so the dereferenced report stays valid for the call.
    ui::guard([this] { report::exportText(*View(), positions::kClientNetText, windowTitle(), request().to, this); });
}

void frmclientnet::DosPrint() {
    ui::guard([this] {
        report::dosPrint(*View(), positions::kClientNetText.charactersPerInch, positions::kClientNetText.linesPerPage);
    });
}

frmclientnetpos::frmclientnetpos(Session& session, QWidget* parent)
    : ClientNetWindow(session, QStringLiteral("frmclientnetpos"), QStringLiteral("Include Exchange/Broker Code"),
                      parent) {
    DTP1 = trades::datePicker(this);
    Command2 = ui::button(QStringLiteral("View(F11)"), this);
    Command3 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command6 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    // Connected without a guard because View, Export and DosPrint of this window each hold one.
    connect(Command2, &QPushButton::clicked, this, &frmclientnetpos::View);
    connect(Command3, &QPushButton::clicked, this, &frmclientnetpos::DosPrint);
    connect(Command6, &QPushButton::clicked, this, [this] { Export(); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    Combo1->setCurrentText(QStringLiteral("All"));
    auto* bar = new QMenuBar(this);
    QMenu* menu = bar->addMenu(QStringLiteral("&Options"));
    // The menu entries click the buttons instead of calling the methods, so a key and a button
    // take the same path, and a disabled button also stops its key.
    menu->addAction(QStringLiteral("Client Help"), Qt::Key_F3, Command5, &QPushButton::click);
    menu->addAction(QStringLiteral("View"), Qt::Key_F11, Command2, &QPushButton::click);
    menu->addAction(QStringLiteral("Dos Print"), Qt::Key_F12, Command3, &QPushButton::click);
    menu->addAction(QStringLiteral("Export"), Qt::Key_F7, Command6, &QPushButton::click);
    // No key is given here: Esc already rejects a QDialog.
    menu->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("On Date"), DTP1);
    fields->addRow(QStringLiteral("Client Code"), ui::inRow({Text4, Command5}));
    fields->addRow(QStringLiteral("Symbol"), ui::inRow({Text6, Command1}));
    fields->addRow(QString(), ui::inRow({Option1, Option2}));
    fields->addRow(QString(), Check1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    QHBoxLayout* buttons = ui::inRow({Command2, Command3, Command6, Command4});
    buttons->insertStretch(0, 1);  // the buttons to the right
    layout->addLayout(buttons);
}

positions::ClientNetReportRequest frmclientnetpos::request() const {
    positions::ClientNetReportRequest r = shared();
    // A single day is passed as a period with equal ends: 15-03-2007 becomes from 15-03-2007 to
    // 15-03-2007.
    r.from = r.to = DTP1->date();
    return r;
}

void frmclientnetpos::View() {
    ui::guard([this] {
        // Declared outside the inner block so that the report outlives the busy pointer, which
        // must end before the modal viewer opens and waits for the user.
        std::shared_ptr<report::Report> r;
        {
            ui::BusyPointer busy;
            r = positions::openNetPositionReport(session_, request());
        }
        viewReportModal(r, QStringLiteral("Trade Confirmation"), this);
    });
}

QString frmclientnetpos::Export() {
    QString written;
    ui::guard([&] {
        ui::BusyPointer busy;
        // Read once, so the report and the date handed to the export come from the same state of
        // the boxes.
        const positions::ClientNetReportRequest r = request();
        written = report::exportText(*positions::openNetPositionReport(session_, r), positions::kClientNetText,
                                     windowTitle(), r.to, this);
    });
    // The path is still empty if the guarded part failed or wrote no file, and then no success is
    // announced.
    if (!written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
    return written;
}

// The report itself goes to print, not the file an Export asked for:
// the print command prints the page file.
void frmclientnetpos::DosPrint() {
    ui::guard([&] {
        ui::BusyPointer busy;
        report::dosPrint(*positions::openNetPositionReport(session_, request()), positions::kClientNetText);
    });
}

}  // namespace velto::reports
