/*
 * Maintains user accounts from one screen, with UserDetails as the carrier between the boxes and
 * the account functions. Leaving the login name reads that user into the screen through showUser;
 * Save gathers the boxes again through shownUser, checks them and writes them. The exchange's
 * data-lock date travels separately: choosing an exchange loads it, and only Change writes it. The
 * user's own lock date is never stored from here but worked out from that date and the unlock
 * days, so each step that changes either one must call showUserLockDate afterwards.
 */
#include "FrmCreateUser.h"

#include "GroupRightsWindow.h"
#include "SecurityWidgets.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "utilities/security/PasswordPolicy.h"
#include "utilities/security/SecurityRepairs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {

// Form of both lock dates on the screen, so 31 March 2024 shows as 31-03-2024. The text is parsed
// back by readDateText and normaliseDateText, so a new form must suit them too. A null QDate gives
// empty text.
const QString kDateFormat = QStringLiteral("dd-MM-yyyy");

}  // namespace

FrmCreateUser::FrmCreateUser(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmCreateUser"));
    setWindowTitle(QStringLiteral("Create New User"));
    setModal(true);

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuSave = options->addAction(QStringLiteral("Save"), this, &FrmCreateUser::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuDelete = options->addAction(QStringLiteral("Delete"), this, &FrmCreateUser::cmdDelete_Click);
    mnuDelete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &FrmCreateUser::cmdExit_Click);

    TxtLogonName = ui::textBox(this, kUserIdWidth);
    txtUserName = ui::textBox(this);
    txtPassword = newPasswordBox(this);
    cboMultiLogin = new QComboBox(this);
    cboMultiLogin->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    txtMachineIp = ui::textBox(this, kMachineMarkWidth);
    txtDefaultIp = ui::textBox(this, 15);
    cboExchange = new QComboBox(this);
    txtDataLockDate = ui::textBox(this, 10);
    cmdChange = ui::button(QStringLiteral("Change"), this);
    txtUnlockDays = ui::textBox(this, 20);
    txtUserLockDate = ui::textBox(this);
    txtUserLockDate->setReadOnly(true);
    txtVoucherUnlockDays = ui::textBox(this, 20);
    txtGroup = ui::textBox(this);
    // Hidden but still in use: showUser fills this box and the check box below, and shownUser
    // reads them back, so a save passes on the values that were loaded.
    txtGroup->hide();
    chkAllGroups = new QCheckBox(QStringLiteral("Unlock For All Groups"), this);
    chkAllGroups->hide();
    cmdVoucherGroups = ui::button(QStringLiteral("Active Balance Sheet Head For Voucher Entry/Edit"), this);
    cmdOpBalGroups = ui::button(QStringLiteral("Active Balance Sheet Head For Opening Balance Change"), this);
    cmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    cmdDelete = ui::button(QStringLiteral("Delete(Ctr+D)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);

    connect(cmdSave, &QPushButton::clicked, this, &FrmCreateUser::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmCreateUser::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FrmCreateUser::cmdExit_Click);
    connect(cmdChange, &QPushButton::clicked, this, &FrmCreateUser::cmdChange_Click);
    connect(cmdVoucherGroups, &QPushButton::clicked, this, &FrmCreateUser::cmdVoucherGroups_Click);
    connect(cmdOpBalGroups, &QPushButton::clicked, this, &FrmCreateUser::cmdOpBalGroups_Click);
    onLostFocus(TxtLogonName, [this] { TxtLogonName_LostFocus(); });
    onLostFocus(txtUnlockDays, [this] { txtUnlockDays_LostFocus(); });
    // The box is checked before the user's lock date is worked out from its text, so this order
    // matters.
    onLostFocus(txtDataLockDate, [this] {
        CheckDateBox(txtDataLockDate);
        showUserLockDate();
    });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Login Name"), TxtLogonName);
    fields->addRow(QStringLiteral("User Name"), txtUserName);
    fields->addRow(QStringLiteral("Password"), txtPassword);
    fields->addRow(QStringLiteral("Multi Login"), cboMultiLogin);
    fields->addRow(QStringLiteral("IP Address"), txtMachineIp);
    fields->addRow(QStringLiteral("Default Login IP Address"), txtDefaultIp);
    fields->addRow(QStringLiteral("Exchange"), cboExchange);
    auto* lockDate = new QHBoxLayout;
    lockDate->addWidget(txtDataLockDate);
    lockDate->addWidget(cmdChange);
    fields->addRow(QStringLiteral("Data Lock Date"), lockDate);
    fields->addRow(QStringLiteral("Unlock Days (For Data Lock)"), txtUnlockDays);
    fields->addRow(QStringLiteral("Data Lock Date for the User"), txtUserLockDate);
    auto* voucherFrame = new QGroupBox(QStringLiteral("Security for Voucher Entry/Edit"), this);
    auto* voucher = new QVBoxLayout(voucherFrame);
    auto* voucherDays = new QFormLayout;
    voucherDays->addRow(QStringLiteral("Unlock Days"), txtVoucherUnlockDays);
    voucher->addLayout(voucherDays);
    voucher->addWidget(cmdVoucherGroups);
    voucher->addWidget(cmdOpBalGroups);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addWidget(voucherFrame);
    layout->addLayout(buttons);

    // Filling the box selected its first entry, "Y", so a new user would otherwise start with
    // multi login allowed.
    cboMultiLogin->setCurrentText(QStringLiteral("N"));
    FillExchangeCombo(session_, cboExchange);
    cboExchange->setCurrentText(session_.currentExchange);
    // Connected after the fill and the preselection, so that these do not each trigger a read; the
    // single call below loads the date for the exchange finally shown.
    connect(cboExchange, &QComboBox::currentIndexChanged, this, &FrmCreateUser::cboExchange_Click);
    cboExchange_Click();
    ui::guard([&] { repairForUserMaintenance(session_); });
}

// Takes the texts as typed, without trimming or checking. It serves both as the data to save and
// as the starting values handed to readUser.
UserDetails FrmCreateUser::shownUser() const {
    UserDetails user;
    user.userId = TxtLogonName->text();
    user.userName = txtUserName->text();
    user.password = txtPassword->text();
    user.multiLogin = cboMultiLogin->currentText();
    user.machineIp = txtMachineIp->text();
    user.defaultIp = txtDefaultIp->text();
    user.exchangeUnlockDays = txtUnlockDays->text();
    user.voucherUnlockDays = txtVoucherUnlockDays->text();
    user.groupText = txtGroup->text();
    user.allGroups = chkAllGroups->isChecked();
    return user;
}

// Leaves the login name and the user's lock date alone. Setting text from code moves no focus, so
// the lost-focus handlers do not run and the caller has to refresh the lock date itself.
void FrmCreateUser::showUser(const UserDetails& user) {
    txtUserName->setText(user.userName);
    txtPassword->setText(user.password);
    cboMultiLogin->setCurrentText(user.multiLogin);
    txtMachineIp->setText(user.machineIp);
    txtDefaultIp->setText(user.defaultIp);
    txtUnlockDays->setText(user.exchangeUnlockDays);
    txtVoucherUnlockDays->setText(user.voucherUnlockDays);
    txtGroup->setText(user.groupText);
    chkAllGroups->setChecked(user.allGroups);
}

// Works from the texts on the screen, not from stored values, so it also previews a lock date or
// unlock days not saved yet. The result is for display: shownUser does not pick it up.
void FrmCreateUser::showUserLockDate() {
    ui::guard([&] {
        const QDate lockDate = readDateText(txtDataLockDate->text());
        txtUserLockDate->setText(userLockDate(lockDate, txtUnlockDays->text()).toString(kDateFormat));
    });
}

void FrmCreateUser::clearUser() {
    // Default details empty the boxes, but showUser does not cover the login name and the lock
    // date, which are cleared separately.
    showUser(UserDetails{});
    TxtLogonName->clear();
    txtUserLockDate->clear();
}

void FrmCreateUser::cboExchange_Click() {
    ui::guard([&] {
        // Replaces whatever stands in the date box, including a date typed but not yet applied
        // with Change.
        txtDataLockDate->setText(dataLockDate(session_, cboExchange->currentText()).toString(kDateFormat));
        showUserLockDate();
    });
}

void FrmCreateUser::TxtLogonName_LostFocus() {
    ui::guard([&] {
        // An id that yields no user leaves the screen untouched, so details typed for a new user
        // are not lost when the focus leaves this box.
        if (const auto user = readUser(session_, TxtLogonName->text(), cboExchange->currentText(), shownUser()))
            showUser(*user);
    });
    // Has to follow showUser, which may just have brought in other unlock days.
    showUserLockDate();
}

void FrmCreateUser::txtUnlockDays_LostFocus() { showUserLockDate(); }

void FrmCreateUser::cmdSave_Click() {
    ui::guard([&] {
        const UserDetails user = shownUser();
        // Decides two things below: whether an empty password is acceptable, and whether saveUser
        // is asked to create or to update.
        const bool exists = userExists(session_, user.userId);
        // An existing user with the password box empty skips the policy, so his other details can
        // be changed alone. A new user's password is checked even when empty, and any typed
        // password is checked for both.
        if (!user.password.isEmpty() || !exists) {
            const QString refusal = passwordPolicyRefusal(user.password);
            if (!refusal.isEmpty()) {
                ui::inform(QStringLiteral("Validate"), refusal, this);
                txtPassword->setFocus();
                return;
            }
        }
        // An id of blanks alone counts as missing. Unlike the other refusals here, this one
        // empties the screen.
        if (user.userId.trimmed().isEmpty() || user.userName.isEmpty()) {
            ui::messageBox(ui::applicationTitle(), QStringLiteral("Incomplete Detail."), ui::Icon::None,
                           ui::Buttons::Ok, this);
            clearUser();
            return;
        }
        if (const QString refusal = userIdRefusal(user.userId); !refusal.isEmpty()) {
            ui::inform(QStringLiteral("Validate"), refusal, this);
            TxtLogonName->setFocus();
            return;
        }
        // The earlier existence check can be out of date by now, so the outcome of the save itself
        // decides which message appears.
        switch (saveUser(session_, user, cboExchange->currentText(), !exists)) {
        case SaveOutcome::Created:
            ui::messageBox(ui::applicationTitle(), QStringLiteral("User Created Successfully."), ui::Icon::None,
                           ui::Buttons::Ok, this);
            break;
        case SaveOutcome::Updated:
            ui::inform(QStringLiteral("Message"), QStringLiteral("User Detail Updated Successfully"), this);
            break;
        case SaveOutcome::AlreadyExists:
            // Somebody created the id meanwhile: the screen keeps what was typed.
            ui::inform(QStringLiteral("Validate"), QStringLiteral("User already exists"), this);
            return;
        // Returns like the case above, skipping clearUser, so the typed details stay for another
        // try.
        case SaveOutcome::NoSuchUser:
            ui::inform(QStringLiteral("Validate"), QStringLiteral("User does not exist."), this);
            return;
        }
        // Reached only after a user was created or updated, which leaves the screen ready for the
        // next one.
        clearUser();
    });
}

void FrmCreateUser::cmdDelete_Click() {
    if (!ui::askYesNo(ui::applicationTitle(), QStringLiteral("Are you sure to delete this user?"), this))
        return;
    ui::guard([&] {
        switch (deleteUser(session_, TxtLogonName->text())) {
        case DeleteOutcome::NoSuchUser:
            ui::inform(QStringLiteral("Validate"), QStringLiteral("User does not exist."), this);
            return;
        // The refusal names the id still in the box and leaves the screen filled, because only a
        // completed deletion gets past this switch.
        case DeleteOutcome::LastAdministrator:
            ui::inform(QStringLiteral("Validate"), lastAdministratorMessage(TxtLogonName->text()), this);
            return;
        case DeleteOutcome::Deleted:
            break;
        }
        ClearTextBoxes(this);
        ui::messageBox(ui::applicationTitle(), QStringLiteral("User deleted."), ui::Icon::None, ui::Buttons::Ok, this);
    });
}

void FrmCreateUser::cmdExit_Click() { reject(); }

void FrmCreateUser::keyPressEvent(QKeyEvent* event) {
    // QDialog would close on Esc, so that key is dropped here and every other key goes on to the
    // base class.
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

// Acts at once and on the exchange alone: the lock date is not part of UserDetails, so Save
// neither writes nor needs it.
void FrmCreateUser::cmdChange_Click() {
    ui::guard([&] {
        const QString text = normaliseDateText(txtDataLockDate->text());
        // An empty box means removing the lock, which is confirmed first because it lifts the date
        // for the whole exchange. Setting a date asks nothing.
        if (text.isEmpty()) {
            if (!ui::askYesNo(QStringLiteral("Confirm"),
                              QStringLiteral("Are You Sure to remove Data Lock Date for this Exchange"), this))
                return;
            // The null date stands for no lock.
            setDataLockDate(session_, cboExchange->currentText(), QDate());
        } else {
            setDataLockDate(session_, cboExchange->currentText(), ToDbDate(text));
        }
        ui::inform(QStringLiteral("Message"), QStringLiteral("Data Lock Date Changed Successfully"), this);
    });
}

void FrmCreateUser::cmdVoucherGroups_Click() {
    // The window gets a function instead of a copy of the name, so it reads the login box whenever
    // it asks. Capturing this is sound because the window is a local that ends before the dialog
    // does.
    GroupHelpNew window(
        session_, [this] { return TxtLogonName->text(); }, this);
    ui::runModal(window);
}

void FrmCreateUser::cmdOpBalGroups_Click() {
    GroupHelp_Opbal window(
        session_, [this] { return TxtLogonName->text(); }, this);
    ui::runModal(window);
}

}  // namespace velto::utilities
