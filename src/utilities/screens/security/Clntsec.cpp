/*
 * Shows one user's client-field rights as ticks in a grid, saves them, and copies them between
 * users. The grid and ClientFieldFlags run in step: flag n belongs to grid row n + 1, and both
 * loading and saving rely on that. Choosing a user reloads the ticks, and Save writes the ticks as
 * they stand for the user then chosen. Copying works on stored rights through its own two user
 * boxes and leaves the grid alone.
 */
#include "Clntsec.h"

#include "SecurityWidgets.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "utilities/security/SecurityRepairs.h"
#include "utilities/security/UserAccounts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::utilities {

Clntsec::Clntsec(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Clntsec"));
    setWindowTitle(QStringLiteral("Client Master Sec"));
    setModal(true);

    cboUserId = new QComboBox(this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(ColumnCount);
    // One row more than there are fields, for the headings: 10 fields give 11 rows, and field 0
    // sits in row 1.
    Grid1->setRows(static_cast<int>(kClientFields.size()) + 1);
    Grid1->setColKind(TickColumn, grid::CellKind::CheckBox);
    Grid1->setText(0, CodeColumn, QStringLiteral("Code"));
    Grid1->setReadOnly(grid::Range::column(CodeColumn), true);
    Grid1->setColWidth(TickColumn, 30);
    Grid1->setColWidth(CodeColumn, 160);
    for (int row = 1; row < Grid1->rows(); ++row)
        Grid1->setText(row, CodeColumn, QString::fromLatin1(kClientFields[row - 1].code));
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    cmdSave = ui::button(QStringLiteral("Save"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    cboFromUser = new QComboBox(this);
    cboToUser = new QComboBox(this);
    cmdProceed = ui::button(QStringLiteral("Proceed"), this);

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

    ui::guard([&] {
        repairForClientFieldRights(session_);
        const QStringList ids = userIds(session_);
        cboUserId->addItems(ids);
        cboFromUser->addItems(ids);
        cboToUser->addItems(ids);
        // Only the target box offers this entry, so rights can be copied to all users but never
        // from them.
        cboToUser->addItem(QString::fromLatin1(kAllUsers));
    });
    // findText compares case-sensitively, hence the upper-casing. When the id is not in the list
    // it returns -1, which leaves no user chosen, and cmdSave_Click then refuses to save.
    cboUserId->setCurrentIndex(cboUserId->findText(session_.vars.loginUserId.toUpper()));
    cboFromUser->setCurrentIndex(-1);
    cboToUser->setCurrentIndex(-1);
    // Connected only after the list is filled and the user chosen, because adding the first item
    // already changes the current index and would trigger a read. The first load is therefore
    // called by hand below.
    connect(cboUserId, &QComboBox::currentIndexChanged, this, &Clntsec::CLNTSEC_DETAIL);
    CLNTSEC_DETAIL();
}

void Clntsec::CLNTSEC_DETAIL() {
    ui::guard([&] {
        const ClientFieldFlags flags = clientFieldFlags(session_, cboUserId->currentText());
        for (int field = 0; field < static_cast<int>(flags.size()); ++field)
            setTicked(*Grid1, field + 1, TickColumn, flags[field]);
    });
}

void Clntsec::chkSelectAll_Click() { tickRowsWithCode(*Grid1, TickColumn, CodeColumn, chkSelectAll->isChecked()); }

void Clntsec::cmdSave_Click() {
    if (cboUserId->currentText().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("User ID is Mandatory !"), this);
        return;
    }
    // The whole set is collected, unticked fields included, so a right taken away reaches the save
    // as well as one granted.
    ClientFieldFlags flags;
    for (int field = 0; field < static_cast<int>(flags.size()); ++field)
        flags[field] = isTicked(*Grid1, field + 1, TickColumn);
    ui::guard([&] {
        saveClientFieldFlags(session_, cboUserId->currentText(), flags);
        reportSecuritySaved(this);
    });
}

void Clntsec::cmdProceed_Click() {
    const QString from = cboFromUser->currentText();
    const QString to = cboToUser->currentText();
    if (!confirmSecurityCopy(QStringLiteral("Are you sure to copy security?"), from, to, this))
        return;
    // Ids are compared in their normalised form, so two spellings of one user count as the same
    // and no user is copied onto himself.
    if (normalisedUserId(from) == normalisedUserId(to)) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("From User and To User must differ!"), this);
        return;
    }
    ui::guard([&] {
        // A count of 0 is reported on its own and returns early, so that the success message is
        // not shown for it.
        if (copyClientFieldSecurity(session_, from, to) == 0) {
            reportNothingCopied(from, this);
            return;
        }
        reportSecurityCopied(this);
    });
}

// Esc ends here too, since QDialog rejects on that key and this class leaves its key handling as
// it is.
void Clntsec::cmdExit_Click() { reject(); }

}  // namespace velto::utilities
