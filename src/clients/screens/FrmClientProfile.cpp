#include "FrmClientProfile.h"

#include "clients/WelcomeLetterRun.h"
#include "common/CompanySwitch.h"
#include "common/DateText.h"
#include "common/MailClosing.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

// The profile prints 60 lines a page at 15 characters an inch.
constexpr int kLinesPerPage = 60;
constexpr int kCharactersPerInch = 15;

QString dayText(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

FrmClientProfile::FrmClientProfile(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmClientProfile"));
    setWindowTitle(QStringLiteral("Client Profile "));

    cboExchange = new QComboBox(this);
    txtDateFrom = ui::textBox(this, 10);
    txtDateTo = ui::textBox(this, 10);
    txtClientFrom = ui::textBox(this, 10);
    txtClientTo = ui::textBox(this, 10);
    for (QLineEdit* box : {txtClientFrom, txtClientTo}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    cmdClientHelp = ui::button(QStringLiteral("..."), this);
    optOutlookExpress = new QRadioButton(QStringLiteral("Outlook Express"), this);
    optOutlook = new QRadioButton(QStringLiteral("MS Outlook"), this);
    cmdView = ui::button(QStringLiteral("View(F11)"), this);
    cmdDosPrint = ui::button(QStringLiteral("Dos Print(F12)"), this);
    cmdExport = ui::button(QStringLiteral("Export(F7)"), this);
    cmdEmail = ui::button(QStringLiteral("Email (WL)"), this);
    cmdExit = ui::button(QStringLiteral("Exit"), this);

    onLostFocus(txtClientFrom, [this] { txtClientTo->setText(txtClientFrom->text()); });
    for (QLineEdit* box : {txtDateFrom, txtDateTo})
        onLostFocus(box, [box] { CheckDateBox(box); });
    connect(cmdClientHelp, &QPushButton::clicked, this, &FrmClientProfile::cmdClientHelp_Click);
    connect(cmdView, &QPushButton::clicked, this, &FrmClientProfile::cmdView_Click);
    connect(cmdDosPrint, &QPushButton::clicked, this, &FrmClientProfile::cmdDosPrint_Click);
    connect(cmdExport, &QPushButton::clicked, this, &FrmClientProfile::cmdExport_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &FrmClientProfile::cmdEmail_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FrmClientProfile::reject);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("Option"));
    options->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, &FrmClientProfile::cmdView_Click);
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this,
                       &FrmClientProfile::cmdDosPrint_Click);
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, &FrmClientProfile::cmdExport_Click);
    options->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this,
                       &FrmClientProfile::cmdClientHelp_Click);
    options->addAction(QStringLiteral("Exit"), this, &FrmClientProfile::reject);

    auto* clients = new QHBoxLayout;
    clients->addWidget(txtClientFrom);
    clients->addWidget(cmdClientHelp);
    clients->addWidget(txtClientTo);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), cboExchange);
    form->addRow(QStringLiteral("Date From"), txtDateFrom);
    form->addRow(QStringLiteral("Date To"), txtDateTo);
    form->addRow(QStringLiteral("Client"), clients);
    auto* mail = new QGroupBox(QStringLiteral("Mail Option (WL PDF)"), this);
    auto* mailRow = new QHBoxLayout(mail);
    mailRow->addWidget(optOutlookExpress);
    mailRow->addWidget(optOutlook);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdView, cmdDosPrint, cmdExport, cmdEmail, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(form);
    layout->addWidget(mail);
    layout->addLayout(buttons);

    cboExchange->addItems(session_.exchanges);
    if (session_.vars.finYrFrom.isValid())
        txtDateFrom->setText(dayText(session_.vars.finYrFrom));
    if (session_.vars.finYrTo.isValid())
        txtDateTo->setText(dayText(session_.vars.finYrTo));
    cboExchange->setCurrentText(matchesCompany(session_.vars, {QStringLiteral("YKUTEM*")}) ? QStringLiteral("NSE")
                                                                                           : QStringLiteral("MCX"));
    optOutlookExpress->setChecked(true);
}

ClientProfileRequest FrmClientProfile::request() const {
    return {cboExchange->currentText(), readDateText(txtDateFrom->text().trimmed()),
            readDateText(txtDateTo->text().trimmed()), txtClientFrom->text().trimmed(), txtClientTo->text().trimmed()};
}

report::Report FrmClientProfile::showwelcome() const {
    return clientProfileReport(clientProfileRows(session_, request()));
}

void FrmClientProfile::cmdView_Click() {
    ui::guard([&] {
        viewReportModal(std::make_shared<const report::Report>(showwelcome()), QStringLiteral("Client Profile"), this);
    });
}

void FrmClientProfile::cmdDosPrint_Click() {
    ui::guard([&] { report::dosPrint(showwelcome(), kCharactersPerInch, kLinesPerPage); });
}

void FrmClientProfile::cmdExport_Click() {
    const QString file =
        report::chooseExportFile(QStringLiteral("Client Profile"), QDate::currentDate(), QStringLiteral(".txt"), this);
    if (file.isEmpty())
        return;
    if (ui::guard([&] { showwelcome().exportText(file, {kLinesPerPage, kCharactersPerInch}); }))
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Successfully!"), this);
}

void FrmClientProfile::cmdEmail_Click() {
    QList<WelcomeLetter> letters;
    const bool ran = ui::guard([&] {
        WelcomeLetterRequest run;
        run.profile = request();
        run.client = txtClientFrom->text().trimmed();
        run.applicationFolder = session_.applicationFolder;
        run.account = mail::companyMailAccount(session_.db(), session_.user);
        run.again = askedIn(this);
        letters = sendWelcomeLetters(session_, run, [this](const QString& client) {
            txtClientFrom->setText(client);
            txtClientTo->setText(client);
        });
    });
    txtClientFrom->clear();
    if (!ran)
        return;
    // Success is said only when every client was mailed; the others are
    // listed with the reason.
    QStringList unsent;
    int sent = 0, before = 0;
    for (const WelcomeLetter& letter : letters)
        if (letter.result == WelcomeLetter::Result::SentBefore)
            ++before;
        else if (letter.result == WelcomeLetter::Result::Sent)
            ++sent;
        else
            unsent << letter.client + QStringLiteral(": ") + letter.reason;
    const QString text = mailClosingText(QStringLiteral("Client Profile Emailed Successfully"),
                                         QStringLiteral("Client Profile"), sent, unsent) +
                         sentBeforeLine(before);
    if (unsent.isEmpty())
        ui::inform(QStringLiteral("Message"), text, this);
    else
        ui::messageBox(QStringLiteral("Message"), text, ui::Icon::Warning, ui::Buttons::Ok, this);
}

void FrmClientProfile::cmdClientHelp_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    txtClientFrom->setText(help.v_client);
    txtClientTo->setText(help.v_client);
}

}  // namespace velto::clients
