/*
 * Shows the stored expense types in a grid and lets the user save, reload or delete one through
 * the boxes above it. Leaving the type combo pulls the stored record into the boxes, type()
 * gathers the boxes back into a record, and a save or delete ends by reading the grid again. The
 * expenses functions do the storing, so the boxes hold plain text until then. The menu opens the
 * schedule and posting screens beside this one.
 */
#include "Exp_Mst.h"

#include "Exp_Posting.h"
#include "Exp_Sch.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace velto::billing {

namespace {

// In grid order from column 1 on; showdata() builds its rows in the same order, so the two must
// change together.
const QStringList kHeadings = {"Expense Type", "Expense Duration", "Exp Name",  "Exp Control A/c",
                               "Exp Narr",     "Exp S.Tax",        "Exp Amount"};

}  // namespace

Exp_Mst::Exp_Mst(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Exp_Mst"));
    setWindowTitle(QStringLiteral("Expense Master"));
    Combo1 = new QComboBox(this);
    // The blank first entry is the one selected at opening, so no type is chosen until the user
    // picks one.
    Combo1->addItem(QString());
    Combo1->addItems(expenses::expenseTypeNumbers());
    Combo2 = new QComboBox(this);
    // The chosen word goes into the record as text, and showdata_1() selects it again by exact
    // match. Changing a spelling here would keep records holding the old one from finding their
    // entry.
    Combo2->addItems({QStringLiteral("Monthly"), QStringLiteral("Quaterly"), QStringLiteral("Yearly")});
    Text1 = ui::textBox(this, 40);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 40);
    // Text4 is left out because it holds an amount.
    for (QLineEdit* box : {Text1, Text2, Text3})
        UpperCaseBox(box);
    Combo3 = new QComboBox(this);
    Combo3->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    Text4 = ui::textBox(this, 15);
    Command1 = ui::button(QStringLiteral("..."), this);
    Command2 = ui::button(QStringLiteral("Save/Update"), this);
    Command3 = ui::button(QStringLiteral("Delete"), this);
    Command4 = ui::button(QStringLiteral("Refresh"), this);
    Command5 = ui::button(QStringLiteral("Exit"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(int(kHeadings.size()) + 1);
    for (int c = 0; c < kHeadings.size(); ++c)
        Grid1->setText(0, c + 1, kHeadings[c]);
    Grid1->setRows(20);

    // Typing or picking a number loads nothing by itself; the stored record is fetched when the
    // combo loses focus.
    onLostFocus(Combo1, [this] { ui::guard([this] { showdata_1(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        ui::guard([this] {
            clienthelp help(session_, this);
            ui::runModal(help);
            Text2->setText(help.v_client);
        });
    });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard([this] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);

    auto* bar = new QMenuBar(this);
    bar->addAction(QStringLiteral("Expense Schedule"), this, [this] {
        // Shown without blocking this form. The attribute frees the window when it closes;
        // otherwise it would live on as a child until this dialog is destroyed.
        auto* w = new Exp_Sch(session_, this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
    bar->addAction(QStringLiteral("Expense Posting"), this, [this] {
        auto* w = new Exp_Posting(session_, this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Expense Type"), Combo1);
    fields->addRow(QStringLiteral("Charge Type"), Combo2);
    fields->addRow(QStringLiteral("Expense Name"), Text1);
    auto* account = new QHBoxLayout;
    account->addWidget(Text2);
    account->addWidget(Command1);
    fields->addRow(QStringLiteral("Control A/C"), account);
    fields->addRow(QStringLiteral("Financial Narr"), Text3);
    fields->addRow(QStringLiteral("Service Tax"), Combo3);
    fields->addRow(QStringLiteral("Expense(Rs)"), Text4);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command2, Command3, Command4, Command5})
        buttons->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    ui::guard([this] { showdata(); });
}

// The braces fill the record by position, so this order has to follow the fields of ExpenseType.
// Nothing is checked or converted here; the amount travels as typed.
expenses::ExpenseType Exp_Mst::type() const {
    return {Combo1->currentText(), Combo2->currentText(), Text1->text(), Text2->text(),
            Text3->text(),         Combo3->currentText(), Text4->text()};
}

void Exp_Mst::showdata() {
    QList<QStringList> rows;
    for (const expenses::ExpenseType& t : expenses::expenseTypes(session_))
        rows << QStringList{t.expNo, t.duration, t.name, t.controlAccount, t.narration, t.staxFlag, t.amount};
    // One row keeps the headings and drops all earlier records, so appending does not double the
    // list.
    Grid1->setRows(1);
    Grid1->appendRows(rows);
    // Pads the grid to 20 rows and keeps at least one blank row at the end: 5 types make 6 rows
    // and are padded to 20, while 25 types make 26 rows and become 27.
    Grid1->setRows(std::max<int>(20, Grid1->rows() + 1));
}

// A number with no stored record clears only the amount, and the other boxes keep their contents.
// A known number overwrites every box except the type combo itself.
void Exp_Mst::showdata_1() {
    const std::optional<expenses::ExpenseType> t = expenses::expenseTypeOf(session_, Combo1->currentText());
    if (!t) {
        Text4->clear();
        return;
    }
    // Combo2 and Combo3 are not editable, so a stored text that matches no entry leaves the
    // earlier selection standing.
    Combo2->setCurrentText(t->duration);
    Text1->setText(t->name);
    Text2->setText(t->controlAccount);
    Text3->setText(t->narration);
    Text4->setText(t->amount);
    Combo3->setCurrentText(t->staxFlag);
}

void Exp_Mst::message(const QString& text, bool critical) {
    ui::dialogs().message({critical ? QStringLiteral("Validate") : QStringLiteral("Message"), text,
                           critical ? ui::Icon::Critical : ui::Icon::Information},
                          this);
}

// A save can be turned down in two ways, by a returned text or by std::invalid_argument. Both are
// shown as critical and leave the boxes as typed, and only a completed save reaches the grid
// reload. Other exceptions pass on to the ui::guard around the click.
void Exp_Mst::Command2_Click() {
    try {
        if (const QString refused = expenses::saveExpenseType(session_, type()); !refused.isEmpty()) {
            message(refused, true);
            return;
        }
    } catch (const std::invalid_argument& e) {
        message(QString::fromUtf8(e.what()), true);
        return;
    }
    message(QStringLiteral("Successfully Updated"), false);
    showdata();
}

// Only the number in the combo identifies the record. If the delete throws, neither the success
// message nor the reload runs.
void Exp_Mst::Command3_Click() {
    expenses::deleteExpenseType(session_, Combo1->currentText());
    message(QStringLiteral("Successfully Deleted"), false);
    showdata();
}

// Resets the entry boxes only: the type, the duration and the grid stay as they are, and nothing
// is read from storage.
void Exp_Mst::Command4_Click() {
    Combo3->setCurrentText(QStringLiteral("Y"));
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->clear();
}

}  // namespace velto::billing
