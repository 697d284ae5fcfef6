/*
 * Shows, saves and deletes one warehouse at a time, found by its code and exchange. Leaving the
 * code box or picking a code in the look-up goes through showdata, which fills the fields from the
 * stored row or blanks them when there is none. Save and Delete pass the widgets' texts to
 * saveWarehouse and deleteWarehouse and act on the outcome returned. After a finished write the
 * window is emptied for the next code.
 */
#include "warehouse.h"

#include "Warehousehelp.h"
#include "commodity/warehouses/WarehouseMaster.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

constexpr int kCodeWidth = 8;
// setMaxLength also cuts text set by code, so a stored line of 40 characters would show its first
// 35.
constexpr int kLineWidth = 35;

// Gives each box of the window the same Enter and focus behaviour. A maxLength of 0 sets no limit
// and leaves Qt's default, as for the phone number.
QLineEdit* box(QWidget* parent, int maxLength, bool upper) {
    auto* b = new QLineEdit(parent);
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    if (upper)
        UpperCaseBox(b);
    EnterMovesOn(b);
    onGotFocus(b, [b] { SelectAllText(b); });
    return b;
}

// The pattern has to match the whole text, and the star lets the box be empty. It holds back typed
// input only: setText in show() bypasses a validator. The box is the validator's parent and
// deletes it.
void digitsOnly(QLineEdit* b) {
    b->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), b));
}

// An empty message text means there is nothing to tell, and no dialog opens.
void showResult(const RunResult& r, QWidget* parent) {
    if (!r.message.text.isEmpty())
        ui::messageBox(r.message.title, r.message.text, r.message.icon, r.message.buttons, parent);
}

}  // namespace

warehouse::warehouse(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("warehouse"));
    setWindowTitle(QStringLiteral("Warehouse Location Master"));

    Combo1 = new QComboBox(this);
    Text1 = box(this, kCodeWidth, true);
    Command5 = ui::button(QStringLiteral("..."), this);
    Text2 = box(this, kLineWidth, true);
    Text3 = box(this, kLineWidth, true);
    Text4 = box(this, kLineWidth, true);
    Text5 = box(this, kLineWidth, true);
    Text6 = box(this, kCodeWidth, false);
    digitsOnly(Text6);
    Text7 = box(this, 0, false);
    digitsOnly(Text7);
    Combo2 = new QComboBox(this);
    Combo2->setEditable(true);
    Combo2->addItems({QStringLiteral("Active"), QStringLiteral("Suspend")});
    // addItems makes "Active" the current entry; -1 lets the status start blank.
    Combo2->setCurrentIndex(-1);
    Command1 = ui::button(QStringLiteral("&Save(F9)"), this);
    Command2 = ui::button(QStringLiteral("&Delete(Ctr+D)"), this);
    Command3 = ui::button(QStringLiteral("&Refresh(F2)"), this);
    Command4 = ui::button(QStringLiteral("&Exit (Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &warehouse::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &warehouse::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &warehouse::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &warehouse::close);
    connect(Command5, &QPushButton::clicked, this, &warehouse::Command5_Click);
    onLostFocus(Text1, [this] {
        // An empty code box is passed over without a look-up, so tabbing through it does not blank
        // the other fields.
        if (!Text1->text().isEmpty())
            showdata();
    });

    auto* menuBar = new QMenuBar(this);
    auto* m_option = menuBar->addMenu(QStringLiteral("Option"));
    // The menu entries click the buttons and do not call the slots, so both ways run the same code
    // and a disabled button also stops its entry.
    m_whelp = m_option->addAction(QStringLiteral("WareHouse Id Help"), Command5, &QPushButton::click);
    m_whelp->setShortcut(Qt::Key_F3);
    m_save = m_option->addAction(QStringLiteral("Save"), Command1, &QPushButton::click);
    m_save->setShortcut(Qt::Key_F9);
    m_delete = m_option->addAction(QStringLiteral("Delete"), Command2, &QPushButton::click);
    m_delete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_refresh = m_option->addAction(QStringLiteral("Refresh"), Command3, &QPushButton::click);
    m_refresh->setShortcut(Qt::Key_F2);
    m_exit = m_option->addAction(QStringLiteral("Exit (Esc)"), Command4, &QPushButton::click);

    auto* code = new QHBoxLayout;
    code->addWidget(Text1);
    code->addWidget(Command5);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Warehouse Code"), code);
    form->addRow(QStringLiteral("Location"), Text2);
    form->addRow(QStringLiteral("Address"), Text3);
    form->addRow(QString(), Text4);
    form->addRow(QString(), Text5);
    form->addRow(QString(), Text6);
    form->addRow(QStringLiteral("Phone No."), Text7);
    form->addRow(QStringLiteral("Status"), Combo2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command4, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Each call places one widget after the one before it, so the pairs must be linked from first
    // to last. Phone and status come after the buttons in this order, although the form shows them
    // above.
    QWidget* order[] = {Combo1,   Text1,    Text2,    Text3,    Text4,    Text5, Text6,
                        Command1, Command4, Command2, Command3, Command5, Text7, Combo2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
    });
}

// The exchange also goes back to the session's, so a showdata() that follows looks the code up
// under that exchange. Text1 is left alone because showdata() calls this for a code that has no
// row yet and is about to be entered.
void warehouse::ref() {
    for (QLineEdit* b : {Text2, Text3, Text4, Text5, Text6, Text7})
        b->clear();
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QString());
    Combo1->setCurrentText(session_.currentExchange);
}

void warehouse::showdata() {
    // A code of blanks only counts as none and clears the fields without a query.
    if (Text1->text().trimmed().isEmpty()) {
        ref();
        return;
    }
    ui::guard([&] {
        const std::optional<Warehouse> w = warehouseOf(session_, Text1->text(), Combo1->currentText());
        if (!w) {
            ref();
            return;
        }
        show(*w);
    });
}

// Within the class this name hides QWidget::show(), which needs its qualified name here.
void warehouse::show(const Warehouse& w) {
    // An empty status stays blank, "A" reads "Active" and any other value reads "Suspend". The box
    // holds the word and not the letter, and Save passes on that word.
    Combo2->setEditText(w.status.isEmpty()               ? QString()
                        : w.status == QLatin1String("A") ? QStringLiteral("Active")
                                                         : QStringLiteral("Suspend"));
    Text2->setText(w.location);
    Text3->setText(w.add1);
    Text4->setText(w.add2);
    Text5->setText(w.add3);
    Text6->setText(w.add4);
    Text7->setText(w.phone);
}

void warehouse::Command1_Click() {
    ui::guard([&] {
        const RunResult r =
            saveWarehouse(session_, {Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(),
                                     Text6->text(), Text7->text(), Combo1->currentText(), Combo2->currentText()});
        // Shown while the fields are still filled; the outcome then decides. Refused keeps the
        // entries and goes to the location, Done empties the window, and any other outcome leaves
        // it as it is.
        showResult(r, this);
        if (r.outcome == Outcome::Refused)
            Text2->setFocus();
        else if (r.outcome == Outcome::Done)
            afterWrite();
    });
}

void warehouse::Command2_Click() {
    ui::guard([&] {
        const RunResult r = deleteWarehouse(session_, Text1->text(), Combo1->currentText());
        // Any other outcome leaves the window as it was, with the warehouse still shown.
        if (r.outcome != Outcome::Done)
            return;
        // Here the window is emptied first, so the message appears over blank fields.
        afterWrite();
        showResult(r, this);
    });
}

void warehouse::Command3_Click() { afterWrite(); }

// ref() keeps the code, so it is cleared separately to let the next entry start from nothing.
void warehouse::afterWrite() {
    ref();
    Text1->clear();
}

void warehouse::Command5_Click() {
    // The master looks up the warehouses of every exchange.
    Warehousehelp help(session_, QString(), this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    // Set before showdata(), which reads the code from this box; the ref() between them does not
    // touch it.
    Text1->setText(help.v_code);
    ref();
    showdata();
}

}  // namespace velto::commodity
