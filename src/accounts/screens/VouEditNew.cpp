/*
 * Lists the voucher lines of one day and exchange and turns a click on one of them into an answer
 * for the opener. Show builds a request from the boxes, reads the lines into listed_ and keeps the
 * request in shown_. A click on the pick column joins the line with shown_, fills answer_ and
 * closes the window. Grid row n stands for listed_[n - 1], so the two must be refilled together.
 * Leaving without a pick returns answer_ as it was initialised.
 */
#include "VouEditNew.h"

#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

constexpr int kPick = 1;
// The description is what the user sees. The code travels as item data and is what Command1_Click
// puts in the request.
const std::pair<const char*, const char*> kTypes[] = {{"All Type", ""},
                                                      {"Bank Payment Voucher", "BPV"},
                                                      {"Bank Receipt Voucher", "BRV"},
                                                      {"Cash Payment Voucher", "CPV"},
                                                      {"Cash Receipt Voucher", "CRV"},
                                                      {"Journal Voucher", "JV"}};

}  // namespace

VouEditNew::VouEditNew(Session& session, const QString& exchange, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("VouEditNew"));
    setWindowTitle(QStringLiteral("Voucher Edit(New)"));
    Combo2 = new QComboBox(this);
    Combo2->addItems(session_.exchanges);
    // The opener's exchange wins over the session's current one. The combo is not editable, so a
    // name missing from its list leaves the selection unchanged.
    Combo2->setCurrentText(exchange.isEmpty() ? session_.currentExchange : exchange);
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    Combo1 = new QComboBox(this);
    for (const auto& [description, code] : kTypes)
        Combo1->addItem(QString::fromLatin1(description), QString::fromLatin1(code));
    Text3 = ui::textBox(this, 20);
    Check1 = new QCheckBox(QStringLiteral("UnPosted Only"), this);
    FGrid1 = new grid::Grid(this);
    // Column 0 is the fixed one, column 1 the pick column without a heading, 2 to 7 hold the
    // visible text, and 8 holds the control number and is hidden below.
    FGrid1->setCols(9);
    FGrid1->setRows(1);
    const QStringList headings{QString(),
                               QStringLiteral("Account Description"),
                               QStringLiteral("Narration"),
                               QStringLiteral("Bill No"),
                               QStringLiteral("Cheque No"),
                               QStringLiteral("Debit"),
                               QStringLiteral("Credit"),
                               QString()};
    for (int col = 1; col <= headings.size(); ++col)
        FGrid1->setText(0, col, headings[col - 1]);
    FGrid1->setColHidden(8, true);
    FGrid1->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("&Show"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &VouEditNew::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(FGrid1, &grid::Grid::cellClicked, this, &VouEditNew::FGrid1_Click);
    ui::exitOnEscape(*this);

    auto* boxes = new QGridLayout;
    // Each label and field pair takes two layout columns: pair 1 uses columns 2 and 3. The check
    // box at column 1 and the buttons at column 3 therefore line up under the fields.
    const auto place = [&](int row, int col, const char* label, QWidget* field) {
        boxes->addWidget(new QLabel(QString::fromLatin1(label), this), row, col * 2);
        boxes->addWidget(field, row, col * 2 + 1);
    };
    place(0, 0, "Exchange", Combo2);
    place(0, 1, "Voucher Date", DTP1);
    place(1, 0, "Voucher Type", Combo1);
    place(1, 1, "Voucher No", Text3);
    boxes->addWidget(Check1, 2, 1);
    boxes->addLayout(ui::inRow({Command1, Command2}), 2, 3);
    auto* all = new QVBoxLayout(this);
    all->addLayout(boxes);
    all->addWidget(FGrid1, 1);
}

void VouEditNew::Command1_Click() {
    ui::guard([this] {
        // A QDateEdit holds a valid date at all times, so no check for a missing date is needed,
        // unlike in screens with plain text boxes.
        const EditListRequest request{Combo2->currentText(), DTP1->date(), Combo1->currentData().toString(),
                                      Text3->text(), Check1->isChecked()};
        // shown_ is replaced only after the read has succeeded. If the read throws, listed_,
        // shown_ and the rows on screen still belong to the same earlier request.
        listed_ = voucherEditList(session_, request);
        shown_ = request;
        FGrid1->setRows(1);
        QList<QStringList> rows;
        // The first, empty cell fills the pick column and moves the account name to column 2.
        // Debit and credit arrive as text and are not formatted here.
        for (const EditListLine& l : listed_)
            rows.append({QString(), l.accountName, l.narration, l.number, l.cheque, l.debit, l.credit,
                         QString::number(qint64(l.controlNo))});
        FGrid1->appendRows(rows);
    });
}

void VouEditNew::FGrid1_Click(int row, int col) {
    // Clicks on the heading, on other columns or below the last line are ignored, as are lines
    // with control number 0. A click on row 3 in column 1 picks listed_[2].
    if (col != kPick || row < 1 || row > listed_.size() || listed_[row - 1].controlNo == 0)
        return;
    // The line's voucher as Show read it, whatever the boxes say now: entry
    // would otherwise load it from another day, exchange or table.
    const EditListLine& line = listed_[row - 1];
    // "posted" is the reverse of the UnPosted Only box as it stood at Show: ticked gives false,
    // clear gives true.
    answer_ = {true,
               {{QStringLiteral("type"), line.number},
                {QStringLiteral("controlNo"), line.controlNo},
                {QStringLiteral("date"), shown_.date.toString(QStringLiteral("dd-MM-yyyy"))},
                {QStringLiteral("number"), line.number},
                {QStringLiteral("posted"), !shown_.unpostedOnly},
                {QStringLiteral("exchange"), shown_.exchange}}};
    // The answer is complete before the window closes, so whoever reads answer() on closing finds
    // the pick.
    close();
}

}  // namespace velto::accounts
