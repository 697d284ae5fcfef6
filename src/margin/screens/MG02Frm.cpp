/*
 * Collects the choices for a client margin report and hands them to the report functions that view
 * it, write it to files, mail it or print it as text. Each action reads the boxes afresh through
 * selection(), so nothing chosen is kept between runs. Export and mail share runDocuments(), which
 * checks the folder, then the dates, then runs the job and shows its message. All four actions run
 * inside refused(), which turns a StatementRefused into a message on the screen. Leaving the
 * report day recomputes the previous day.
 */
#include "MG02Frm.h"

#include "common/DateText.h"
#include "common/WorkingDays.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "margin/MarginStatementData.h"
#include "platform/files/Files.h"
#include "platform/reports/Printing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// Reads a day box as dd-MM-yyyy. When the text is no date it shows the message, puts the focus
// back in that box and returns nullopt, so the caller can just stop without a message of its own.
std::optional<QDate> dateIn(QLineEdit* box) {
    const files::Parsed<QDate> day = files::readDate(box->text(), files::DateForm::DdMmYyyy);
    if (day)
        return *day;
    ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), ui::Icon::Information, ui::Buttons::Ok,
                   box->window());
    box->setFocus();
    return std::nullopt;
}

}  // namespace

MG02Frm::MG02Frm(Session& session, QWidget* parent, AccountSource account)
    : QDialog(parent), session_(session), account_(std::move(account)) {
    // An empty source gets the company's account as its default. The lambda is stored, not run, so
    // the account is looked up when mail is sent and not when the screen opens.
    if (!account_)
        account_ = [this] { return mail::companyMailAccount(session_.db(), session_.user); };
    setObjectName(QStringLiteral("MG02Frm"));
    setWindowTitle(QStringLiteral("Clientwise Margin Report"));
    Combo1 = new QComboBox(this);
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    DTP1 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Text1 = ui::textBox(this, 10);
    Text7 = ui::textBox(this);
    const QDate today = GetServerDate(session_);
    DTP1->setText(today.toString(QStringLiteral("dd-MM-yyyy")));
    // The previous working day is asked for the chosen exchange, so Combo1 has to be filled and
    // set to the current exchange before this line.
    Text4->setText(PrevWorkingDay(session_, today, Combo1->currentText()).toString(QStringLiteral("dd-MM-yyyy")));
    Text7->setText(parameterFolder(session_));
    chkallclient = new QCheckBox(QStringLiteral("All Clients"), this);
    Check1 = new QCheckBox(QStringLiteral("Fin from All Exchanges"), this);
    Check7 = new QCheckBox(QStringLiteral("Cash Margin Amount"), this);
    Check8 = new QCheckBox(QStringLiteral("Fin from NSE DataBase"), this);
    Check3 = new QCheckBox(QStringLiteral("MG2 Format"), this);
    Check5 = new QCheckBox(QStringLiteral("Export in PDF Format"), this);
    Check2 = new QCheckBox(QStringLiteral("Make Client Folders"), this);
    Check2->setChecked(true);
    Option1 = new QRadioButton(QStringLiteral("MGN_ddMMyyyy_Code_Exchange.txt"), this);
    Option2 = new QRadioButton(QStringLiteral("MGN_Code_ddMMyyyy_Exchange.txt"), this);
    Option3 = new QRadioButton(QStringLiteral("RevMGN_Code_ddMMyyyy_Exchange.txt"), this);
    Option1->setChecked(true);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Export(F7)"), this);
    Command3 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command5 = ui::button(QStringLiteral("..."), this);
    Command6 = ui::button(QStringLiteral("EMail"), this);

    for (QLineEdit* box : {DTP1, Text4}) {
        onGotFocus(box, [box] { SelectAllText(box); });
    }
    for (QLineEdit* box : {DTP1, Text1, Text7}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    EnterMovesOn(Combo1);
    onLostFocus(Text4, [this] { CheckDateBox(Text4); });
    // Leaving the report day overwrites Text4 with the working day before it, including a day
    // typed there by hand, so a different previous day has to be entered after this box is left. A
    // text that is no date leaves Text4 as it was. The exchange is read at this moment; a later
    // change of Combo1 alone does not recompute the day.
    onLostFocus(DTP1, [this] {
        CheckDateBox(DTP1);
        if (const auto day = files::readDate(DTP1->text(), files::DateForm::DdMmYyyy))
            Text4->setText(
                PrevWorkingDay(session_, *day, Combo1->currentText()).toString(QStringLiteral("dd-MM-yyyy")));
    });
    connect(Command1, &QPushButton::clicked, this, &MG02Frm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MG02Frm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &MG02Frm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command5, &QPushButton::clicked, this, &MG02Frm::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &MG02Frm::Command6_Click);

    // The function keys work through these menu actions; the keys in the button captions are plain
    // text. Exit needs no shortcut, since QDialog itself rejects on Escape.
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("View"), this, &MG02Frm::Command1_Click)->setShortcut(Qt::Key_F11);
    options->addAction(QStringLiteral("Dos Print"), this, &MG02Frm::Command3_Click)->setShortcut(Qt::Key_F12);
    options->addAction(QStringLiteral("Export"), this, &MG02Frm::Command2_Click)->setShortcut(Qt::Key_F7);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Today Date"), DTP1);
    fields->addRow(QStringLiteral("Previous Day Date"), Text4);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text1, Command5}));
    fields->addRow(QStringLiteral("Export Path"), Text7);
    auto* names = new QGroupBox(QStringLiteral("File Name Convention"), this);
    auto* namesLayout = new QVBoxLayout(names);
    // Adding the radio buttons to this layout makes them children of the group box. Being siblings
    // there keeps them mutually exclusive, so one file name form is chosen at a time.
    for (QRadioButton* o : {Option1, Option2, Option3})
        namesLayout->addWidget(o);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* c : {chkallclient, Check1, Check7, Check8, Check3, Check5, Check2})
        checks->addWidget(c);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3, Command6, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(top);
    layout->addWidget(names);
    layout->addLayout(buttons);
}

// Checks the report day first and stops at the first box without a date, so the user gets one
// message at a time. The client code is trimmed and may be empty; callers that need one must check
// it before.
std::optional<ClientMarginSelection> MG02Frm::selection() {
    const std::optional<QDate> day = dateIn(DTP1);
    if (!day)
        return std::nullopt;
    const std::optional<QDate> previous = dateIn(Text4);
    if (!previous)
        return std::nullopt;
    ClientMarginSelection r;
    r.exchange = Combo1->currentText();
    r.day = *day;
    r.previousDay = *previous;
    r.client = Text1->text().trimmed();
    r.cashMargin = Check7->isChecked();
    r.allExchanges = Check1->isChecked();
    r.siblingLedger = Check8->isChecked();
    r.mg2Format = Check3->isChecked();
    return r;
}

MarginDocumentOptions MG02Frm::documentOptions() const {
    MarginDocumentOptions o;
    o.exportFolder = Text7->text().trimmed();
    o.pdf = Check5->isChecked();
    o.clientFolders = Check2->isChecked();
    // Option3 is tested before Option2, and Option1 is the remaining case, so a new name form
    // needs its own test here or it falls through to DateFirst.
    o.names = Option3->isChecked()   ? MarginFileNames::Revised
              : Option2->isChecked() ? MarginFileNames::CodeFirst
                                     : MarginFileNames::DateFirst;
    // This is the workstation's date, while the report day on the screen starts from the server's
    // date; the two can differ.
    o.today = QDate::currentDate();
    return o;
}

// A scrip priced twice would count its collateral twice: the report is
// refused, naming it.
void MG02Frm::refused(const std::function<void()>& body) {
    // The inner catch takes a StatementRefused first and shows its own text. Any other exception
    // passes on to the surrounding guard.
    ui::guard([&] {
        try {
            body();
        } catch (const StatementRefused& refusal) {
            ui::inform(QStringLiteral("Validate"), refusal.text(), this);
        }
    });
}

// The lookup runs modally and leaves its choice in v_client. An empty one, when nothing was
// picked, keeps the code already in Text1.
void MG02Frm::Command5_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (!help.v_client.isEmpty())
        Text1->setText(help.v_client);
}

void MG02Frm::Command1_Click() {
    // Viewing without a client code needs the "All Clients" tick. The tick just lifts this check:
    // selection() takes the code from Text1 either way.
    if (!chkallclient->isChecked() && Text1->text().trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("Client Code is Missing!"), ui::Icon::Information,
                       ui::Buttons::Ok, this);
        Text1->setFocus();
        return;
    }
    // Rows and report are both built inside refused(), so a refusal from either shows its message
    // and no viewer opens.
    refused([&] {
        if (const auto r = selection())
            viewReportModal(clientMarginReport(session_, *r, clientMarginRows(session_, *r), report::printerList()),
                            QStringLiteral("Holding Valuation Report "), this);
    });
}

// Common path of export and mail; `run` does the actual work and gets a selection whose dates are
// valid. It is called at most once, and not at all when the folder or a date is refused.
void MG02Frm::runDocuments(const std::function<DocumentRun(const ClientMarginSelection&)>& run) {
    refused([&] {
        // The folder is checked before the dates and before any document is made. Mailing passes
        // through here too, so it also needs an acceptable export path.
        if (const auto refusal = refuseMarginExportFolder(Text7->text().trimmed())) {
            ui::dialogs().message(*refusal, this);
            Text7->setFocus();
            return;
        }
        const auto r = selection();
        if (!r)
            return;
        const DocumentRun done = run(*r);
        // The last client the run reports is put in the client box, and the next action will then
        // read that code. An empty one leaves the box alone.
        if (!done.lastClient.isEmpty())
            Text1->setText(done.lastClient);
        ui::dialogs().message(done.message, this);
    });
}

// Unlike View, an empty client code is not stopped here; it goes on to the export as an empty
// client.
void MG02Frm::Command2_Click() {
    runDocuments([&](const ClientMarginSelection& r) {
        return exportClientMargins(session_, r, documentOptions(), report::printerList());
    });
}

void MG02Frm::Command6_Click() {
    runDocuments([&](const ClientMarginSelection& r) {
        // account_() is called here, after the folder and dates have passed, so a refused run
        // never looks up the mail account.
        return mailClientMargins(session_, r, documentOptions(), account_(), report::printerList(), askedIn(this));
    });
}

// Text printing writes no files through this screen, so it skips the folder check and needs just
// valid dates.
void MG02Frm::Command3_Click() {
    refused([&] {
        if (const auto r = selection())
            printClientMargins(session_, *r, report::printerList());
    });
}

}  // namespace velto::margin
