/*
 * Edits one account head at a time, together with its opening balance for the exchange in Combo1.
 * A code typed in Text1 or picked in the lookup leads to showdata, which fills the boxes and
 * enables or disables the group lookup and the balance by rights. Saving collects the boxes
 * through head() and passes the signed balance separately; saving and deleting both end in ref()
 * when they succeed. On screen a balance is an amount plus a side, while the stored value is
 * negative for debit and positive for credit, and showOpening and Command3_Click convert between
 * the two.
 */
#include "acheadmst.h"

#include "Otherachelp.h"
#include "common/AccountChart.h"
#include "common/AmountText.h"
#include "common/Ledger.h"
#include "common/LedgerAmounts.h"
#include "common/screens/BRHELP.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/grouphelp.h"
#include "common/screens/subbranchhelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

// Puts the widgets side by side in the order given. The returned layout has no parent yet; the
// form or box layout it is added to takes it over.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* line = new QHBoxLayout;
    for (QWidget* w : widgets)
        line->addWidget(w);
    return line;
}

// Fills a box with the different values found in one column of the party table. The column name
// becomes part of the SQL text, since a name cannot be bound as a parameter, so pass only fixed
// column names. Nulls are left out, and the index of -1 at the end keeps the first value from
// looking like a choice.
void fillDistinct(const Session& s, QComboBox* box, const char* column) {
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY %1")
                              .arg(QLatin1String(column), s.table(tables::CUPARTYMST)));
    while (q.next())
        box->addItem(q.text(0));
    box->setCurrentIndex(-1);
}

}  // namespace

acheadmst::acheadmst(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("acheadmst"));
    setWindowTitle(QStringLiteral("Account Head Detail"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 100);
    for (QLineEdit* box : {Text1, Text2})
        UpperCaseBox(box);
    Command2 = ui::button(QStringLiteral("F3"), this);
    Text3 = new QLineEdit(this);
    Text4 = new QLineEdit(this);
    Command1 = ui::button(QStringLiteral("F8"), this);
    text5 = ui::textBox(this, 17);
    text5->setAlignment(Qt::AlignRight);
    Frame1 = new QGroupBox(this);
    Option1 = new QRadioButton(QStringLiteral("Debit"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Credit"), Frame1);
    auto* sides = new QHBoxLayout(Frame1);
    sides->addWidget(Option1);
    sides->addWidget(Option2);
    Text6 = new QLineEdit(this);
    Command7 = ui::button(QStringLiteral("F6"), this);
    Text8 = new QLineEdit(this);
    Command8 = ui::button(QStringLiteral("..."), this);
    // These boxes take no typing: group, branch and sub-branch change only through the lookups, a
    // loaded head or ref().
    for (QLineEdit* box : {Text3, Text4, Text6, Text8})
        box->setEnabled(false);
    Text7 = ui::textBox(this, 500);
    UpperCaseBox(Text7);
    CmbGroupLevel2 = new QComboBox(this);
    CmbGroupLevel3 = new QComboBox(this);
    // Editable, so that a level not yet used by any account can be typed; head() reads the text,
    // not the list index.
    for (QComboBox* box : {CmbGroupLevel2, CmbGroupLevel3})
        box->setEditable(true);
    txtgstrefno = ui::textBox(this, 15);
    Check2 = new QCheckBox(QStringLiteral("Common A/c For All Branch"), this);
    Command3 = ui::button(QStringLiteral("&Save(F9)"), this);
    Command4 = ui::button(QStringLiteral("&Delete(Ctrl+D)"), this);
    Command5 = ui::button(QStringLiteral("&Refresh(F2)"), this);
    Command6 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("A/c Code"), row({Text1, Command2}));
    form->addRow(QStringLiteral("A/c Des."), Text2);
    form->addRow(QStringLiteral("Group Code"), row({Text3, Command1}));
    form->addRow(QStringLiteral("Group Des."), Text4);
    form->addRow(QStringLiteral("Opening Bal."), row({text5, Frame1}));
    form->addRow(QStringLiteral("Branch"), row({Text6, Command7}));
    form->addRow(QStringLiteral("Sub Branch"), row({Text8, Command8}));
    form->addRow(QStringLiteral("Remarks/ Other Details"), Text7);
    form->addRow(QStringLiteral("Group Level 2"), CmbGroupLevel2);
    form->addRow(QStringLiteral("Group Level 3"), CmbGroupLevel3);
    form->addRow(QStringLiteral("GST Regn No."), txtgstrefno);
    form->addRow(QString(), Check2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(row({Command3, Command4, Command5, Command6}));

    connect(Command2, &QPushButton::clicked, this, &acheadmst::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &acheadmst::Command1_Click);
    connect(Command7, &QPushButton::clicked, this, &acheadmst::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &acheadmst::Command8_Click);
    connect(Command3, &QPushButton::clicked, this, &acheadmst::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &acheadmst::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &acheadmst::ref);
    connect(Command6, &QPushButton::clicked, this, &QWidget::close);
    // The activated signal comes only from a choice by the user. The setCurrentText calls in this
    // constructor and in ref() therefore do not run Combo1_Click.
    connect(Combo1, &QComboBox::activated, this, &acheadmst::Combo1_Click);
    // Pairs each key with the same handler its button uses. A shortcut calls the handler directly
    // and does not look at the button, so a handler whose button can be disabled has to check that
    // itself, as Command1_Click does.
    const std::pair<QKeySequence, void (acheadmst::*)()> keys[] = {
        {Qt::Key_F3, &acheadmst::Command2_Click},
        {Qt::Key_F8, &acheadmst::Command1_Click},
        {Qt::Key_F9, &acheadmst::Command3_Click},
        {QKeySequence(Qt::CTRL | Qt::Key_D), &acheadmst::Command4_Click},
        {Qt::Key_F2, &acheadmst::ref}};
    for (const auto& [key, handler] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, handler);
    ui::exitOnEscape(*this);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });

    Option1->setChecked(true);
    ui::guard([&] {
        // The exchanges must be in the list first: Combo1 is not editable, so setCurrentText can
        // only select an entry that already exists.
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        fillDistinct(session_, CmbGroupLevel2, "GROUPLEVEL2");
        fillDistinct(session_, CmbGroupLevel3, "GROUPLEVEL3");
    });
}

// Gathers the boxes by position, so the order must match the fields of AccountHead. Most are
// strings, and two of them swapped would still compile and be saved in each other's place. The
// opening balance and its exchange are not part of it; Command3_Click passes them on their own.
AccountHead acheadmst::head() const {
    return {Text1->text(),
            Text2->text(),
            Text3->text(),
            Text4->text(),
            CmbGroupLevel2->currentText(),
            CmbGroupLevel3->currentText(),
            Text6->text(),
            Text8->text(),
            Text7->text(),
            txtgstrefno->text(),
            Check2->isChecked()};
}

void acheadmst::Text1_LostFocus() {
    if (Text1->text().trimmed().isEmpty())
        return;
    // A known code replaces the contents of the form through showdata. An unknown one is taken as
    // a new head: only the balance is reset, to 0 on the debit side, because a balance must not be
    // carried over from the last head.
    ui::guard([&] {
        if (readAccountHead(session_, Text1->text()))
            showdata();
        else {
            // A new code keeps the last head's fields as its pattern.
            text5->setText(QStringLiteral("0"));
            Option1->setChecked(true);
        }
    });
}

// Fills the form from the head stored under the code in Text1, and changes nothing if there is
// none. It is the common end of typing a code and of picking one in the lookup.
void acheadmst::showdata() {
    ui::guard([&] {
        const auto shown = readAccountHead(session_, Text1->text());
        if (!shown)
            return;
        // Every box takes the shown head's value, empty where it has none.
        Text2->setText(shown->name);
        Text4->setText(shown->subGroup);
        Text3->setText(shown->mainGroup);
        Text6->setText(shown->branch);
        Text7->setText(shown->remarks);
        Text8->setText(shown->subBranch);
        CmbGroupLevel2->setCurrentText(shown->level2);
        CmbGroupLevel3->setCurrentText(shown->level3);
        txtgstrefno->setText(shown->gstNo);
        Check2->setChecked(shown->commonToAllBranches);
        showOpening();
        // The group lookup is open only when the company name starts with this prefix; for other
        // companies the group of a stored head cannot be changed here. ref() opens it again for
        // the next entry.
        Command1->setEnabled(session_.vars.companyName.startsWith(QLatin1String("YKUT")));
        // The right depends on the main group, so Text3 must already hold the group of the head
        // being shown. Without the right, both the amount and its side are locked.
        const bool right = HasOpBalRight(session_, Text3->text(), session_.vars.loginUserId.toUpper());
        text5->setEnabled(right);
        Frame1->setEnabled(right);
    });
}

// Splits the signed balance into side and amount. A stored 250 shows as 250 with Credit checked,
// and -250 as 250 with Debit checked. No stored balance counts as 0, which falls on the debit
// side.
void acheadmst::showOpening() {
    const double opening = openingBalanceOf(session_, Text1->text(), Combo1->currentText()).value_or(0.0);
    (opening > 0 ? Option2 : Option1)->setChecked(true);
    text5->setText(Paise::fromAmount(opening).abs().text());
}

void acheadmst::Combo1_Click() {
    // Balance and side follow the exchange, so a save never carries one
    // exchange's balance into another.
    if (!Text1->text().trimmed().isEmpty())
        ui::guard([&] {
            // Only a stored head has a balance to fetch. For a new code the amount already typed
            // stays when the exchange is changed.
            if (readAccountHead(session_, Text1->text()))
                showOpening();
        });
}

void acheadmst::Command2_Click() {
    Otherachelp help(session_, this);
    ui::runModal(help);
    if (help.ACCODE.isEmpty())
        return;
    Text1->setText(help.ACCODE);
    // Shown at once from the lookup; showdata then overwrites it with the stored name if it finds
    // the head.
    Text2->setText(help.ACDES);
    showdata();
}

void acheadmst::Command1_Click() {
    // F8 reaches this method even while the button is disabled, so the lock set by showdata has to
    // be tested here too.
    if (!Command1->isEnabled())
        return;
    grouphelp help(session_, this);
    ui::runModal(help);
    if (help.Groupcd.isEmpty())
        return;
    Text3->setText(help.mainGroup);
    Text4->setText(help.Groupcd);
}

void acheadmst::Command7_Click() {
    BRHELP help(session_, this);
    ui::runModal(help);
    if (!help.v_brcode.isEmpty())
        Text6->setText(help.v_brcode);
}

// Sub-branches are listed for the branch in Text6, so without a branch there is nothing to look
// up. Closing the lookup without a choice keeps the present sub-branch.
void acheadmst::Command8_Click() {
    if (Text6->text().isEmpty())
        return;
    subbranchhelp help(session_, Text6->text(), this);
    ui::runModal(help);
    if (!help.SubBranch.isEmpty())
        Text8->setText(help.SubBranch);
}

void acheadmst::Command3_Click() {
    if (Text1->text().trimmed().isEmpty())
        return;
    // An empty box is no balance; a text that is no amount is refused rather
    // than saved as a balance of 0.
    const std::optional<double> typed =
        text5->text().trimmed().isEmpty() ? std::optional<double>(0) : readAmount(text5->text());
    if (!typed) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Opening Balance!"), this);
        text5->setFocus();
        return;
    }
    ui::guard([&] {
        // Brings the amount to whole paise before the sign is applied. A typed 250 is saved as
        // -250 with Debit checked and as 250 with Credit, the reverse of what showOpening does.
        const double amount = Paise::fromAmount(*typed).amount();
        // Hands over the full list of exchanges in the box besides the selected one to which the
        // balance belongs.
        QStringList exchanges;
        for (int i = 0; i < Combo1->count(); ++i)
            exchanges << Combo1->itemText(i);
        const RunResult result = saveAccountHead(session_, head(), Combo1->currentText(),
                                                 Option1->isChecked() ? -amount : amount, exchanges);
        // An empty message text means there is nothing to report. The form is cleared only on
        // Done, so a refused save keeps what was typed.
        if (!result.message.text.isEmpty())
            ui::messageBox(result.message.title, result.message.text, result.message.icon, ui::Buttons::Ok, this);
        if (result.outcome == Outcome::Done)
            ref();
    });
}

// Works in a fixed order: a refusal ends it with a message, an opening balance must be confirmed,
// and only then is the head deleted. Without an opening balance no question is asked here. After a
// failed delete the form keeps its contents.
void acheadmst::Command4_Click() {
    ui::guard([&] {
        const DeleteCheck check = checkAccountHeadDelete(session_, Text1->text());
        if (check.refusal) {
            ui::messageBox(check.refusal->title, check.refusal->text, check.refusal->icon, ui::Buttons::Ok, this);
            Text1->setFocus();
            return;
        }
        if (check.openingHeld &&
            !ui::askYesNo(QStringLiteral("Confirm"),
                          QStringLiteral("Opening Bal Exist for this Code. Still want to remove this A/c Code"), this))
            return;
        const RunResult result = deleteAccountHead(session_, Text1->text());
        ui::messageBox(result.message.title, result.message.text, result.message.icon, ui::Buttons::Ok, this);
        if (result.outcome == Outcome::Done)
            ref();
    });
}

// Returns the form to a blank entry for the current exchange, on the debit side. It must also
// enable the three controls that showdata may have locked for the last head, or a new head could
// not be given a group or a balance. The casts give the list one common element type.
void acheadmst::ref() {
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, text5, Text6, Text7, Text8, txtgstrefno})
        box->clear();
    Combo1->setCurrentText(session_.currentExchange);
    CmbGroupLevel2->setCurrentText({});
    CmbGroupLevel3->setCurrentText({});
    Check2->setChecked(false);
    Option1->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(text5)})
        w->setEnabled(true);
}

}  // namespace velto::accounts
