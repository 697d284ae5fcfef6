/*
 * Lists unposted vouchers and releases or cancels them, singly or all together. Show reads the
 * filter boxes and fills listed_, and from then on vouchers are identified from that list and not
 * from the grid's text. A click turns a grid row into an index, kept in chosen_ and clicked_, and
 * listedKey() builds the voucher's key from it. Release and cancel need such a selection, while
 * Release All hands over the whole list. When the work is done each runs Show again, which drops
 * the selection before the list is replaced, so an old index is not applied to a new list.
 */
#include "Vou_Rel.h"

#include "accounts/VoucherType.h"
#include "common/AccountsOwner.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

// The position here is the grid column, and Command1_Click fills its cells in the same order,
// starting at column 1. Column 10 holds the row id and is hidden; column 12 holds the series and
// has no heading. A column added here needs its cell there too.
const QStringList kHeadings = {QString(),
                               QStringLiteral("Type"),
                               QStringLiteral("Vou Date"),
                               QStringLiteral("Code"),
                               QStringLiteral("Account Description"),
                               QStringLiteral("Narration"),
                               QStringLiteral("Cheque No"),
                               QStringLiteral("Debit"),
                               QStringLiteral("Credit"),
                               QStringLiteral("UserId"),
                               QString(),
                               QStringLiteral("Branch"),
                               QString()};
// Two shades that alternate from voucher to voucher, so the lines of one voucher read as a block.
const QColor kBands[] = {QColor(220, 234, 241), QColor(187, 215, 232)};

// Used for the filter's date and for the release date, so both accept the same ways of typing.
QDate dateOf(const QLineEdit* box) { return readDateText(normaliseDateText(box->text())); }

void message(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Message")) {
    ui::dialogs().message(ui::Message{title, text, ui::Icon::Information}, parent);
}

}  // namespace

// Lays out filters, grid, selection boxes and buttons, then loads the combo lists. Nothing is
// listed until the user asks for Show.
Vou_Rel::Vou_Rel(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("Vou_Rel"));
    setWindowTitle(QStringLiteral("Voucher Release"));
    Combo3 = new QComboBox(this);
    // In an editable combo setCurrentText keeps text that is not in the list, so the session's
    // exchange is shown below even if the list lacks it.
    Combo3->setEditable(true);
    Text1 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo2 = new QComboBox(this);
    Text8 = ui::textBox(this, 10);
    UpperCaseBox(Text8);
    Text10 = ui::textBox(this, 7);
    Combo6 = new QComboBox(this);
    Combo4 = new QComboBox(this);
    Combo4->addItems(orderKeys());
    Combo5 = new QComboBox(this);
    Combo5->addItems({QStringLiteral("Asc"), QStringLiteral("Desc")});
    Grid1 = new grid::Grid(this);
    Grid1->setCols(int(kHeadings.size()));
    for (int col = 1; col < kHeadings.size(); ++col)
        Grid1->setText(0, col, kHeadings[col]);
    Grid1->setColHidden(10, true);
    Grid1->setReadOnly(grid::Range::all(), true);
    Text3 = ui::textBox(this, 10);
    Text5 = ui::textBox(this);
    Text2 = ui::textBox(this);
    Text14 = ui::textBox(this);
    // Text3 is left out on purpose: its date can be changed before a release, while these three
    // only show what was clicked.
    for (QLineEdit* shown : {Text5, Text2, Text14})
        shown->setReadOnly(true);
    Check1 = new QCheckBox(QStringLiteral("Single Entry Release"), this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command3 = ui::button(QStringLiteral("Release(F9)"), this);
    Command4 = ui::button(QStringLiteral("Delete(Ctr+D)"), this);
    Command6 = ui::button(QStringLiteral("Release All"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &Vou_Rel::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Vou_Rel::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Vou_Rel::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &Vou_Rel::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &Vou_Rel::Command2_Click);
    new QShortcut(QKeySequence(Qt::Key_F8), this, [this] { Command1_Click(); });
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { Command3_Click(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this, [this] { Command4_Click(); });
    ui::exitOnEscape(*this, [this] { Command2_Click(); });
    // The column is ignored: a click anywhere on a line selects it.
    connect(Grid1, &grid::Grid::cellClicked, this, [this](int row, int) { Grid1_Click(row); });
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    onLostFocus(Text3, [this] { CheckDateBox(Text3); });

    auto* filters = new QGridLayout;
    const auto place = [&](int row, int col, const char* label, QWidget* field) {
        filters->addWidget(new QLabel(QString::fromLatin1(label), this), row, col * 2);
        filters->addWidget(field, row, col * 2 + 1);
    };
    place(0, 0, "Exchange", Combo3);
    place(0, 1, "Voucher Date", Text1);
    place(0, 2, "Branch ID", Combo1);
    place(1, 0, "Voucher Type", Combo2);
    place(1, 1, "Selective Client", Text8);
    place(1, 2, "Cheque No", Text10);
    place(2, 0, "User ID", Combo6);
    place(2, 1, "Order By", Combo4);
    filters->addWidget(Combo5, 2, 4);
    auto* selection = new QHBoxLayout;
    for (const auto& [label, box] : {std::pair{"Voucher Date", Text3}, std::pair{"Account Code", Text5},
                                     std::pair{"Bank/Cash Code", Text2}, std::pair{"Vou Series", Text14}}) {
        selection->addWidget(new QLabel(QString::fromLatin1(label), this));
        selection->addWidget(box);
    }
    selection->addWidget(Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command3, Command4, Command6, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(Grid1);
    layout->addLayout(selection);
    layout->addLayout(buttons);

    ui::guard([this] {
        rereadAccountsOwner(session_);
        FillExchangeCombo(session_, Combo3);
        Combo3->setCurrentText(session_.currentExchange);
        auto branches =
            session_.db().query(QStringLiteral("SELECT NAME FROM %1 WHERE CODE IS NOT NULL AND NAME IS NOT NULL")
                                    .arg(session_.table(tables::BRANCHMST)));
        while (branches.next())
            Combo1->addItem(branches.text(0));
        // Clears the branch that adding items may have selected; filter() reads an empty text as
        // no branch.
        Combo1->setCurrentIndex(-1);
        // Each entry carries its type code as data, which is what filter() reads. "All" carries an
        // empty string, and with nothing selected the data also reads as empty, so both give the
        // same typeCode.
        for (const VoucherType& type : VoucherType::all())
            Combo2->addItem(type.description, type.code);
        Combo2->addItem(QStringLiteral("All"), QString());
        Combo2->setCurrentIndex(-1);
        Combo4->setCurrentText(QStringLiteral("Voucher No"));
        // Added first, so it becomes the current entry and the starting filter covers all users.
        Combo6->addItem(QStringLiteral("All"));
        auto users =
            session_.db().query(QStringLiteral("SELECT USERID FROM %1 WHERE USERID IS NOT NULL ORDER BY USERID")
                                    .arg(session_.table(tables::USERFILE)));
        while (users.next())
            Combo6->addItem(users.text(0));
    });
    // A heading and nine blank lines. It stands outside the guarded block, so the empty grid does
    // not depend on the lookups above.
    Grid1->setRows(10);
}

// Collects the boxes into one filter. It queries the database for the branch, so it can fail and
// is called within a guarded block.
UnpostedFilter Vou_Rel::filter() const {
    UnpostedFilter f;
    f.exchange = Combo3->currentText().trimmed();
    f.date = dateOf(Text1);
    // The combo shows names but the filter needs the code. A typed name that matches no branch
    // leaves the code empty, as when no branch is given.
    if (!Combo1->currentText().isEmpty())
        f.branchCode =
            session_.db()
                .scalar(QStringLiteral("SELECT CODE FROM %1 WHERE NAME = ?").arg(session_.table(tables::BRANCHMST)),
                        {Combo1->currentText()})
                .toString();
    f.typeCode = Combo2->currentData().toString();
    f.client = Text8->text();
    f.cheque = Text10->text();
    f.user = Combo6->currentText();
    f.orderBy = Combo4->currentText();
    f.descending = Combo5->currentText() == QLatin1String("Desc");
    return f;
}

// An index of -1 means nothing is chosen. Indexes and boxes are reset together, so the boxes do
// not go on showing a voucher that can no longer be acted on.
void Vou_Rel::clearSelection() {
    chosen_ = clicked_ = -1;
    for (QLineEdit* box : {Text3, Text5, Text2, Text14})
        box->clear();
}

void Vou_Rel::Command1_Click() {
    ui::guard([this] {
        // Every Show forgets the chosen voucher: a cancelled one is never released.
        clearSelection();
        listed_ = listUnposted(session_, filter());
        // Shrinking to the heading first discards the old lines with their text and colours. The
        // second call gives one row per line plus the heading, but at least 10: 3 lines give 10
        // rows, 40 give 41.
        Grid1->setRows(1);
        Grid1->setRows(std::max<int>(10, int(listed_.size()) + 1));
        int band = 0;
        for (int i = 0; i < listed_.size(); ++i) {
            const UnpostedLine& l = listed_[i];
            // The shade flips when the control number differs from the line before. Control
            // numbers 7, 7, 8, 9 give bands 0, 0, 1, 0. It compares neighbours only, so a voucher
            // whose lines are listed apart is not shaded as one block.
            if (i > 0 && l.controlNo != listed_[i - 1].controlNo)
                band = 1 - band;
            const int row = i + 1;
            const QStringList cells = {l.type,
                                       l.date.toString(QStringLiteral("dd-MM-yyyy")),
                                       l.code,
                                       l.name,
                                       l.narration,
                                       l.cheque,
                                       format::plainForm(l.debit),
                                       format::plainForm(l.credit),
                                       l.userId,
                                       l.rowId.toString(),
                                       l.branch,
                                       l.series};
            for (int col = 1; col <= cells.size(); ++col)
                Grid1->setText(row, col, cells[col - 1]);
            Grid1->setBackColor(grid::Range{row, 1, row, 12}, kBands[band]);
        }
    });
}

// Grid row 1 is listed_[0]. The selection is cleared before the range test, so a click on the
// heading or on a blank filler row deselects: with 3 lines listed, rows 4 to 9 do so.
void Vou_Rel::Grid1_Click(int row) {
    clearSelection();
    if (row < 1 || row > listed_.size())
        return;
    chosen_ = clicked_ = row - 1;
    const UnpostedLine& l = listed_[chosen_];
    Text3->setText(l.date.toString(QStringLiteral("dd-MM-yyyy")));
    Text5->setText(l.code);
    Text2->setText(l.bankCash);
    Text14->setText(l.series);
}

// Needs a valid chosen_, so callers test selected() first. The date in the key is the listed one,
// whatever Text3 now says, because the key has to find the voucher as it is stored.
VoucherKey Vou_Rel::listedKey() const {
    const UnpostedLine& l = listed_[chosen_];
    return VoucherKey{l.date, l.type, l.exchange, l.controlNo};
}

void Vou_Rel::Command3_Click() {
    if (!selected())
        return;
    ui::guard([this] {
        // Read from the box and not from the list, as the user may have typed another date. An
        // unreadable one stops the release and keeps the selection.
        const QDate date = dateOf(Text3);
        if (!date.isValid()) {
            message(this, QStringLiteral("Invalid Date"), QStringLiteral("Validate"));
            return;
        }
        // The key finds the voucher, while the date beside it is the one from the box. With Check1
        // ticked the row id of the clicked line goes along; otherwise it is null and no single
        // line is named.
        const ChosenVoucher chosen{listedKey(), date, Text14->text(),
                                   Check1->isChecked() ? listed_[clicked_].rowId : QVariant()};
        // A refusal is an expected outcome with its own message. It returns without a new Show, so
        // the list and selection stay for another try; other exceptions pass on to the guard.
        try {
            releaseChosen(session_, chosen);
        } catch (const VoucherRefused& e) {
            ui::dialogs().message(e.message(), this);
            return;
        }
        message(this, QStringLiteral("Voucher Released Successfully"));
        Command1_Click();
    });
}

void Vou_Rel::Command6_Click() {
    ui::guard([this] {
        if (!ui::askYesNo(QStringLiteral("Confirm"), QStringLiteral("Are You Sure to Release All Vouchers"), this))
            return;
        // "All" means the lines of the last Show, with the filter it used. Vouchers entered since
        // then, or left out by the filter, are not handed over.
        if (listed_.isEmpty())
            return;
        // The message comes from the result itself, and the list is read again whatever it says,
        // so what remains unposted stays visible.
        ui::dialogs().message(releaseAll(session_, listed_).message(), this);
        Command1_Click();
    });
}

// Check1 plays no part here: the voucher's key is passed without a row id, whichever of its lines
// was clicked.
void Vou_Rel::Command4_Click() {
    if (!selected())
        return;
    ui::guard([this] {
        cancelVoucher(session_, listedKey());
        message(this, QStringLiteral("Voucher Successfully Cancelled"));
        Command1_Click();
    });
}

void Vou_Rel::Command2_Click() { close(); }

}  // namespace velto::accounts
