/*
 * Gathers the choices for a financial ledger and sends it to one of five outputs: a report on
 * screen, a grid, a Dos print, exported files or mail. Each output calls request() anew, so it
 * follows the fields as they stand. Export and mail also take fileOptions(), run inside
 * withProgress, which shows the count of files written, and end in report(), which tells what was
 * and was not done. The work runs inside ui::guard, after the checks on dates or export path that
 * some commands make first.
 */
#include "COFINLED.h"
#include "FullScreenItem.h"

#include "FinledGrid.h"
#include "accounts/LedgerReports.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

COFINLED::COFINLED(Session& session, ScreenRegistry& windows, QWidget* parent)
    : QWidget(parent), session_(session), windows_(windows) {
    setObjectName(QStringLiteral("COFINLED"));
    setWindowTitle(QStringLiteral("Financial Ledger"));
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    for (QComboBox* box : {Combo3, Combo2})
        box->setEditable(true);
    Text6 = ui::textBox(this, 20);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Command4 = ui::button(QStringLiteral("..."), this);
    Command4->setToolTip(QStringLiteral("Client Help(F3)"));
    Check1 = new QCheckBox(QStringLiteral("Acknowledgement"), this);
    Check2 = new QCheckBox(QStringLiteral("Active Clients Only"), this);
    Check4 = new QCheckBox(QStringLiteral("Exlcude Margin"), this);
    Check7 = new QCheckBox(QStringLiteral("Ignore Opening"), this);
    Check3 = new QCheckBox(QStringLiteral("Export In PDF"), this);
    Check5 = new QCheckBox(QStringLiteral("ClientWise Folder"), this);
    Check6 = new QCheckBox(QStringLiteral("Naming Conversion Zembrila"), this);
    Text5 = new QLineEdit(this);
    Command7 = ui::button(QStringLiteral("..."), this);
    OKButton = ui::button(QStringLiteral("&View"), this);
    Command5 = ui::button(QStringLiteral("Grid Report"), this);
    Command2 = ui::button(QStringLiteral("&Dos Print"), this);
    Command1 = ui::button(QStringLiteral("E&xport"), this);
    Command3 = ui::button(QStringLiteral("E-&Mail"), this);
    CancelButton = ui::button(QStringLiteral("&Exit"), this);

    auto* form = new QFormLayout;
    auto* dates = new QHBoxLayout;
    dates->addWidget(Text3);
    dates->addWidget(Text4);
    form->addRow(QStringLiteral("Date From / To"), dates);
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Group Code"), Combo3);
    form->addRow(QStringLiteral("Branch"), Combo2);
    form->addRow(QStringLiteral("Group"), Text6);
    auto* clients = new QHBoxLayout;
    clients->addWidget(Text1);
    clients->addWidget(Text2);
    clients->addWidget(Command4);
    form->addRow(QStringLiteral("Client"), clients);
    auto* path = new QHBoxLayout;
    path->addWidget(Text5);
    path->addWidget(Command7);
    form->addRow(QStringLiteral("Export Path For PDF FIle"), path);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {Check1, Check2, Check4, Check7, Check3, Check5, Check6})
        checks->addWidget(c);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {OKButton, Command5, Command2, Command1, Command3, CancelButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(checks);
    layout->addLayout(buttons);

    connect(OKButton, &QPushButton::clicked, this, &COFINLED::OKButton_Click);
    connect(Command5, &QPushButton::clicked, this, &COFINLED::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &COFINLED::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &COFINLED::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &COFINLED::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &COFINLED::Command4_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(Command7, &QPushButton::clicked, this, [this] {
        const QString chosen = ui::dialogs().folder(QStringLiteral("Export Path"), Text5->text(), this);
        // An empty answer means no folder was chosen; the path then stays.
        if (!chosen.isEmpty())
            Text5->setText(chosen);
    });
    // Pairs each key with the member function that a button also calls, so the key does just what
    // the click does.
    const std::pair<QKeySequence, void (COFINLED::*)()> keys[] = {{Qt::Key_F3, &COFINLED::Command4_Click},
                                                                  {Qt::Key_F7, &COFINLED::OKButton_Click},
                                                                  {Qt::Key_F6, &COFINLED::Command2_Click},
                                                                  {Qt::Key_F5, &COFINLED::Command1_Click}};
    for (const auto& [key, handler] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, handler);
    m_full = fullScreenItem(this);
    // The scrip look-up, for reference only: nothing is read back from it.
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this,
            [this] { ui::guard([&] { windows_.show(QStringLiteral("frmscriphelp"), {}, Modality::Modeless); }); });
    for (QLineEdit* box : {Text3, Text4})
        onLostFocus(box, [box] { CheckDateBox(box); });
    for (QLineEdit* box : {Text1, Text2})
        onLostFocus(box, [this, box] {
            if (box->text().isEmpty())
                return;
            ui::guard([&] {
                if (!PartyExists(session_, box->text())) {
                    ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"),
                                   ui::Icon::Information, ui::Buttons::Ok, this);
                    box->setFocus();
                } else if (box == Text1) {
                    // A valid first code overwrites the last one, so a range is entered first code
                    // first: "A10" makes both ends A10, and typing "A20" in Text2 then widens it.
                    Text2->setText(Text1->text());
                }
            });
        });

    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        Combo1->addItem(QStringLiteral("All"));
        Combo1->setCurrentText(QStringLiteral("All"));
        FillBranchCombo(session_, Combo2);
        auto groups =
            session_.db().query(QStringLiteral("SELECT DISTINCT GROUPCODE FROM %1 WHERE GROUPCODE IS NOT NULL "
                                               "ORDER BY GROUPCODE")
                                    .arg(session_.table(tables::CUPARTYMST)));
        while (groups.next())
            Combo3->addItem(groups.text(0));
    });
    // Adding items selects the first one, so both lists are put back to no choice; otherwise
    // request() would carry the first group and branch.
    Combo2->setCurrentIndex(-1);
    Combo3->setCurrentIndex(-1);
    Text3->setText(session_.vars.finYrFrom.toString(QStringLiteral("dd-MM-yyyy")));
    Text4->setText(session_.vars.finYrTo.toString(QStringLiteral("dd-MM-yyyy")));
    // Gives exportPathChecked a folder to start from, so an export needs no path typed first.
    Text5->setText(session_.applicationFolder);
}

// Reads the widgets without checking them: that is left to Validate, the lost-focus handlers and
// exportPathChecked. An empty group, branch or code goes through as an empty string.
FinLedgerRequest COFINLED::request() const {
    FinLedgerRequest r;
    r.from = readDateText(Text3->text());
    r.to = readDateText(Text4->text());
    r.exchange = Combo1->currentText();
    r.mainGroup = Combo3->currentText();
    r.branch = Combo2->currentText();
    r.groupClient = Text6->text();
    r.firstCode = Text1->text();
    r.lastCode = Text2->text();
    r.acknowledgement = Check1->isChecked();
    r.activeOnly = Check2->isChecked();
    // The box says what to leave out, so ticked means LeftOutWithScrip and unticked means Counted.
    r.margin = Check4->isChecked() ? MarginLines::LeftOutWithScrip : MarginLines::Counted;
    r.ignoreOpening = Check7->isChecked();
    return r;
}

FinLedgerFileOptions COFINLED::fileOptions() const {
    // The values go in by position, and the last three are all bool: swapping PDF, folder per
    // client or naming would still compile.
    return {Text5->text(), session_.applicationFolder, Check3->isChecked(), Check5->isChecked(), Check6->isChecked()};
}

// Tests that both dates are filled in, not that they are dates; CheckDateBox looks at that when a
// box loses focus. The first empty box takes the focus and no message is shown.
bool COFINLED::Validate() {
    for (QLineEdit* box : {Text3, Text4})
        if (box->text().isEmpty()) {
            box->setFocus();
            return false;
        }
    return true;
}

void COFINLED::OKButton_Click() {
    if (!Validate())
        return;
    ui::guard([&] {
        const auto r = financialLedgerReport(session_, request());
        report::choosePrinter(*r, report::kDotMatrixPrinters, false);  // its paper is the dot-matrix one already
        viewReportModal(r, QStringLiteral("Financial Ledger "), this);
    });
}

void COFINLED::Command5_Click() {
    ui::guard([&] {
        // The grid is filled before it is shown and lives on the stack, so runModal has to hold
        // here until it is closed.
        FinledGrid grid(session_, this);
        grid.Command5_Click(request());
        ui::runModal(grid);
    });
}

void COFINLED::Command2_Click() {
    // 15 characters per inch, 60 lines per page.
    ui::guard([&] { report::dosPrint(*financialLedgerReport(session_, request()), 15, 60); });
}

bool COFINLED::exportPathChecked() {
    const QString path = Text5->text();
    // The empty path is tested first so that it gets its own message; a file's path, though it
    // exists, fails isDir and counts as invalid. A null refusal means the path will do.
    const char* refusal = path.isEmpty()             ? "Export Path is Missing!"
                          : !QFileInfo(path).isDir() ? "Export Path is Invalid!"
                                                     : nullptr;
    if (!refusal)
        return true;
    ui::messageBox(QStringLiteral("Validate"), QString::fromLatin1(refusal), ui::Icon::Information, ui::Buttons::Ok,
                   this);
    Text5->setFocus();
    return false;
}

// Tells the user how a run went. With nothing in notDone, `done` is the message; otherwise each
// client not done is listed with its reason. `before`, the line on sentBefore, closes either text.
void COFINLED::report(const QString& done, const FinLedgerRun& run) {
    const QString before = sentBeforeLine(int(run.sentBefore.size()));
    if (run.notDone.isEmpty()) {
        ui::inform(QStringLiteral("Message"), done + before, this);
        return;
    }
    QStringList lines;
    for (const auto& [client, why] : run.notDone)
        lines << client + QStringLiteral(": ") + why;
    // The total is written plus notDone: 7 written and 2 not done read "7 of 9". The joined
    // reasons are the last arg, since an earlier place would let a "%2" inside one be taken for a
    // marker.
    ui::messageBox(QStringLiteral("Financial Ledger"),
                   QStringLiteral("%1 of %2 clients done. Not done:\n%3")
                           .arg(run.written.size())
                           .arg(run.written.size() + run.notDone.size())
                           .arg(lines.join(QLatin1Char('\n'))) +
                       before,
                   ui::Icon::Warning, ui::Buttons::Ok, this);
}

// Runs `files` with a callback that counts its calls and shows them as a caption. The callback
// refers to the local counter, so `files` may use it during the run but must not keep it. The
// third call, for client A12, shows "written: 3, last A12".
FinLedgerRun COFINLED::withProgress(
    const std::function<FinLedgerRun(const std::function<void(const QString& client)>& written)>& files) {
    // A selection of many clients takes a while.
    ui::BusyPointer busy;
    // Clears the caption on the way out, whether `files` returns or throws.
    const auto captionGone = qScopeGuard([] { ui::dialogs().progress(QString()); });
    qsizetype written = 0;
    return files([&](const QString& client) {
        ui::dialogs().progress(
            QStringLiteral("Financial Ledger files written: %1, last %2").arg(++written).arg(client));
    });
}

void COFINLED::Command1_Click() {
    // The path is checked just when PDF is ticked; mail checks it in any case.
    if (Check3->isChecked() && !exportPathChecked())
        return;
    ui::guard([&] {
        // An exception in the run skips report(), so no success is claimed.
        const FinLedgerRun run = withProgress([&](const auto& written) {
            return exportFinancialLedgerFiles(session_, request(), fileOptions(), written);
        });
        report(Check3->isChecked() ? QStringLiteral("Financial Ledger Exported Successfully")
                                   : QStringLiteral("Financial Ledger Successfully Exported"),
               run);
    });
}

void COFINLED::Command3_Click() {
    if (!exportPathChecked())
        return;
    ui::guard([&] {
        // The account is fetched before withProgress, so a failure there stops the command before
        // any file or mail is begun.
        const auto account = mail::companyMailAccount(session_.db(), session_.user);
        const FinLedgerRun run = withProgress([&](const auto& written) {
            return mailFinancialLedgers(session_, request(), fileOptions(), account, askedIn(this), written);
        });
        report(QStringLiteral("Financial Ledger Emailed to Clients Successfully"), run);
    });
}

void COFINLED::Command4_Click() {
    clienthelp help(session_, this);
    // v_client is read after the modal run, when the pick has been made; an empty one empties both
    // boxes.
    ui::runModal(help);
    // Both ends take the pick: the range is that one client.
    Text1->setText(help.v_client);
    Text2->setText(help.v_client);
}

}  // namespace velto::accounts
