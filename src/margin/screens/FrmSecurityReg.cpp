/*
 * Takes a date range, a client and an export folder, and shows the security register or hands it
 * on to be exported or mailed as files. View goes from request() straight to a modal report.
 * Export and Email share runFiles, which checks the folder, then the dates, runs the step it was
 * given and shows the closing message. Nothing is produced when request() returns no value.
 */
#include "FrmSecurityReg.h"

#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/files/Files.h"
#include "platform/reports/Printing.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

// A caller may pass its own account source in place of the company account.
FrmSecurityReg::FrmSecurityReg(Session& session, QWidget* parent, AccountSource account)
    : QDialog(parent), session_(session), account_(std::move(account)) {
    // An empty std::function would throw when called, so it is replaced here. The lambda runs only
    // when mail is sent, so the account is read for each mailing and not when the window opens.
    if (!account_)
        account_ = [this] { return mail::companyMailAccount(session_.db(), session_.user); };
    setObjectName(QStringLiteral("FrmSecurityReg"));
    setWindowTitle(QStringLiteral("Security Register"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this);
    Text4->setReadOnly(true);
    Text5 = ui::textBox(this);
    Check1 = new QCheckBox(QStringLiteral("Make Client Folders"), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command5 = ui::button(QStringLiteral("F3"), this);
    Command6 = ui::button(QStringLiteral("Email"), this);
    // The range starts as the session's financial year. The text must stay in dd-MM-yyyy, because
    // request() reads it back in that form.
    Text1->setText(session_.vars.finYrFrom.toString(QStringLiteral("dd-MM-yyyy")));
    Text2->setText(session_.vars.finYrTo.toString(QStringLiteral("dd-MM-yyyy")));
    Text5->setText(parameterFolder(session_));

    for (QLineEdit* box : {Text1, Text2, Text3}) {
        onGotFocus(box, [box] { SelectAllText(box); });
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    // Leaving a date box checks it, but request() checks again: F11 or F7 can start a run while
    // the cursor is still in the box.
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    onLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &FrmSecurityReg::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmSecurityReg::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command5, &QPushButton::clicked, this, &FrmSecurityReg::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &FrmSecurityReg::Command6_Click);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Client Help"), this, &FrmSecurityReg::Command5_Click);
    options->addAction(QStringLiteral("View"), this, &FrmSecurityReg::Command1_Click)->setShortcut(Qt::Key_F11);
    options->addAction(QStringLiteral("Export"), this, &FrmSecurityReg::Command3_Click)->setShortcut(Qt::Key_F7);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date From"), Text1);
    fields->addRow(QStringLiteral("Date To"), Text2);
    fields->addRow(QStringLiteral("Client"), ui::inRow({Text3, Command5, Text4}));
    fields->addRow(QStringLiteral("Export Path"), Text5);
    fields->addRow(QString(), Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command3, Command6, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

// Works through the two date boxes in order and stops at the first bad one. With a good "Date
// From" and 31-02-2025 in "Date To", the message appears once, the cursor goes to Text2 and no
// request is returned.
std::optional<SecurityRegisterRequest> FrmSecurityReg::request() {
    SecurityRegisterRequest r;
    // Each box is paired with a pointer to the field it fills, so both dates pass through the same
    // check and land directly in r.
    for (auto [box, day] : {std::pair{Text1, &r.from}, std::pair{Text2, &r.to}}) {
        const files::Parsed<QDate> parsed = files::readDate(box->text(), files::DateForm::DdMmYyyy);
        if (!parsed) {
            ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), ui::Icon::Information,
                           ui::Buttons::Ok, this);
            box->setFocus();
            return std::nullopt;
        }
        *day = *parsed;
    }
    // A blank client is not refused; it goes on as an empty code.
    r.client = Text3->text().trimmed();
    return r;
}

// Looks up the name for a typed code. Text4 is read-only, so the name comes only from here or from
// the client lookup.
void FrmSecurityReg::Text3_LostFocus() {
    const QString code = Text3->text().trimmed();
    // An empty box is allowed, so the user can leave it without a message.
    if (code.isEmpty())
        return;
    if (PartyExists(session_, code)) {
        Text4->setText(GetPartyName(session_, code));
        return;
    }
    ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), ui::Icon::Information,
                   ui::Buttons::Ok, this);
    // The cursor goes back once the message has closed, so the wrong code can be corrected at
    // once.
    Text3->setFocus();
}

void FrmSecurityReg::Command5_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // If the lookup ends without a client, both boxes keep what they had. Otherwise the name comes
    // from the lookup too, with no second search.
    if (!help.v_client.isEmpty()) {
        Text3->setText(help.v_client);
        Text4->setText(help.v_clname);
    }
}

void FrmSecurityReg::Command1_Click() {
    ui::guard([&] {
        // request() has already shown its message when it returns nothing, so there is nothing to
        // add here.
        if (const auto r = request())
            viewReportModal(securityRegisterReport(session_, securityRegisterRows(session_, *r), report::printerList()),
                            QStringLiteral("Security Register Report"), this);
    });
}

// Export and Email differ only in the function passed as run. It is called before runFiles
// returns, so the callers' lambdas can capture by reference.
void FrmSecurityReg::runFiles(
    const std::function<DocumentRun(const SecurityRegisterRequest&, const RegisterFolders&)>& run) {
    ui::guard([&] {
        const RegisterFolders folders{Text5->text().trimmed(), Check1->isChecked()};
        // The folder is checked before the dates, so when both are wrong the folder's message is
        // the one shown, and the cursor goes to "Export Path".
        if (const auto refusal = refuseRegisterExportFolder(folders.exportFolder)) {
            ui::dialogs().message(*refusal, this);
            Text5->setFocus();
            return;
        }
        const auto r = request();
        if (!r)
            return;
        const DocumentRun done = run(*r, folders);
        // The last client reported by the run replaces the code on the screen, and the next
        // request() will read it from there; a run that reports none leaves the box alone.
        if (!done.lastClient.isEmpty())
            Text3->setText(done.lastClient);
        ui::dialogs().message(done.message, this);
    });
}

// View does not come through runFiles, so it needs no usable export folder, while this does.
void FrmSecurityReg::Command3_Click() {
    runFiles([&](const SecurityRegisterRequest& r, const RegisterFolders& f) {
        return exportSecurityRegisters(session_, r, f, report::printerList());
    });
}

void FrmSecurityReg::Command6_Click() {
    runFiles([&](const SecurityRegisterRequest& r, const RegisterFolders& f) {
        // account_() is called inside the lambda, after the folder and the dates have passed, so a
        // refused run never looks up the mail account.
        return mailSecurityRegisters(session_, r, f, account_(), report::printerList(), askedIn(this));
    });
}

}  // namespace velto::margin
