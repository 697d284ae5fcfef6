/*
 * Posts shortfall penalties from a chosen file and lets the account codes of a day's penalty lines
 * be edited in a grid. The trade date and exchange lead: deriveDates works out the posting dates
 * from them. Posting gathers every choice with request() and hands it to PenaltyPosting, whose
 * result says what to show and which box to focus. Editing is a separate path: Command4_Click
 * loads the lines of the day that day() names, and Command1_Click reads the grid back and saves
 * the codes. The grid itself carries what ties a row to its line between the two.
 */
#include "ShortPenal.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/penalty/PenaltyDates.h"
#include "margin/penalty/ProvisionalReversal.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");
// The fewest rows the grid has, so it looks like a ruled sheet even with no lines.
constexpr int kEmptyRows = 14;

}  // namespace

ShortPenal::ShortPenal(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ShortPenal"));
    setWindowTitle(QStringLiteral("ShortFall Penality"));
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    Text1 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Text2 = ui::textBox(this);
    // These names are lookup keys: Command13_Click finds the box to focus by the name in the
    // posting result. A name changed on one side only would find no box, and the focus would
    // silently stay where it was.
    Text1->setObjectName(QStringLiteral("Trade Date"));
    Text3->setObjectName(QStringLiteral("Posting Date"));
    Text4->setObjectName(QStringLiteral("Prov Posting Date"));
    Text2->setObjectName(QStringLiteral("File Name"));
    Command3 = ui::button(QStringLiteral("..."), this);
    Command3->setToolTip(QStringLiteral("Browse the file"));
    Check11 = new QCheckBox(QStringLiteral("Delete Postng"), this);
    auto* basis = new QGroupBox(QStringLiteral("Basis"), this);
    Option1 = new QRadioButton(QStringLiteral("Actual"), basis);
    Option2 = new QRadioButton(QStringLiteral("Short"), basis);
    Option1->setChecked(true);
    auto* basisLayout = new QHBoxLayout(basis);
    basisLayout->addWidget(Option1);
    basisLayout->addWidget(Option2);
    Check1 = new QCheckBox(QStringLiteral("Include GST"), this);
    Check1->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("Only Prov. Posting"), this);
    Command13 = ui::button(QStringLiteral("Posting"), this);
    Command2 = ui::button(QStringLiteral("Exit"), this);

    auto* edit = new QGroupBox(QStringLiteral("Edit"), this);
    Check3 = new QCheckBox(QStringLiteral("ADD EX Prefix"), edit);
    Command4 = ui::button(QStringLiteral("Show"), edit);
    Command1 = ui::button(QStringLiteral("Save"), edit);
    // Seven columns for five headings: column 5, hidden, carries the control number, and column 6,
    // with a blank heading, the stored code. Command1_Click reads both back by these positions, so
    // moving a column means changing the fill and the save together.
    Grid1 = new QTableWidget(0, 7, edit);
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Narr"), QStringLiteral("Bill No"),
                                      QStringLiteral("Debit"), QStringLiteral("Credit"), QString(), QString()});
    Grid1->setColumnHidden(5, true);
    auto* editButtons = new QHBoxLayout;
    editButtons->addWidget(Check3);
    editButtons->addWidget(Command4);
    editButtons->addWidget(Command1);
    auto* editLayout = new QVBoxLayout(edit);
    editLayout->addLayout(editButtons);
    editLayout->addWidget(Grid1);

    // The activated signal answers a user's pick and not setCurrentText, so the exchange chosen in
    // Form_Load does not run Combo1_Click.
    connect(Combo1, &QComboBox::activated, this, [this] { ui::guard([this] { Combo1_Click(); }); });
    onLostFocus(Text1, [this] { ui::guard([this] { Text1_LostFocus(); }); });
    onLostFocus(Text3, [this] { CheckDateBox(Text3); });
    connect(Command3, &QPushButton::clicked, this, &ShortPenal::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &ShortPenal::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &ShortPenal::Command1_Click);
    connect(Command13, &QPushButton::clicked, this, &ShortPenal::Command13_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    auto* file = new QHBoxLayout;
    file->addWidget(Text2, 1);
    file->addWidget(Command3);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("File Type"), Combo2);
    fields->addRow(QStringLiteral("Trade Date"), Text1);
    fields->addRow(QStringLiteral("Posting Date"), Text3);
    fields->addRow(QStringLiteral("Prov Posting Date"), Text4);
    fields->addRow(QStringLiteral("File Name"), file);
    fields->addRow(QString(), Check11);
    fields->addRow(QString(), basis);
    fields->addRow(QString(), Check1);
    fields->addRow(QString(), Check2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command13);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(edit, 1);
    ui::guard([this] { Form_Load(); });
}

// Sets the starting choices in the order they depend on one another: deriveDates reads both the
// exchange and the trade date, so these must be in place before it is called.
void ShortPenal::Form_Load() {
    Combo2->setCurrentText(QStringLiteral("1"));
    FillExchangeCombo(session_, Combo1);
    // On a list that cannot be typed into, a text that matches no entry leaves the current choice
    // alone.
    Combo1->setCurrentText(session_.currentExchange);
    Text1->setText(QDate::currentDate().toString(kDateForm));
    deriveDates(true);
    emptyGrid(kEmptyRows);
}

// Replaces the posting date, and on request the provisional one, with those PenaltyDates gives for
// the trade date and exchange. Dates typed over them earlier are lost.
void ShortPenal::deriveDates(bool provisionalToo) {
    const QDate trade = readDateText(Text1->text());
    // An empty or unreadable trade date leaves both posting dates as they were.
    if (!trade.isValid())
        return;
    const penalty::PenaltyDates dates = penalty::PenaltyDates::of(session_, trade, Combo1->currentText());
    Text3->setText(dates.posting.toString(kDateForm));
    if (provisionalToo)
        Text4->setText(dates.provisional.toString(kDateForm));
}

// A new exchange puts the trade date back to today and works out the posting date again; the
// provisional date is kept.
void ShortPenal::Combo1_Click() {
    Text1->setText(QDate::currentDate().toString(kDateForm));
    deriveDates(false);
}

void ShortPenal::Text1_LostFocus() {
    // The date check comes first, so the dates are derived from what it leaves in the box. This
    // runs each time focus leaves, even with the trade date unchanged.
    CheckDateBox(Text1);
    deriveDates(true);
}

void ShortPenal::Command3_Click() {
    const QString chosen =
        ui::dialogs().openFile(QStringLiteral("Open File To Import"), QString(),
                               QStringLiteral("Comma Separated Files (*.Csv);;All Files (*.*)"), this);
    // Cancelling the dialog gives an empty name, which must not wipe out a file chosen before.
    if (!chosen.isEmpty())
        Text2->setText(chosen);
}

// Reads all the choices at one moment, without checking them; a box with an unreadable date yields
// whatever readDateText makes of it.
penalty::PenaltyPostingRequest ShortPenal::request() const {
    penalty::PenaltyPostingRequest r;
    r.exchange = Combo1->currentText();
    r.fileType = Combo2->currentText().toInt();
    r.tradeDate = readDateText(Text1->text());
    r.postingDate = readDateText(Text3->text());
    r.provisionalDate = readDateText(Text4->text());
    r.fileName = Text2->text().trimmed();
    // The two basis buttons exclude each other, so one is enough: "Actual" travels as false.
    r.shortBasis = Option2->isChecked();
    r.includeGst = Check1->isChecked();
    r.onlyProvisional = Check2->isChecked();
    r.deleteOnly = Check11->isChecked();
    return r;
}

void ShortPenal::Command13_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        const penalty::PenaltyPostingResult result = penalty::PenaltyPosting(session_).run(request());
        // The busy pointer goes before the messages, which wait for the user to answer.
        busy.release();
        ui::dialogs().message(result.message, this);
        // A second message follows only when the run has something to say about skipped items.
        if (!result.skippedMessage.text.isEmpty())
            ui::dialogs().message(result.skippedMessage, this);
        // Empty text means no box to focus, and it must not reach findChild, which takes an empty
        // name as a match for any child widget.
        if (auto* box = result.focus.isEmpty() ? nullptr : findChild<QWidget*>(result.focus))
            box->setFocus();
    });
}

// Reverses provisional penalties using three values of the request: the exchange, the trade date
// and the provisional date. The file, basis and tick boxes play no part.
void ShortPenal::prov_pen() {
    ui::guard([this] {
        const penalty::PenaltyPostingRequest r = request();
        ui::dialogs().message(
            penalty::reverseProvisionalPenalties(session_, r.exchange, r.tradeDate, r.provisionalDate).message, this);
    });
}

// The key shared by showing and saving the lines, read afresh from the boxes at each call.
penalty::PenaltyDay ShortPenal::day() const {
    return {Combo1->currentText(), readDateText(Text1->text()), Combo2->currentText().toInt()};
}

// Gives every cell an item of its own. A new table cell has none and item() would return null,
// while loading and saving both use the items without a test.
void ShortPenal::emptyGrid(int rows) {
    Grid1->clearContents();
    Grid1->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < Grid1->columnCount(); ++column) {
            auto* cell = new QTableWidgetItem;
            // Only the code in column 0 can be edited; the remaining cells show the line or carry
            // its keys.
            if (column != 0)
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            Grid1->setItem(row, column, cell);
        }
}

void ShortPenal::Command4_Click() {
    ui::guard([this] {
        const QList<penalty::PenaltyEditRow> lines = penalty::showPenaltyLines(session_, day(), Check3->isChecked());
        // At least one spare row follows the lines: 5 lines give 14 rows, 14 give 15 and 20 give
        // 21. The grid must be rebuilt before the loop below, which writes into its items.
        emptyGrid(std::max<int>(kEmptyRows, int(lines.size()) + 1));
        for (int row = 0; row < lines.size(); ++row) {
            const penalty::PenaltyEditRow& l = lines[row];
            // The order here is the column order, the last two being the control number and the
            // stored code. Amounts show two decimals, so 12.5 becomes "12.50"; the control number
            // has none, so 1234 stays "1234" and avoids exponent form.
            const QStringList cells{l.code,
                                    l.narration,
                                    l.billNo,
                                    QString::number(l.debit, 'f', 2),
                                    QString::number(l.credit, 'f', 2),
                                    QString::number(l.controlNo, 'f', 0),
                                    l.storedCode};
            for (int column = 0; column < cells.size(); ++column)
                Grid1->item(row, column)->setText(cells[column]);
        }
    });
}

// Collects the rows that came from Show and saves their codes. Narration, bill number and amounts
// are not read back, as they cannot be edited.
void ShortPenal::Command1_Click() {
    ui::guard([this] {
        QList<penalty::PenaltyEditRow> rows;
        for (int row = 0; row < Grid1->rowCount(); ++row) {
            penalty::PenaltyEditRow r;
            // Typed codes are evened out, so " ab1 " is saved as "AB1".
            r.code = Grid1->item(row, 0)->text().trimmed().toUpper();
            r.controlNo = Grid1->item(row, 5)->text().toDouble();
            r.storedCode = Grid1->item(row, 6)->text();
            // Empty text converts to 0, so spare rows drop out here, even when a code was typed
            // into one. A loaded line whose code was blanked is left out too. Other loaded rows go
            // along whether changed or not, each with its stored code beside the new one.
            if (!r.code.isEmpty() && r.controlNo != 0)
                rows << r;
        }
        ui::dialogs().message(penalty::savePenaltyCodes(session_, day(), rows).message, this);
    });
}

}  // namespace velto::margin
