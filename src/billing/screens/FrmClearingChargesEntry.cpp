/*
 * Maintains clearing charge slabs behind a password. One box per slab column is kept in boxes_
 * under the column's name, so loading, saving and picking from the list all work by name. The row
 * id in TXTRID links the form to a stored slab: a look-up or a list pick sets it, a refresh clears
 * it, and save and delete pass it on. The main buttons stay locked until the password matches, and
 * the storage calls are given the password again and can still refuse.
 */
#include "FrmClearingChargesEntry.h"

#include "billing/clearing/ClearingSlabs.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace velto::billing {

using namespace clearing;

namespace {

// The captions of the boxes, by column; the firm number, exchange and own
// code have members of their own.
const QHash<QString, QString> kCaptions = {
    {"TRDATE", "Tr Date"},
    {"FUT", "FUT"},
    {"OPT", "OPT"},
    {"MAXPDAY", "MAXPDAY"},
    {"MAXPMONTH", "MAXPMONTH"},
    {"REMARK", "REMARKs"},
    {"DTOFTRAN", "Date of tran"},
    {"MINPMONTH", "MINPMONTH"},
    {"FIXPMONTH", "FIXPMONTH"},
    {"RPT_DTIME", "RPT_DTIME"},
    {"PC_IP", "PC_IP"},
    {"PC_HOST", "PC_HOST"},
    {"FUT_IRF", "FUT_IRF"},
    {"OPT_IRF", "OPT_IRF"},
    {"DLYCHRG", "DLYCHRG"},
    {"OPT_DAILY_TOP5", "OPT_DAILY_TOP5"},
    {"JOBB_CM", "JOBB_CM"},
    {"DELV_CM", "DELV_CM"},
    {"DLYCHRG_MINMONTH", "DLYCHRG MIN P MONTH"},
};

// listPick() reads the grid by position, so this order is fixed: with column 0 in front, EXCD is
// column 6, DTOFTRAN 10, RID 20 and CHANGE_DATE 21.
const QStringList kListHeadings = {
    "FIRMNUMBER", "TRDATE",   "OOWNCODE",         "FUT",       "OPT",        "EXCD",    "MAXPDAY", "MAXPMONTH",
    "remark",     "DTOFTRAN", "MINPMONTH",        "FIXPMONTH", "FUT_IRF",    "OPT_IRF", "DLYCHRG", "OPT_DAILY_TOP5",
    "JOBB_CM",    "DELV_CM",  "DLYCHRG_MINMONTH", "RID",       "CHANGE_DATE"};

// Taken from the local machine's clock, not from the server.
QString today() { return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

FrmClearingChargesEntry::FrmClearingChargesEntry(Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmClearingChargesEntry"));
    setWindowTitle(QStringLiteral("Clearing Charges"));
    txtexcd = new QComboBox(this);
    // Editable, so an exchange outside the list can be typed.
    txtexcd->setEditable(true);
    txtexcd->addItem(QStringLiteral("NSE"));
    txtfirmnumber = ui::textBox(this, 20);
    txtowncode = ui::textBox(this, 10);
    UpperCaseBox(txtfirmnumber);
    UpperCaseBox(txtowncode);
    Command5 = ui::button(QStringLiteral("..."), this);
    TXTRID = ui::textBox(this, 20);
    TXTRID->setReadOnly(true);
    TXTMODDATE = ui::textBox(this, 20);
    TXTMODDATE->setReadOnly(true);
    txttrdatefrom = ui::textBox(this, 10);
    txttrdateto = ui::textBox(this, 10);
    txtpassword = newPasswordBox(this);
    // Entered before the loop over kSlabBoxes, which skips columns already present; otherwise
    // these two would get a second box.
    boxes_.insert(QStringLiteral("FIRMNUMBER"), txtfirmnumber);
    boxes_.insert(QStringLiteral("OOWNCODE"), txtowncode);

    auto* form = new QGridLayout;
    int row = 0;
    const auto place = [&](const QString& caption, QWidget* w) {
        form->addWidget(new QLabel(caption, this), row / 3, (row % 3) * 2);
        form->addWidget(w, row / 3, (row % 3) * 2 + 1);
        ++row;
    };
    place(QStringLiteral("Firm Number:"), txtfirmnumber);
    place(QStringLiteral("Excd"), txtexcd);
    auto* own = new QHBoxLayout;
    own->addWidget(txtowncode);
    own->addWidget(Command5);
    // Box and button are wrapped in one widget because place() takes a single widget per cell.
    auto* ownBox = new QWidget(this);
    ownBox->setLayout(own);
    place(QStringLiteral("Own code"), ownBox);
    // Makes a box for each remaining column. EXCD is passed over because the combo stands for it,
    // so boxes_ has no entry for it and the code below handles it separately.
    for (const SlabBox& b : kSlabBoxes) {
        const QString column = QString::fromLatin1(b.column);
        if (boxes_.contains(column) || column == QLatin1String("EXCD"))
            continue;
        QLineEdit* edit = ui::textBox(this, 20);
        edit->setObjectName(column);
        boxes_.insert(column, edit);
        // A column without a caption in kCaptions shows its own name.
        place(kCaptions.value(column, column), edit);
    }
    // Possible only after the loop above has made these boxes.
    box("PC_IP")->setReadOnly(true);
    box("PC_HOST")->setReadOnly(true);
    place(QStringLiteral("Modfication Date"), TXTMODDATE);
    place(QStringLiteral("Tr Date From"), txttrdatefrom);
    place(QStringLiteral("To"), txttrdateto);
    place(QStringLiteral("User Password"), txtpassword);
    place(QString(), TXTRID);

    Command6 = ui::button(QStringLiteral("Show"), this);
    Command1 = ui::button(QStringLiteral("Save"), this);
    Command2 = ui::button(QStringLiteral("Refresh(F3)"), this);
    Command2->setShortcut(Qt::Key_F3);
    Command7 = ui::button(QStringLiteral("Delete"), this);
    Command3 = ui::button(QStringLiteral("Exit"), this);
    Grid3 = new grid::Grid(this);

    // The lambda keeps only a pointer, which stays valid because it points to a string literal.
    for (const char* date : {"TRDATE", "DTOFTRAN"})
        onLostFocus(box(QString::fromLatin1(date)), [this, date] { CheckDateBox(box(QString::fromLatin1(date))); });
    onLostFocus(txttrdatefrom, [this] { CheckDateBox(txttrdatefrom); });
    onLostFocus(txttrdateto, [this] { CheckDateBox(txttrdateto); });
    onLostFocus(txtowncode, [this] { ui::guard([this] { txtowncode_LostFocus(); }); });
    onLostFocus(txtpassword, [this] { ui::guard([this] { txtpassword_LostFocus(); }); });
    onLostFocus(txtexcd, [this] { txtexcd_LostFocus(); });
    // activated is raised by the user's choice, not by a change from code. That is why Form_Load()
    // and Command2_Click() call txtexcd_LostFocus() themselves.
    connect(txtexcd, &QComboBox::activated, this, [this] { txtexcd_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { Command6_Click(); }); });
    connect(Command7, &QPushButton::clicked, this, [this] { ui::guard([this] { Command7_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command5, &QPushButton::clicked, this, [this] {
        ui::guard([this] {
            clienthelp help(session_, this);
            ui::runModal(help);
            // A look-up closed without a pick leaves the box as it was.
            if (!help.v_client.isEmpty())
                txtowncode->setText(help.v_client);
        });
    });
    connect(Grid3, &grid::Grid::cellClicked, this, &FrmClearingChargesEntry::listPick);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command6, Command1, Command2, Command7, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(form);
    layout->addWidget(Grid3, 1);
    ui::guard([this] { Form_Load(); });
}

// Sets the starting values, prepares the empty list and ends by locking the form, so it opens
// locked whatever the steps before it did.
void FrmClearingChargesEntry::Form_Load() {
    box("TRDATE")->setText(today());
    box("DTOFTRAN")->setText(today());
    box("PC_IP")->setText(session_.vars.machineIp);
    box("PC_HOST")->setText(session_.vars.machineName);
    // Stamped once at opening; a refresh does not renew it.
    box("RPT_DTIME")->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")));
    txttrdatefrom->setText(QStringLiteral("01-01-2000"));
    txttrdateto->setText(QStringLiteral("31-12-2050"));
    // The columns must exist before the headings are written: 21 headings and the leading column
    // make 22.
    Grid3->setCols(int(kListHeadings.size()) + 1);  // after the fixed leading column
    for (int c = 0; c < kListHeadings.size(); ++c)
        Grid3->setText(0, c + 1, kListHeadings[c]);
    Grid3->setRows(1);
    for (const char* number : {"FUT", "OPT", "MAXPDAY", "MAXPMONTH", "MINPMONTH", "FIXPMONTH", "FUT_IRF", "OPT_IRF",
                               "DLYCHRG", "OPT_DAILY_TOP5", "JOBB_CM", "DELV_CM", "DLYCHRG_MINMONTH"})
        box(QString::fromLatin1(number))->setText(QStringLiteral("0"));
    txtexcd->setCurrentIndex(0);
    txtexcd_LostFocus();
    guarded(false);
}

// True unlocks and false locks. The password box, Refresh and Exit are not in the list, so a
// locked form can still be unlocked or left.
void FrmClearingChargesEntry::guarded(bool open) {
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command6, Command7, txtexcd, txtfirmnumber, txtowncode})
        w->setEnabled(open);
}

void FrmClearingChargesEntry::inform(const QString& text) {
    ui::dialogs().message({ui::applicationTitle(), text, ui::Icon::Information}, this);
}

// The result sets the lock directly in both directions, so a wrong password typed later locks an
// open form again.
void FrmClearingChargesEntry::txtpassword_LostFocus() {
    // Checked against the stored hash; the typed text goes nowhere else.
    guarded(clearingPasswordMatches(session_, txtpassword->text()));
}

// The firm number follows from the exchange and replaces whatever was typed in its box.
void FrmClearingChargesEntry::txtexcd_LostFocus() { txtfirmnumber->setText(firmNumberOf(txtexcd->currentText())); }

void FrmClearingChargesEntry::txtowncode_LostFocus() {
    if (txtowncode->text().trimmed().isEmpty())
        return;
    if (!ownCodeKnown(session_, txtowncode->text())) {
        inform(QStringLiteral("Invalid code"));
        // Drops the id of an earlier slab, so a later save or delete does not carry it along with
        // the unknown code.
        TXTRID->clear();
        return;
    }
    ViewCharges();
}

// Looks up the slab by firm number, own code and exchange. If there is none, only the row id is
// cleared: the typed values stay and the next save passes no id.
void FrmClearingChargesEntry::ViewCharges() {
    const std::optional<StoredSlab> slab =
        viewCharges(session_, txtfirmnumber->text(), txtowncode->text(), txtexcd->currentText());
    if (!slab) {
        TXTRID->clear();
        return;
    }
    // A key without a box is skipped. EXCD is such a key, which is why the combo is set on its own
    // below.
    for (auto it = slab->boxes.cbegin(); it != slab->boxes.cend(); ++it)
        if (QLineEdit* b = box(it.key()))
            b->setText(it.value());
    txtexcd->setCurrentText(slab->boxes.value(QStringLiteral("EXCD")));
    txttrdatefrom->setText(slab->boxes.value(QStringLiteral("DTOFTRAN")));
    TXTRID->setText(QString::number(slab->rowId));
    TXTMODDATE->setText(slab->changed);
}

// Collects the boxes by column name, adds the exchange from the combo and saves the result. The
// list and the form are renewed only after success; a refused entry stays in the boxes.
void FrmClearingChargesEntry::Command1_Click() {
    SlabEntry entry;
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it)
        entry.insert(it.key(), it.value()->text());
    entry.insert(QStringLiteral("EXCD"), txtexcd->currentText());
    bool held = false;
    // An empty TXTRID fails to convert, so held stays false and saveSlab() gets no row id.
    const qint64 rowId = TXTRID->text().toLongLong(&held);
    try {
        switch (saveSlab(session_, txtpassword->text(), entry, held ? std::optional<qint64>(rowId) : std::nullopt)) {
        // A refused password locks the form without a message; the typed values remain.
        case SlabOutcome::NotAllowed:
            guarded(false);
            return;
        case SlabOutcome::OwnCodeBlank:
            inform(QStringLiteral("Own Code is Blank"));
            return;
        case SlabOutcome::Done:
            // Leaves the switch only; the steps after a completed save follow the try block.
            break;
        }
    } catch (const std::invalid_argument& e) {
        ui::dialogs().message({ui::applicationTitle(), QString::fromUtf8(e.what()), ui::Icon::Warning}, this);
        return;
    }
    inform(QStringLiteral("Data Saved"));
    // The form is cleared first, which also drops the row id, so the next entry is not tied to the
    // slab just saved. The list is then read again to show the stored state.
    Command2_Click();
    Command6_Click();
}

// Prepares the form for a new slab. The password, the list, the transaction date and the date
// range stay, so the user can go on without unlocking again.
void FrmClearingChargesEntry::Command2_Click() {
    for (QLineEdit* b : {txtowncode, box("REMARK"), box("DLYCHRG_MINMONTH"), TXTRID})
        b->clear();
    for (const char* number : {"FUT", "OPT", "MAXPDAY", "MAXPMONTH", "MINPMONTH", "FIXPMONTH", "FUT_IRF", "OPT_IRF",
                               "DLYCHRG", "OPT_DAILY_TOP5", "JOBB_CM", "DELV_CM"})
        box(QString::fromLatin1(number))->setText(QStringLiteral("0"));
    txtexcd->setCurrentText(QStringLiteral("NSE"));
    // Setting the combo from code raises no activated signal, so the firm number has to be renewed
    // by hand.
    txtexcd_LostFocus();
    box("TRDATE")->setText(today());
}

void FrmClearingChargesEntry::Command6_Click() {
    if (txttrdatefrom->text().isEmpty() || txttrdateto->text().isEmpty())
        return;
    // Removes the old rows but keeps the headings. This happens before the query, so if
    // listSlabs() throws, the list stays empty.
    Grid3->setRows(1);
    Grid3->appendRows(listSlabs(session_, txtpassword->text()));
}

// Any answer but Yes stops before anything is read or deleted. The slab is named by the row id, if
// one is held, and the firm number. A refusal over the password locks the form and keeps its
// contents.
void FrmClearingChargesEntry::Command7_Click() {
    if (ui::dialogs().message(
            {ui::applicationTitle(), QStringLiteral("Are you Sure to Delete "), ui::Icon::Question, ui::Buttons::YesNo},
            this) != ui::Answer::Yes)
        return;
    bool held = false;
    const qint64 rowId = TXTRID->text().toLongLong(&held);
    if (deleteSlab(session_, txtpassword->text(), held ? std::optional<qint64>(rowId) : std::nullopt,
                   txtfirmnumber->text()) == SlabOutcome::NotAllowed) {
        guarded(false);
        return;
    }
    Command2_Click();
    Command6_Click();
}

// Only a click on a filled firm number, in column 1 below the headings, loads a slab; clicks
// elsewhere do nothing.
void FrmClearingChargesEntry::listPick(int row, int col) {
    if (col != 1 || row < 1 || Grid3->text(row, 1).isEmpty())
        return;
    // Names the boxes for grid columns 1 to 19 in list order: FUT has index 3 and is read from
    // column 4. REMARK is in capitals here because it is a key of boxes_, while the list heading
    // is in small letters.
    const QStringList columns = {
        "FIRMNUMBER", "TRDATE",   "OOWNCODE",        "FUT",       "OPT",     "EXCD",    "MAXPDAY", "MAXPMONTH",
        "REMARK",     "DTOFTRAN", "MINPMONTH",       "FIXPMONTH", "FUT_IRF", "OPT_IRF", "DLYCHRG", "OPT_DAILY_TOP5",
        "JOBB_CM",    "DELV_CM",  "DLYCHRG_MINMONTH"};
    for (int c = 0; c < columns.size(); ++c)
        if (QLineEdit* b = box(columns[c]))
            b->setText(Grid3->text(row, c + 1));
    // EXCD has no line box, so the loop passed over it. Setting the combo from code does not
    // recompute the firm number, and the one from the list stands.
    txtexcd->setCurrentText(Grid3->text(row, 6));
    txttrdatefrom->setText(Grid3->text(row, 10));
    // From here on, save and delete pass the id of the picked slab.
    TXTRID->setText(Grid3->text(row, 20));
    TXTMODDATE->setText(Grid3->text(row, 21));
    // Must follow the loop, which has just copied the slab's stored date into this box; a picked
    // slab is offered with today's date instead.
    box("TRDATE")->setText(today());
}

}  // namespace velto::billing
