/*
 * Four dialogs that gather export settings and hand them to exporters, which write the files and
 * return a row count and a message. Each constructor builds the widgets and wires the signals;
 * three of them then load further defaults from the session inside ui::guard. An export click
 * resolves the typed path, ends quietly if none comes back, runs the exporter with what the boxes
 * hold and shows its message. The party master window also needs a second database connected
 * beforehand and shows exceptions in its own message box.
 */
#include "FrontOfficeScreens.h"

#include "DateBox.h"
#include "common/CompanySwitch.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/db/Connection.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "utilities/MasterExports.h"
#include "utilities/frontoffice/FrontOfficeFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::utilities {

using namespace frontoffice;

namespace {

// 5 April 2024 becomes 05-04-2024, ten characters, the same number dateBox passes to ui::textBox.
// A null QDate gives an empty string.
QString dateText(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

// A null `preset` leaves the box blank; PositionExp and DepositExp rely on this and fill in the
// server date later, inside their guarded block. The focus handler copies the pointer, because the
// local variable is gone by the time it runs.
QLineEdit* dateBox(QWidget* window, const QDate& preset) {
    QLineEdit* box = ui::textBox(window, 10);
    box->setText(dateText(preset));
    onGotFocus(box, [box] { SelectAllText(box); });
    return box;
}

// Both buttons are children of the same group box, and Qt makes sibling radio buttons exclusive,
// so DepositExp can hold two independent pairs. `first` starts checked, so exactly one of the pair
// is on and callers need to read only one button. The references are the dialog's own members,
// which stay null until this has run.
QGroupBox* choice(const QString& caption, QRadioButton*& first, const QString& firstText, QRadioButton*& second,
                  const QString& secondText, QWidget* window) {
    auto* frame = new QGroupBox(caption, window);
    first = new QRadioButton(firstText, frame);
    second = new QRadioButton(secondText, frame);
    first->setChecked(true);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(first);
    row->addWidget(second);
    return frame;
}

// The window owns the shortcut and is also the context of the connection, so `run`, which captures
// the dialog, is not called once the dialog is destroyed. The window context makes the key work
// whichever child has the focus.
void onKey(QWidget* window, Qt::Key key, const std::function<void()>& run) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, run);
}

// Splitting an empty string would give a list holding one empty code, not an empty list, hence the
// test. "A1,B2" gives two codes; blanks are kept, so "A1, B2" gives "A1" and " B2".
QStringList codesOf(const QString& text) { return text.isEmpty() ? QStringList() : text.split(QLatin1Char(',')); }

// Shows what the export says; a refused one brings the user back to `box`.
void report(const RunResult& result, QWidget* window, QWidget* box = nullptr) {
    ui::dialogs().resetPointer();
    ui::dialogs().message(result.message, window);
    // The position and deposit windows pass their path box; clupload passes none, and its focus is
    // left alone.
    if (result.failed() && box)
        box->setFocus();
}

// QDir::filePath only joins the two parts with a separator; it neither checks nor creates the
// folder, and an absolute `name` would come back unchanged.
QString inApplicationFolder(const Session& s, const QString& name) { return QDir(s.applicationFolder).filePath(name); }

}  // namespace

// ---- PositionExp -------------------------------------------------------------

PositionExp::PositionExp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("PositionExp"));
    setWindowTitle(QStringLiteral("Position Export for Velto(Marbly)"));
    Combo1 = new QComboBox(this);
    // Left blank here because the real default is the server's date, which is asked for in the
    // guarded block at the end.
    Text1 = dateBox(this, QDate());
    Text4 = ui::textBox(this);
    Text5 = ui::textBox(this);
    Text2 = ui::textBox(this);
    UpperCaseBox(Text2);
    EnterMovesOn(Text2);
    Text6 = ui::textBox(this);
    // Paths are typed as they stand: they differ by letter case here.
    Text3 = ui::textBox(this);
    EnterMovesOn(Text3);
    Check1 = new QCheckBox(QStringLiteral("PS03 Format"), this);
    Check4 = new QCheckBox(QStringLiteral("Symphony Format"), this);
    Check2 = new QCheckBox(QStringLiteral("Qty. In Lot"), this);
    Check3 = new QCheckBox(QStringLiteral("Include Org. ClientId"), this);
    Check5 = new QCheckBox(QStringLiteral("Include Custodian"), this);
    status = new QLabel(this);
    Command2 = ui::button(QStringLiteral("E&xport (F7)"), this);
    Command3 = ui::button(QStringLiteral("&Exit (Esc)"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("As On Date"), Text1);
    fields->addRow(QStringLiteral("Clearing Member"), Text4);
    fields->addRow(QStringLiteral("Trading Member"), Text5);
    fields->addRow(QStringLiteral("Only Group Client"), Text2);
    fields->addRow(QStringLiteral("Ignore Client"), Text6);
    fields->addRow(QStringLiteral("Full File Path (Without Ext.)"), Text3);
    auto* formats = new QGroupBox(QStringLiteral("File Format"), this);
    auto* formatRow = new QHBoxLayout(formats);
    formatRow->addWidget(Check1);
    formatRow->addWidget(Check4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(choice(QStringLiteral("Export Basis"), Option1, QStringLiteral("Actual"), Option2,
                             QStringLiteral("Short"), this));
    layout->addWidget(formats);
    layout->addLayout(ui::inRow({Check2, Check3, Check5}));
    layout->addLayout(ui::inRow({new QLabel(QStringLiteral("Status"), this), status}));
    layout->addLayout(ui::inRow({Command2, Command3}));
    // Connected before the combo is filled, so a change of the selection made by the program also
    // loads the trading member.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { Combo1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &PositionExp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    onKey(this, Qt::Key_F7, [this] { Command2_Click(); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    ui::guard([this] {
        // The date has to be in the box before the path is proposed, since the file name is built
        // from the box's contents.
        Text1->setText(dateText(GetServerDate(session_)));
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        // Called directly as well, because setCurrentText sends no signal when the text does not
        // change.
        Combo1_Click();
        // 5 April 2024 proposes Position_Exp05042024 in the application folder. The extension is
        // left off because Command2_Click names ".txt" when it resolves the path.
        Text3->setText(inApplicationFolder(
            session_, QStringLiteral("Position_Exp") + dateInBox(Text1).toString(QStringLiteral("ddMMyyyy"))));
    });
}

// Runs on each change of exchange and overwrites whatever stands in "Trading Member". The exchange
// is bound as a parameter; the table name cannot be bound in SQL and is therefore put into the
// text with arg.
void PositionExp::Combo1_Click() {
    ui::guard([this] {
        Text5->setText(
            session_.db()
                .scalar(
                    QStringLiteral("SELECT NSETRDID FROM %1 WHERE EXCHANGE = ?").arg(session_.table(tables::CUPARA)),
                    {Combo1->currentText()})
                .toString());
    });
}

// The check comes first so that the name is built from a checked date. The whole path is replaced,
// including a folder or name typed by hand, whenever the date box loses the focus.
void PositionExp::Text1_LostFocus() {
    CheckDateBox(Text1);
    Text3->setText(inApplicationFolder(
        session_, QStringLiteral("Position_Exp") + dateInBox(Text1).toString(QStringLiteral("ddMMyyyy"))));
}

// Reads the widgets and changes nothing. The two format boxes do not exclude each other: with both
// ticked Symphony wins, and with neither the comma layout is used.
PositionExport PositionExp::request() const {
    PositionExport e;
    e.layout = Check4->isChecked()   ? PositionLayout::Symphony
               : Check1->isChecked() ? PositionLayout::Ps03
                                     : PositionLayout::Comma;
    e.request.exchange = Combo1->currentText();
    // One date serves as both position date and price date here; clupload has a box for each.
    e.request.asOn = e.request.priceDate = dateInBox(Text1);
    // The custodian column choice and the two client filters are passed on for the comma layout
    // only. With "PS03 Format" ticked and "G1" in "Only Group Client", the filter keeps its
    // default and G1 is not passed.
    const bool comma = e.layout == PositionLayout::Comma;
    e.request.custodian = comma && Check5->isChecked();
    if (comma) {
        e.request.onlyGroupClients = codesOf(Text2->text());
        e.request.ignoredClients = codesOf(Text6->text());
    }
    e.shortBasis = Option2->isChecked();
    e.inLots = Check2->isChecked();
    e.orgClient = Check3->isChecked();
    e.clearingMember = Text4->text();
    e.tradingMember = Text5->text();
    // Decided by the company in the session, not by a control on this form.
    e.remarksForClients = matchesCompany(session_.vars, {QStringLiteral("KOBZ*")});
    return e;
}

void PositionExp::Command2_Click() {
    ui::guard([this] {
        // An empty result means there is no file to write to, so the run stops before the exporter
        // is called and the status keeps its earlier count.
        const std::optional<QString> file = report::typedExportBase(Text3->text(), QStringLiteral(".txt"), this);
        if (!file)
            return;
        const RunResult result = exportPositions(session_, request(), *file);
        // Set before the message appears, and for a failed run too, so the label always belongs to
        // the latest run that reached the exporter.
        status->setText(QString::number(result.rows));
        report(result, this, Text3);
    });
}

// ---- clupload ----------------------------------------------------------------

clupload::clupload(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("clupload"));
    setWindowTitle(QStringLiteral("Client Upload"));
    const QDate today = QDate::currentDate();
    Text1 = dateBox(this, QDate(2010, 4, 1));
    Text2 = dateBox(this, QDate(2011, 3, 31));
    Text3 = ui::textBox(this);
    Text3->setText(inApplicationFolder(session_, QStringLiteral("Upload_Client.txt")));
    Combo1 = new QComboBox(this);
    Text4 = dateBox(this, today);
    Text5 = dateBox(this, today);
    Check3 = new QCheckBox(QStringLiteral("AvgRate"), this);
    Check4 = new QCheckBox(QStringLiteral("ZEPU"), this);
    Check5 = new QCheckBox(QStringLiteral("YKUTEM"), this);
    Check6 = new QCheckBox(QStringLiteral("Yuxo Dealer ID"), this);
    Check7 = new QCheckBox(QStringLiteral("HYQ"), this);
    Text6 = ui::textBox(this);
    Text7 = ui::textBox(this);
    Text8 = ui::textBox(this);
    Text8->setReadOnly(true);
    Command7 = ui::button(QStringLiteral("..."), this);
    Command5 = ui::button(QStringLiteral("..."), this);
    Command6 = ui::button(QStringLiteral("..."), this);
    Command3 = ui::button(QStringLiteral("Export"), this);
    Command1 = ui::button(QStringLiteral("Export"), this);
    Command2 = ui::button(QStringLiteral("Export"), this);
    Command4 = ui::button(QStringLiteral("Exit"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date Range"), ui::inRow({Text1, Text2}));
    fields->addRow(QStringLiteral("File Name"), ui::inRow({Text3, Command7, Command3}));
    fields->addRow(QStringLiteral("Exhange"),
                   ui::inRow({Combo1, new QLabel(QStringLiteral("Position Upload for FT"), this)}));
    fields->addRow(QStringLiteral("As On Date"), Text4);
    fields->addRow(QStringLiteral("Cos Rate Date"), Text5);
    fields->addRow(QStringLiteral("Position File"), ui::inRow({Text6, Command5, Command1}));
    fields->addRow(QStringLiteral("Deposit File"), ui::inRow({Text7, Command6, Command2}));
    fields->addRow(QStringLiteral("No of Records"), Text8);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(choice(QStringLiteral("Export Basis"), Option1, QStringLiteral("Actual"), Option2,
                             QStringLiteral("Short"), this));
    layout->addLayout(ui::inRow({Check3, Check4, Check5, Check6, Check7}));
    layout->addLayout(ui::inRow({Command4}));
    // Text4 is left out because leaving it must also rename the files; its own handler below does
    // both, check first.
    for (QLineEdit* box : {Text1, Text2, Text5})
        onLostFocus(box, [box] { CheckDateBox(box); });
    onLostFocus(Text4, [this] {
        CheckDateBox(Text4);
        proposeFileNames();
    });
    // QComboBox::activated is sent only when the user picks an entry, not when the program sets
    // one, so the constructor calls proposeFileNames itself at the end.
    connect(Combo1, &QComboBox::activated, this, [this] { proposeFileNames(); });
    connect(Command3, &QPushButton::clicked, this, &clupload::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &clupload::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &clupload::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command7, &QPushButton::clicked, this, [this] { browse(Text3); });
    connect(Command5, &QPushButton::clicked, this, [this] { browse(Text6); });
    connect(Command6, &QPushButton::clicked, this, [this] { browse(Text7); });
    ui::guard([this] {
        // The combo must be filled before the current exchange can be selected, and selected
        // before the names are proposed from it.
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        proposeFileNames();
    });
}

// With MCX and 05-04-2024 the boxes get Position_MCX_05-04-2024.txt and
// Deposit_MCX_05-04-2024.txt. Both paths are replaced whole, so a file chosen with browse lasts
// only until the exchange is picked again or the date box is left. The extension is included
// because these boxes are resolved with typedExportFile, not typedExportBase.
void clupload::proposeFileNames() {
    const QString tail = Combo1->currentText() + QLatin1Char('_') + Text4->text() + QStringLiteral(".txt");
    Text6->setText(inApplicationFolder(session_, QStringLiteral("Position_") + tail));
    Text7->setText(inApplicationFolder(session_, QStringLiteral("Deposit_") + tail));
}

// Only puts the chosen name into `box`; nothing is written until an export button is pressed.
// Cancelling gives an empty name, and the box keeps what it had.
void clupload::browse(QLineEdit* box) {
    const QString file = ui::dialogs().saveFile(QStringLiteral("Open File To Export"), box->text(),
                                                QStringLiteral("Text Files (*.txt);;All Files (*.*)"), this);
    if (!file.isEmpty())
        box->setText(file);
}

void clupload::Command3_Click() {
    ui::guard([this] {
        // The box holds the full name with its extension, unlike the path box in PositionExp.
        const std::optional<QString> file = report::typedExportFile(Text3->text(), QString(), this);
        if (!file)
            return;
        const RunResult result = exportClientList(session_, dateInBox(Text1), dateInBox(Text2), *file);
        Text8->setText(QString::number(result.rows));
        report(result, this);
    });
}

// Fills only what this form has controls for; the lot, client and member fields of PositionExport
// keep their defaults.
PositionExport clupload::positionRequest(PositionLayout layout) const {
    PositionExport e;
    e.layout = layout;
    // The dealers' file covers every exchange when none is chosen.
    e.request.exchange = Combo1->currentText();
    // The positions are taken as at one date and priced at another: 31-03-2024 in Text4 and
    // 28-03-2024 in Text5 go out as asOn and priceDate respectively.
    e.request.asOn = dateInBox(Text4);
    e.request.priceDate = dateInBox(Text5);
    e.shortBasis = Option2->isChecked();
    e.averageRate = Check3->isChecked();
    return e;
}

// The common path of the position button and of dealer, HYQ and KuvoPlanex. Inside this class the
// name hides the free exportPositions that PositionExp calls; the work here goes to
// exportFtPositions instead.
void clupload::exportPositions(PositionLayout layout) {
    ui::guard([&] {
        const std::optional<QString> file = report::typedExportFile(Text6->text(), QString(), this);
        if (!file)
            return;
        const RunResult result = exportFtPositions(session_, positionRequest(layout), *file);
        // For these two layouts the records box keeps the count of an earlier run; the outcome is
        // told by the message alone.
        if (layout != PositionLayout::Hyq && layout != PositionLayout::Dealer)
            Text8->setText(QString::number(result.rows));
        report(result, this);
    });
}

// These three fix the layout themselves, so ftLayout and the layout check boxes play no part; the
// dates, exchange, basis and "AvgRate" are still read from the form.
void clupload::dealer() { exportPositions(PositionLayout::Dealer); }
void clupload::HYQ() { exportPositions(PositionLayout::Hyq); }
void clupload::KuvoPlanex() { exportPositions(PositionLayout::KuvoPlanex); }

void clupload::Command1_Click() {
    // The boxes go in as 6, 7, 4, 5, not in the order they stand on the screen. All four are plain
    // bools, so swapped arguments would still compile and pick a different layout.
    exportPositions(ftLayout(session_, Check6->isChecked(), Check7->isChecked(), Check4->isChecked(),
                             Check5->isChecked(), Combo1->currentText()));
}

void clupload::Command2_Click() {
    ui::guard([this] {
        // The collateral records carry the as-on date as their transaction date.
        const std::optional<QString> file = report::typedExportFile(Text7->text(), QString(), this);
        if (!file)
            return;
        // "AvgRate" applies to this file as well as to the position file, while the exchange combo
        // and the export basis are not passed.
        const RunResult result =
            exportFtDeposits(session_, dateInBox(Text4), Check3->isChecked(), dateInBox(Text4), *file);
        report(result, this);
    });
}

// ---- DepositExp --------------------------------------------------------------

DepositExp::DepositExp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("DepositExp"));
    setWindowTitle(QStringLiteral("Deposit File Export"));
    Text1 = dateBox(this, QDate());
    Text2 = dateBox(this, QDate());
    UpperCaseBox(Text2);
    EnterMovesOn(Text2);
    Text3 = ui::textBox(this);
    EnterMovesOn(Text3);
    Check1 = new QCheckBox(QStringLiteral("Exclude Margin"), this);
    Text4 = ui::textBox(this);
    Text5 = ui::textBox(this);
    status = new QLabel(this);
    Command2 = ui::button(QStringLiteral("E&xport (F9)"), this);
    Command3 = ui::button(QStringLiteral("&Exit (Esc)"), this);
    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, [this] { Command2_Click(); });
    options->addAction(QStringLiteral("Exit"), this, [this] { reject(); });
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("As On Date"), Text1);
    fields->addRow(QStringLiteral("Prev. Date"), Text2);
    fields->addRow(QStringLiteral("Full File Path (Without Extension)"), Text3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addWidget(choice(QStringLiteral("Export Basis"), Option1, QStringLiteral("Actual"), Option2,
                             QStringLiteral("Short"), this));
    // The members run against the screen order: Option4 is "Quendrix", the default, and Option3 is
    // "ODIN", which Command2_Click reads.
    layout->addWidget(choice(QStringLiteral("Export For"), Option4, QStringLiteral("Quendrix"), Option3,
                             QStringLiteral("ODIN"), this));
    layout->addLayout(ui::inRow({Check1, Text4, Text5}));
    layout->addLayout(ui::inRow({new QLabel(QStringLiteral("Status"), this), status}));
    layout->addLayout(ui::inRow({Command2, Command3}));
    connect(Command2, &QPushButton::clicked, this, &DepositExp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    onKey(this, Qt::Key_F9, [this] { Command2_Click(); });
    // Unlike in PositionExp, leaving a date box only checks it; the proposed path stays as it is.
    for (QLineEdit* box : {Text1, Text2})
        onLostFocus(box, [box] { CheckDateBox(box); });
    ui::guard([this] {
        // Asked for once and used for all three defaults, so they agree even around midnight. 1
        // April 2024 gives 01-04-2024, 31-03-2024 and Fin_Exp01042024.
        const QDate today = GetServerDate(session_);
        Text1->setText(dateText(today));
        Text2->setText(dateText(today.addDays(-1)));
        Text3->setText(
            inApplicationFolder(session_, QStringLiteral("Fin_Exp") + today.toString(QStringLiteral("ddMMyyyy"))));
        // Defaults only: the export reads the segments back from the boxes, so the user can change
        // them.
        const auto [first, second] = odinSegments(session_);
        Text4->setText(first);
        Text5->setText(second);
    });
}

void DepositExp::Command2_Click() {
    ui::guard([this] {
        DepositRequest r;
        r.asOn = dateInBox(Text1);
        // Option1 and Option4 need no reading, since each is the opposite of the other button in
        // its pair.
        r.shortBasis = Option2->isChecked();
        r.odin = Option3->isChecked();
        r.excludeMargin = Check1->isChecked();
        r.firstSegment = Text4->text();
        r.secondSegment = Text5->text();
        const std::optional<QString> file = report::typedExportBase(Text3->text(), QStringLiteral(".txt"), this);
        if (!file)
            return;
        const RunResult result = exportDeposits(session_, r, *file);
        status->setText(QString::number(result.rows));
        report(result, this, Text3);
    });
}

// ---- clnt_export -------------------------------------------------------------

clnt_export::clnt_export(Session& session, SecondDatabaseConnector opener, QWidget* parent)
    : QDialog(parent), session_(session), connect_(std::move(opener)) {
    // Opens no connection: the opener is only stored, and second_ stays null until Command3_Click
    // succeeds.
    setObjectName(QStringLiteral("clnt_export"));
    setWindowTitle(QStringLiteral("Party Master Export"));
    Text1 = ui::textBox(this);
    Text2 = ui::textBox(this);
    Text3 = ui::textBox(this);
    Text3->setReadOnly(true);
    Command3 = ui::button(QString(), this);
    Command3->setToolTip(QStringLiteral("Connect"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    Command1 = ui::button(QStringLiteral("E&xport"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Database"), ui::inRow({Text1, Command3}));
    fields->addRow(QStringLiteral("Export File"), Text2);
    fields->addRow(QStringLiteral("Records"), Text3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ui::inRow({Command1, Command2}));
    connect(Command3, &QPushButton::clicked, this, &clnt_export::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &clnt_export::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because destroying second_ needs the complete db::Connection type, which the header
// only forward-declares.
clnt_export::~clnt_export() = default;

namespace {
// Both handlers of clnt_export end here on an exception, in place of the ui::guard used by the
// other windows.
void error(const std::exception& e, QWidget* window) {
    ui::dialogs().resetPointer();
    ui::messageBox(QStringLiteral("Error"), db::errorDescription(e), ui::Icon::None, ui::Buttons::Ok, window);
}
}  // namespace

void clnt_export::Command3_Click() {
    if (Text1->text().isEmpty())
        return;
    ui::BusyPointer busy;
    try {
        // If connect_ throws, the assignment does not happen and second_ keeps any earlier
        // connection, which a later export would then use. On success the earlier connection is
        // destroyed and replaced.
        second_ = connect_(session_, Text1->text());
    } catch (const std::exception& e) {
        return error(e, this);
    }
    // Released before the message, so that the busy pointer does not stay up while the user reads
    // it.
    busy.release();
    ui::inform(QStringLiteral("Message"), QStringLiteral("Successfully Connected to ") + Text1->text(), this);
}

void clnt_export::Command1_Click() {
    if (Text2->text().isEmpty())
        return ui::inform(QStringLiteral("Validate"), QStringLiteral("Export File is Missing!"), this);
    ui::BusyPointer busy;
    try {
        // Thrown rather than shown here, so the catch below handles it like a database error. The
        // test precedes the path question, so the user is not asked about a file that could not be
        // written yet.
        if (!second_)
            throw std::runtime_error(
                "No database is connected for the export: type its name in the Database box "
                "and press Connect first.");
        // Asked about the very file the export writes.
        const std::optional<QString> file =
            report::typedExportFile(partyMasterFile(Text2->text().trimmed()), QString(), this);
        if (!file)
            return;
        // The rows come from the second database, but the user passed along is the one of this
        // session.
        const RunResult result = exportPartyMaster(*second_, session_.user, *file);
        Text3->setText(QString::number(result.rows));
        busy.release();
        ui::dialogs().message(result.message, this);
    } catch (const std::exception& e) {
        error(e, this);
    }
}

}  // namespace velto::utilities
