/*
 * Edits the advance brokerage settings as one record: the constructor builds the boxes and fills
 * them through getdata(), settings() reads them back, and Command1_Click() saves what it returns.
 * getdata() and settings() mirror each other field by field, so a setting added to one needs its
 * line in the other and a starting value in ref(). The group look-up and ref() change only the
 * boxes; the stored record stays as it was until a save.
 */
#include "Advbrokmst_fixes.h"

#include "common/screens/ScreenKit.h"
#include "common/screens/grouphelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// The character before the hyphen is the value that gets stored: settings() cuts it off with
// left(1) and getdata() finds the entry again by it. Each entry therefore needs its own
// one-character code followed by a hyphen. ref() picks by position instead, so reordering the list
// changes the default.
const QStringList kVoucherTypes = {QStringLiteral("1-Main Account [BRV-JV]"),
                                   QStringLiteral("2-Advance Brokerage Link A/c[BRV]"),
                                   QStringLiteral("3-JV Only-Main Vs Link A/c[JV]")};

// The parent owns the box. Qt makes the first item current when items go into an empty box, so the
// order of `items` also sets the choice shown before any value is loaded.
QComboBox* list(QWidget* parent, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

}  // namespace

Advbrokmst_fixes::Advbrokmst_fixes(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Advbrokmst_fixes"));
    setWindowTitle(QStringLiteral("Advance Brok Master Fixes"));
    Text1 = ui::textBox(this, 25);
    Text5 = ui::textBox(this, 35);
    // Read-only, since the sub-group comes from the look-up or the stored record and is not typed.
    Text5->setReadOnly(true);
    Text2 = ui::textBox(this, 100);
    Text3 = ui::textBox(this, 100);
    Text4 = ui::textBox(this, 100);
    Text6 = ui::textBox(this, 50);
    Text7 = ui::textBox(this, 50);
    Combo1 = list(this, {QStringLiteral("DAILY"), QStringLiteral("MONTHLY")});
    Combo2 = list(this, kVoucherTypes);
    Combo3 = list(this, {QStringLiteral("Y"), QStringLiteral("N")});
    Combo4 = list(this, {QStringLiteral("Y"), QStringLiteral("N")});
    Command1 = ui::button(QStringLiteral("Save (F9)"), this);
    Command3 = ui::button(QStringLiteral("Refresh (F2)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command4 = ui::button(QStringLiteral("F3"), this);
    // textEdited fires for the user's typing but not for setText(), so the handler does not call
    // itself and the stored texts that getdata() puts in keep their case.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text6, Text7})
        connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
            if (text != text.toUpper())
                box->setText(text.toUpper());
        });
    connect(Command1, &QPushButton::clicked, this, &Advbrokmst_fixes::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { ref(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command4, &QPushButton::clicked, this, &Advbrokmst_fixes::Command4_Click);
    // Escape needs no shortcut of its own, because QDialog already rejects on that key.
    new QShortcut(Qt::Key_F9, this, [this] { Command1_Click(); });
    new QShortcut(Qt::Key_F2, this, [this] { ref(); });

    auto* group = new QHBoxLayout;
    group->addWidget(Text1);
    group->addWidget(Command4);
    group->addWidget(Text5);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Group Code"), group);
    fields->addRow(QStringLiteral("Brok Transfer Credit Naration"), Text2);
    fields->addRow(QStringLiteral("Brok Transfer Debit Naration"), Text3);
    fields->addRow(QStringLiteral("Foerfeted Posting Naration"), Text4);
    fields->addRow(QStringLiteral("JV Credit Narration"), Text6);
    fields->addRow(QStringLiteral("JV Debit Narration"), Text7);
    fields->addRow(QStringLiteral("Posting Type"), Combo1);
    fields->addRow(QStringLiteral("Voucher Type"), Combo2);
    fields->addRow(QStringLiteral("S. Tax Applied On Brok"), Combo3);
    fields->addRow(QStringLiteral("Auto Renew"), Combo4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command3, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The load comes last because it writes to the boxes, and the combos can only select a stored
    // value once their items are in.
    ui::guard([this] { getdata(); });
}

// Index 2 is the third entry, "3-JV Only-Main Vs Link A/c[JV]", so a save straight after a refresh
// stores voucher type "3", posting type "DAILY" and empty narrations.
void Advbrokmst_fixes::ref() {
    for (QLineEdit* box : {Text1, Text5, Text2, Text3, Text4, Text6, Text7})
        box->clear();
    Combo1->setCurrentText(QStringLiteral("DAILY"));
    Combo2->setCurrentIndex(2);
    Combo3->setCurrentText(QStringLiteral("Y"));
    Combo4->setCurrentText(QStringLiteral("Y"));
}

void Advbrokmst_fixes::getdata() {
    const auto stored = AdvanceSettings::read(session_);
    if (!stored) {
        ref();
        return;
    }
    Text1->setText(stored->groupCode);
    // The sub-group picked is kept and shown again.
    Text5->setText(stored->subGroup);
    Text2->setText(stored->transferCredit);
    Text3->setText(stored->transferDebit);
    Text4->setText(stored->forfeited);
    Text6->setText(stored->renewalCredit);
    Text7->setText(stored->renewalDebit);
    // These combos are not editable, so setCurrentText() selects a matching item and leaves the
    // current choice alone when the stored text is not in the list.
    Combo1->setCurrentText(stored->postingType);
    // The hyphen is part of the match: a stored "2" looks for "2-" and selects the second entry.
    // An empty stored type looks for "-", matches nothing and leaves the choice unchanged.
    for (int i = 0; i < kVoucherTypes.size(); ++i)
        if (kVoucherTypes[i].startsWith(stored->voucherType + QLatin1Char('-')))
            Combo2->setCurrentIndex(i);
    Combo3->setCurrentText(stored->serviceTaxOnBrokerage);
    Combo4->setCurrentText(stored->autoRenew);
}

AdvanceSettings Advbrokmst_fixes::settings() const {
    AdvanceSettings a;
    // Only the two group codes are trimmed; the narrations keep their leading and trailing spaces
    // as typed.
    a.groupCode = Text1->text().trimmed();
    a.subGroup = Text5->text().trimmed();
    a.transferCredit = Text2->text();
    a.transferDebit = Text3->text();
    a.forfeited = Text4->text();
    a.renewalCredit = Text6->text();
    a.renewalDebit = Text7->text();
    a.postingType = Combo1->currentText();
    a.voucherType = Combo2->currentText().left(1);
    a.serviceTaxOnBrokerage = Combo3->currentText();
    a.autoRenew = Combo4->currentText();
    return a;
}

void Advbrokmst_fixes::Command1_Click() {
    ui::guard([this] {
        // The message follows the save inside the same guarded block, so a save that throws never
        // reports success.
        settings().save(session_);
        ui::dialogs().message(
            {QStringLiteral("Message"), QStringLiteral("Advance Master Saved Successfully"), ui::Icon::Information},
            this);
    });
}

void Advbrokmst_fixes::Command4_Click() {
    ui::guard([this] {
        // exec() blocks until the look-up closes, and its fields are read afterwards while the
        // object still lives on the stack. An empty Groupcd leaves both boxes alone; otherwise
        // they are set together, so the main group and sub-group come from the same pick.
        grouphelp help(session_, this);
        help.exec();
        if (help.Groupcd.isEmpty())
            return;
        Text1->setText(help.mainGroup);
        Text5->setText(help.Groupcd);
    });
}

}  // namespace velto::billing
