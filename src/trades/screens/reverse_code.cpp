/*
 * Lets the user look up, save and delete reverse codes while a grid shows the entries of the
 * chosen exchange. The constructor builds the widgets, connects the signals last and then loads
 * the grid once. Leaving the first box fills in what is already known for its text. Save and
 * Delete hand the boxes to master_ and then reload the grid from it, so the grid is never edited
 * in step with the boxes. The radio buttons are read afresh through mode() at each lookup, save or
 * delete; no copy of the choice is kept.
 */
#include "reverse_code.h"

#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::trades {

reverse_code::reverse_code(Session& session, QWidget* parent) : QDialog(parent), session_(session), master_(session) {
    setObjectName(QStringLiteral("reverse_code"));
    setWindowTitle(QStringLiteral("Reverse Code Utility"));
    auto* frame = new QGroupBox(this);
    auto* modes = new QHBoxLayout(frame);
    Option1 = new QRadioButton(QStringLiteral("CODE"), frame);
    Option2 = new QRadioButton(QStringLiteral("USERID"), frame);
    modes->addWidget(Option1);
    modes->addWidget(Option2);
    // Set before toggled is connected, so modeChosen does not run while the boxes it clears are
    // still uncreated. Label1 therefore gets its first caption by hand.
    Option1->setChecked(true);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Label1 = new QLabel(QStringLiteral("Client Code"), this);
    // The table's columns are ten characters wide.
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    UpperCaseBox(Text2);
    Text3 = new QLineEdit(this);
    Text4 = new QLineEdit(this);
    for (QLineEdit* b : {Text3, Text4})
        b->setReadOnly(true);
    for (QLineEdit* b : {Text1, Text2})
        EnterMovesOn(b);
    Command3 = ui::button(QString(), this);
    Command4 = ui::button(QString(), this);
    va1 = new grid::Grid(this);
    va1->setCols(5);
    // Column 0 is hidden, so the four headings go to columns 1 to 4: column 1 takes headings[0],
    // "Code", and column 4 takes headings[3], "Exchange".
    va1->setColWidth(0, 0);
    const char* const headings[] = {"Code", "User ID", "Reverse Code", "Exchange"};
    for (int column = 1; column < 5; ++column)
        va1->setText(0, column, QString::fromLatin1(headings[column - 1]));
    va1->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("Save"), this);
    Command5 = ui::button(QStringLiteral("Delete"), this);
    Command2 = ui::button(QStringLiteral("Exit"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(frame, 0, 0, 1, 4);
    fields->addWidget(new QLabel(QStringLiteral("Exchange"), this), 1, 0);
    fields->addWidget(Combo1, 1, 1);
    fields->addWidget(Label1, 2, 0);
    fields->addWidget(Text1, 2, 1);
    fields->addWidget(Command3, 2, 2);
    fields->addWidget(Text3, 2, 3);
    fields->addWidget(new QLabel(QStringLiteral("Rervse Code"), this), 3, 0);
    fields->addWidget(Text2, 3, 1);
    fields->addWidget(Command4, 3, 2);
    fields->addWidget(Text4, 3, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command5, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(va1);
    layout->addLayout(buttons);

    // The two buttons share a parent and exclude each other, so listening to Option1 alone catches
    // both directions: true means CODE, false means USERID.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { modeChosen(on); });
    // The combo is editable, so this runs for each change of the typed text as well as for a pick
    // from the list.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { ui::guard([this] { showdata(); }); });
    connect(Command1, &QPushButton::clicked, this, &reverse_code::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &reverse_code::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &reverse_code::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &reverse_code::Command4_Click);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    ui::guard([this] { showdata(); });
}

ReverseKey reverse_code::mode() const { return Option2->isChecked() ? ReverseKey::UserId : ReverseKey::Code; }

// The boxes are emptied because a client code typed under one mode would be read as a user id
// under the other.
void reverse_code::modeChosen(bool byCode) {
    Label1->setText(byCode ? QStringLiteral("Client Code ") : QStringLiteral("User Id"));
    clearBoxes();
}

void reverse_code::clearBoxes() {
    for (QLineEdit* b : {Text1, Text2, Text3, Text4})
        b->clear();
}

// The entries are fetched before the grid is touched, so a lookup that throws leaves the old rows
// standing. Cutting the grid to one row keeps the headings. One empty line closes the list: two
// entries give three lines.
void reverse_code::showdata() {
    QList<QStringList> lines;
    for (const ReverseCodeEntry& e : master_.list(Combo1->currentText()))
        lines << QStringList{e.code, e.userId, e.reverse, e.exchange};
    lines << QStringList{};
    va1->setRows(1);
    va1->appendRows(lines);
}

// Text2 is overwritten only when a reverse code is found, so one typed by hand stays. In USERID
// mode Text1 may match no party, hence the PartyExists test before its name is fetched.
void reverse_code::Text1_LostFocus() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([this] {
        if (const auto reverse = master_.reverseOf(mode(), Text1->text(), Combo1->currentText()))
            Text2->setText(*reverse);
        if (PartyExists(session_, Text1->text()))
            Text3->setText(GetPartyName(session_, Text1->text()));
        // Must follow the lookup above: it reads Text2 again, so a reverse code just found gets
        // its name in the same pass.
        if (!Text2->text().isEmpty())
            Text4->setText(GetPartyName(session_, Text2->text()));
    });
}

void reverse_code::Command1_Click() {
    ui::guard([this] {
        const RunResult result = master_.save(mode(), Text1->text(), Text2->text(), Combo1->currentText());
        ui::dialogs().message(result.message, this);
        // A refused save keeps the boxes as typed, so the user can correct them and try again.
        if (result.failed())
            return;
        clearBoxes();
        showdata();
    });
}

// Only the mode, Text1 and the exchange identify the entry; Text2 plays no part. The boxes are
// cleared and the grid reloaded whatever the message says.
void reverse_code::Command5_Click() {
    ui::guard([this] {
        ui::dialogs().message(master_.remove(mode(), Text1->text(), Combo1->currentText()).message, this);
        clearBoxes();
        showdata();
    });
}

// An empty v_client after the dialog closes counts as no choice, and both boxes keep their text.
// Otherwise code and name are set together, so they describe the same client.
void reverse_code::pickClient(QLineEdit* code, QLineEdit* name) {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    code->setText(help.v_client);
    name->setText(help.v_clname);
}

void reverse_code::Command3_Click() { pickClient(Text1, Text3); }
void reverse_code::Command4_Click() { pickClient(Text2, Text4); }

}  // namespace velto::trades
