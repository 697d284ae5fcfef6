/*
 * Lets an administrator tick which client fields a user may change, and copy those settings
 * between users. The grid is the only holder of unsaved ticks: choosing a user fills it from the
 * database, and saving reads it back row by row. Row numbers double as indexes into the flags, so
 * the grid must keep the order of the field table. Database errors are caught in each handler and
 * shown, which leaves the dialog open.
 */
#include "Clntsec.h"

#include "SecurityWidgets.h"
#include "UserAccounts.h"
#include "common/ErrorReporter.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::shell {

// The session is kept by reference and must outlive the dialog. Widgets are built first and filled
// afterwards, so a database failure still leaves a complete window.
Clntsec::Clntsec(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Clntsec"));
    setWindowTitle(QStringLiteral("Client Master Sec"));
    setModal(true);

    cboUserId = new QComboBox(this);
    Grid1 = new QTableWidget(static_cast<int>(kClientFields.size()), 2, this);
    Grid1->setHorizontalHeaderLabels({QString(), QStringLiteral("Code")});
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setColumnWidth(TickColumn, 30);
    for (int row = 0; row < static_cast<int>(kClientFields.size()); ++row) {
        Grid1->setItem(row, TickColumn, newCheckCell(false));
        Grid1->setItem(row, CodeColumn, newReadOnlyCell(QString::fromLatin1(kClientFields[row].code)));
    }
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdExit = new QPushButton(QStringLiteral("Exit(Esc)"), this);
    cboFromUser = new QComboBox(this);
    cboToUser = new QComboBox(this);
    cmdProceed = new QPushButton(QStringLiteral("Proceed"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in another
    // control could then press Save or Proceed.
    for (QPushButton* button : {cmdSave, cmdExit, cmdProceed})
        button->setAutoDefault(false);

    connect(chkSelectAll, &QCheckBox::toggled, this, &Clntsec::chkSelectAll_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Clntsec::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Clntsec::cmdExit_Click);
    connect(cmdProceed, &QPushButton::clicked, this, &Clntsec::cmdProceed_Click);

    auto* user = new QFormLayout;
    user->addRow(QStringLiteral("User ID"), cboUserId);
    auto* copyFrame = new QGroupBox(QStringLiteral("Copy Security"), this);
    auto* copy = new QFormLayout(copyFrame);
    copy->addRow(QStringLiteral("From User"), cboFromUser);
    copy->addRow(QStringLiteral("To User"), cboToUser);
    copy->addRow(cmdProceed);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSelectAll);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(user);
    layout->addWidget(Grid1);
    layout->addWidget(new QLabel(QStringLiteral("Tick for Enabled(Option) , UnTick for Disabled(Option)"), this));
    layout->addLayout(buttons);
    layout->addWidget(copyFrame);
    resize(420, 560);

    try {
        addClientFieldTable(session_);
        const QStringList ids = userIds(session_);
        cboUserId->addItems(ids);
        cboFromUser->addItems(ids);
        cboToUser->addItems(ids);
        // "ALL" is offered only as a target; a copy needs one particular user as its source.
        cboToUser->addItem(QString::fromLatin1(kAllUsers));
    } catch (const std::exception& e) {
        ShowError(e);
    }
    // findText matches case by default, hence the upper-casing. An id that is not listed gives -1,
    // which leaves no user selected.
    cboUserId->setCurrentIndex(cboUserId->findText(session_.vars.loginUserId.toUpper()));
    cboFromUser->setCurrentIndex(-1);
    cboToUser->setCurrentIndex(-1);
    // Connected only after the lists are filled and the index is set, since both change the index
    // and would load flags each time. The direct call below then loads once, even when no user is
    // selected.
    connect(cboUserId, &QComboBox::currentIndexChanged, this, &Clntsec::CLNTSEC_DETAIL);
    CLNTSEC_DETAIL();
}

// Overwrites whatever is ticked, so changes not saved for the previous user are lost on switching.
// If the read fails, the ticks on screen stay as they were.
void Clntsec::CLNTSEC_DETAIL() {
    try {
        const ClientFieldFlags flags = clientFieldFlags(session_, cboUserId->currentText());
        for (int row = 0; row < static_cast<int>(flags.size()); ++row)
            setTicked(Grid1, row, TickColumn, flags[row]);
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void Clntsec::chkSelectAll_Click() { tickRowsWithCode(Grid1, TickColumn, CodeColumn, chkSelectAll->isChecked()); }

void Clntsec::cmdSave_Click() {
    if (cboUserId->currentText().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("User ID is Mandatory !"), this);
        return;
    }
    // Starts uninitialised; the loop sets every element, because its bound is the array's own
    // size.
    ClientFieldFlags flags;
    for (int row = 0; row < static_cast<int>(flags.size()); ++row)
        flags[row] = isTicked(Grid1, row, TickColumn);
    try {
        saveClientFieldFlags(session_, cboUserId->currentText(), flags);
        reportSecuritySaved(this);
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void Clntsec::cmdProceed_Click() {
    const QString from = cboFromUser->currentText();
    const QString to = cboToUser->currentText();
    if (!confirmSecurityCopy(QStringLiteral("Are you sure to copy security?"), from, to, this))
        return;
    // Compared in normalised form, so two spellings of one id count as the same user. This stops
    // the copy before any row is touched.
    if (normalisedUserId(from) == normalisedUserId(to)) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("From User and To User must differ!"), this);
        return;
    }
    try {
        // Zero means the source user has no stored row, so the target keeps its settings and the
        // success message must not appear.
        if (copyClientFieldSecurity(session_, from, to) == 0) {
            ui::inform(QStringLiteral("Validate"),
                       QStringLiteral("Nothing copied: %1 has no security settings.").arg(from), this);
            return;
        }
        reportSecurityCopied(this);
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

// Closes without asking; ticks not yet saved are dropped.
void Clntsec::cmdExit_Click() { reject(); }

}  // namespace velto::shell
