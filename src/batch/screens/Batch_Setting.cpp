/*
 * Shows and saves one exchange's batch settings. Choosing an exchange reads its row and show()
 * spreads it over the controls; row() gathers the controls back into a row, which Save/Update
 * tries against the FTP server and then hands to saveBatchSettings. The stored password never
 * reaches the screen: the box holds a mask, shown_ keeps the row as read, and passwordTyped_ tells
 * whether the box's text is a new password. Those two members are reset together in show(), so
 * every reading of a row has to go through it.
 */
#include "Batch_Setting.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/transfer/Transfer.h"
#include "schema/Step.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::batch {

namespace {

// What the password box shows for a stored password: never the password.
const QString kMask(8, QLatin1Char('*'));
constexpr std::chrono::seconds kCheckTime{10};

}  // namespace

Batch_Setting::Batch_Setting(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Batch_Setting"));
    setWindowTitle(QStringLiteral("Batch_Setting"));
    const auto check = [this](const char* caption) { return new QCheckBox(QString::fromLatin1(caption), this); };
    Check1 = check("Trade File Import");
    Check2 = check("Closing File Import");
    Check3 = check("Margin File Import");
    Check4 = check("Brokerage CalCulate");
    Check5 = check("Bill Posting");
    Check6 = check("Margin Posting");
    Check7 = check("Contract Note");
    Check8 = check("Position File Import");
    Check9 = check("Contract Note HTML");
    Check10 = check("Scheme Brokerage Calc");
    Check11 = check("New Bill System");
    Check12 = check("OPTMTM Posting");
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 6);
    Text2 = ui::textBox(this, schema::kPathWidth);
    Text3 = newPasswordBox(this);
    Text3->setMaxLength(8);
    Text4 = ui::textBox(this, 50);
    Text5 = ui::textBox(this, 6);
    Text6 = ui::textBox(this, 10);
    Text7 = ui::textBox(this, schema::kPathWidth);
    Text8 = ui::textBox(this, 10);
    // textEdited fires for the user's typing only, so the setText inside does not call this
    // handler again.
    connect(Text8, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            Text8->setText(text.toUpper());
    });
    Command2 = ui::button(QStringLiteral("Save/Update"), this);
    Command5 = ui::button(QStringLiteral("Exit"), this);

    // activated comes from a choice by the user, not from setCurrentText; that is why Form_Load
    // shows the first exchange's row itself.
    connect(Combo1, &QComboBox::activated, this, [this] { ui::guard([this] { Combo1_Click(); }); });
    // Only typing changes the password: the mask put in by code does not.
    connect(Text3, &QLineEdit::textEdited, this, [this] { passwordTyped_ = true; });
    onLostFocus(Text6, [this] { Text6_LostFocus(); });
    connect(Command2, &QPushButton::clicked, this, &Batch_Setting::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text6);
    fields->addRow(QStringLiteral("File Path Folder"), Text2);
    fields->addRow(QStringLiteral("Member Id"), Text5);
    fields->addRow(QStringLiteral("Ftp Host Name"), Text4);
    fields->addRow(QStringLiteral("Ftp FO User Id"), Text1);
    fields->addRow(QStringLiteral("Ftp Password"), Text3);
    fields->addRow(QStringLiteral("Contract Note(HTML) Path"), Text7);
    fields->addRow(QStringLiteral("Advance Brok Control Code"), Text8);
    auto* boxes = new QGridLayout;
    // Two boxes to a grid row: Check5, at index 4, lands in row 2, column 0, and Check6 beside it.
    const QList<QCheckBox*> all = checks();
    for (int i = 0; i < all.size(); ++i)
        boxes->addWidget(all[i], i / 2, i % 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    // Comes last because Form_Load writes into the controls created above.
    ui::guard([this] { Form_Load(); });
}

// The order is a contract with show(), which pairs these boxes with its ticks by index. A box
// added or moved here needs the same change there.
QList<QCheckBox*> Batch_Setting::checks() const {
    return {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9, Check10, Check11, Check12};
}

void Batch_Setting::Form_Load() {
    Text6->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    // Without a row for the current exchange the controls stay as they were built, and shown_
    // stays empty.
    if (auto row = readBatchSettings(session_, Combo1->currentText()))
        show(row);
}

void Batch_Setting::Combo1_Click() { show(readBatchSettings(session_, Combo1->currentText())); }

// An empty row clears every box and text through a default BatchSettingsRow, so nothing of the
// exchange shown before lingers. Resetting passwordTyped_ also drops a password typed for that
// exchange but not saved.
void Batch_Setting::show(const std::optional<BatchSettingsRow>& row) {
    shown_ = row;
    passwordTyped_ = false;
    const BatchSettingsRow r = row.value_or(BatchSettingsRow{});
    // In the order of checks(): importPositions is eighth because Check8 is, although it stands
    // apart from the other imports.
    const QList<bool> ticks{r.importTrades, r.importClosing,   r.importMargin,  r.brokerage,
                            r.billPosting,  r.marginPosting,   r.contractNotes, r.importPositions,
                            r.htmlNotes,    r.schemeBrokerage, r.newBillSystem, r.optionMtm};
    const QList<QCheckBox*> all = checks();
    for (int i = 0; i < all.size(); ++i)
        all[i]->setChecked(ticks[i]);
    Text1->setText(r.ftpUser);
    Text2->setText(r.path);
    // The mask is eight characters whatever the stored length, and an empty box means none is
    // stored. Being set by code it leaves passwordTyped_ false, so the asterisks are not taken for
    // a password on saving.
    Text3->setText(r.storedPassword.isEmpty() ? QString() : kMask);
    Text4->setText(r.ftpHost);
    Text5->setText(r.memberId);
    Text7->setText(r.htmlPath);
    Text8->setText(r.advanceControlCode);
}

// The typed password is not part of the row, since Command2_Click passes it separately.
// storedPassword is filled only when shown_ was read for the exchange now in Combo1; for another
// exchange, or one without a row, it stays at its default.
BatchSettingsRow Batch_Setting::row() const {
    BatchSettingsRow r;
    r.exchange = Combo1->currentText();
    r.importTrades = Check1->isChecked();
    r.importClosing = Check2->isChecked();
    r.importMargin = Check3->isChecked();
    r.brokerage = Check4->isChecked();
    r.billPosting = Check5->isChecked();
    r.marginPosting = Check6->isChecked();
    r.contractNotes = Check7->isChecked();
    r.importPositions = Check8->isChecked();
    r.htmlNotes = Check9->isChecked();
    r.schemeBrokerage = Check10->isChecked();
    r.newBillSystem = Check11->isChecked();
    r.optionMtm = Check12->isChecked();
    r.path = Text2->text();
    r.memberId = Text5->text();
    r.ftpHost = Text4->text().trimmed();
    r.ftpUser = Text1->text();
    r.htmlPath = Text7->text();
    r.advanceControlCode = Text8->text().trimmed();
    // The stored password goes with the exchange it was read for.
    if (shown_ && shown_->exchange == r.exchange)
        r.storedPassword = shown_->storedPassword;
    return r;
}

// An empty date is let through. A good one is written back as CheckDateText leaves it; a bad one
// brings the focus back here. The date is not read by row(), so it is not saved with the settings.
void Batch_Setting::Text6_LostFocus() {
    if (Text6->text().isEmpty())
        return;
    QString text = Text6->text();
    if (CheckDateText(session_, text)) {
        Text6->setText(text);
        return;
    }
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Trade Date"), this);
    Text6->setFocus();
}

bool Batch_Setting::GetFTPConnectionCheck(const QString& host, const QString& user, const QString& password) {
    // Port 21 is FTP's standard control port. The lambda below copies the account, so the check
    // off the window thread shares no data with the controls.
    const transfer::FtpAccount account{host, 21, user, password};
    // The window keeps painting; the buttons wait for the answer.
    setEnabled(false);
    const bool accepted = ui::whileResponsive([account] { return bool(transfer::checkLogin(account, kCheckTime)); });
    // Has to follow the wait on the way out, or the whole dialog would stay disabled.
    setEnabled(true);
    return accepted;
}

void Batch_Setting::Command2_Click() {
    ui::guard([this] {
        const BatchSettingsRow r = row();
        // No value means the password was left alone; an empty string means the user emptied the
        // box. The two must stay distinct up to saveBatchSettings.
        const std::optional<QString> typed = passwordTyped_ ? std::optional<QString>(Text3->text()) : std::nullopt;
        // An untouched box holds the mask, so the log-in is tried with the password taken from the
        // row instead of the box's text.
        const QString password = typed ? *typed : ftpPassword(r);
        // The answer is only shown. The save goes on after either message, so settings can be
        // stored while the server is out of reach.
        const bool connected = GetFTPConnectionCheck(r.ftpHost, r.ftpUser, password);
        ui::messageBox(ui::applicationTitle(),
                       connected ? QStringLiteral("FTP Connected") : QStringLiteral("Invalid FTP Connection Detail"),
                       ui::Icon::None, ui::Buttons::Ok, this);
        // An empty refusal means the row was saved. Otherwise the dialog keeps what was typed, for
        // correcting and saving again.
        if (const QString refusal = saveBatchSettings(session_, r, typed); !refusal.isEmpty())
            return ui::inform(QStringLiteral("Validate"), refusal, this);
        ui::inform(QStringLiteral("Message"), QStringLiteral("Successfully Saved"), this);
        // Reading the row again renews shown_ and puts the mask back, so a second save without
        // typing works from the password now stored.
        show(readBatchSettings(session_, r.exchange));
    });
}

}  // namespace velto::batch
