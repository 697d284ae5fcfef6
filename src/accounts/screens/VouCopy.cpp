/*
 * Two separate jobs share this window. Proceed checks two dates and a voucher number, asks for
 * confirmation and hands them to copyVoucher. Show lists the journal lines of one date, and Copy
 * passes the ticked ones to copyToCompanions. The second job hangs on listed_, which Show fills in
 * grid order: grid row n is listed_[n - 1], so the row id needed for copying never appears in a
 * cell. Ticking a line leads to refreshCompanion, which previews the companion account in the last
 * two columns.
 */
#include "VouCopy.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

// Grid positions count from the fixed column 0, so the headings start at 1 and "Select", the
// eleventh heading, is column 11. Moving a heading means changing these numbers as well.
constexpr int kCode = 2, kSelect = 11, kCopyCode = 12, kCopyName = 13;
const QString kInvalidClient = QStringLiteral("Invalid Client Code");

void say(const QString& title, const QString& text) { ui::inform(title, text); }

QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }
// A null amount stays blank, while a stored zero shows as "0.00", so the two can be told apart in
// the list.
QString amountText(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2); }

// A required date box: its message when empty, focus back into it.
bool given(QLineEdit* box, const char* missing) {
    // Blanks alone count as empty. Only presence is tested here, not whether the text is a date.
    if (!box->text().trimmed().isEmpty())
        return true;
    say(QStringLiteral("Validate"), QString::fromLatin1(missing));
    box->setFocus();
    return false;
}

// The text is normalised before it is read, and it is read afresh at each use, so no parsed date
// is kept that could differ from the box.
QDate dateOf(const QLineEdit* box) { return readDateText(normaliseDateText(box->text())); }

}  // namespace

VouCopy::VouCopy(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("VouCopy"));
    setWindowTitle(QStringLiteral("Voucher Copy"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 25);
    Text4 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Command1 = ui::button(QStringLiteral("Proceed"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Command3 = ui::button(QStringLiteral("Show"), this);
    Command4 = ui::button(QStringLiteral("Copy"), this);
    Grid3 = new grid::Grid(this);
    Grid3->setCols(14);
    Grid3->setRows(1);
    const QStringList headings{QStringLiteral("Vou Date"), QStringLiteral("Code"),      QStringLiteral("Vou No."),
                               QStringLiteral("Narr."),    QStringLiteral("ChqNo."),    QStringLiteral("Debit"),
                               QStringLiteral("Credit"),   QStringLiteral("ControlNo"), QStringLiteral("BillDate"),
                               QStringLiteral("RelDate"),  QStringLiteral("Select"),    QStringLiteral("Copy Code"),
                               QStringLiteral("Copy Name")};
    for (int col = 1; col <= headings.size(); ++col)
        Grid3->setText(0, col, headings[col - 1]);
    // The whole grid starts locked. Command3_Click unlocks the Select column once there are lines
    // to tick.
    Grid3->setReadOnly(grid::Range::all(), true);
    Grid3->setColKind(kSelect, grid::CellKind::CheckBox);
    for (int col : {6, 7})
        Grid3->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);

    connect(Command1, &QPushButton::clicked, this, &VouCopy::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    ui::exitOnEscape(*this);
    connect(Command3, &QPushButton::clicked, this, &VouCopy::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &VouCopy::Command4_Click);
    // refreshCompanion writes columns 12 and 13 itself. The column test ends any change signal
    // raised by those writes, so the refresh cannot call itself again.
    connect(Grid3, &grid::Grid::cellChanged, this, [this](int row, int col) {
        if (col == kSelect)
            refreshCompanion(row);
    });
    // Leaving the Select cell is a second trigger for the same refresh. Running it twice gives the
    // same columns, as they are worked out from the row alone.
    connect(Grid3, &grid::Grid::leaveCell, this, [this](int row, int col, int, int, bool&) {
        if (col == kSelect)
            refreshCompanion(row);
    });
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        UpperCaseBox(box);
    for (QLineEdit* box : {Text1, Text2, Text4})
        onGotFocus(box, [box] { SelectAllText(box); });
    // Text2 is left out because it holds a voucher number, not a date.
    for (QLineEdit* box : {Text1, Text3, Text4})
        onLostFocus(box, [box] { CheckDateBox(box); });

    auto* existing = new QGroupBox(QStringLiteral("Existing Voucher"), this);
    auto* existingBoxes = new QGridLayout(existing);
    existingBoxes->addWidget(new QLabel(QStringLiteral("Date"), existing), 0, 0);
    existingBoxes->addWidget(Text1, 0, 1);
    existingBoxes->addWidget(new QLabel(QStringLiteral("Voucher No"), existing), 1, 0);
    existingBoxes->addWidget(Text2, 1, 1);
    auto* fresh = new QGroupBox(QStringLiteral("New Voucher"), this);
    auto* freshBoxes = new QGridLayout(fresh);
    freshBoxes->addWidget(new QLabel(QStringLiteral("Date"), fresh), 0, 0);
    freshBoxes->addWidget(Text4, 0, 1);
    auto* lines = new QHBoxLayout;
    lines->addWidget(new QLabel(QStringLiteral("Vou Date"), this));
    lines->addWidget(Text3);
    lines->addWidget(Command3);
    lines->addWidget(Command4);
    lines->addStretch();
    auto* all = new QVBoxLayout(this);
    all->addLayout(ui::inRow({existing, fresh}));
    all->addLayout(ui::inRow({Command1, Command2}));
    all->addLayout(lines);
    all->addWidget(Grid3, 1);
}

void VouCopy::Command1_Click() {
    if (!given(Text1, "Existing Voucher Date is Missing"))
        return;
    if (Text2->text().trimmed().isEmpty()) {
        say(QStringLiteral("Validate"), QStringLiteral("Voucher No is Missing"));
        Text2->setFocus();
        return;
    }
    if (!given(Text4, "New Voucher Date is Missing"))
        return;
    // The question comes after all three checks, so nobody is asked to confirm an incomplete copy.
    if (!ui::askYesNo(QStringLiteral("Confirm"), QStringLiteral("Are you sure to Copy Voucher to New Date"), this))
        return;
    ui::guard([this] {
        const VoucherCopyOutcome done = copyVoucher(session_, {dateOf(Text1), Text2->text().trimmed(), dateOf(Text4)});
        if (done.refusal) {
            ui::dialogs().message(*done.refusal, this);
            // The focus depends on the exact wording of the refusal. If copyVoucher words it
            // differently, the message still appears but the cursor no longer returns to the
            // voucher number.
            if (done.refusal->text == QLatin1String("Voucher No does not Exist"))
                Text2->setFocus();
            return;
        }
        say(QStringLiteral("Messsage"), QStringLiteral("Voucher Copied Successfully"));
    });
}

void VouCopy::Command3_Click() {
    if (!given(Text3, "Voucher Date is Missing"))
        return;
    ui::guard([this] {
        // The lines are read before the grid is cut back. If the read throws, listed_ and the rows
        // on screen are both still the old ones and still match.
        listed_ = companionLines(session_, dateOf(Text3));
        Grid3->setRows(1);
        // Ten cells are given for thirteen columns, so Select, Copy Code and Copy Name start blank
        // and earlier ticks are gone.
        QList<QStringList> rows;
        for (const CompanionLine& l : listed_)
            rows.append({dateText(l.date), l.code, l.number, l.narration, l.cheque, amountText(l.debit),
                         amountText(l.credit), QString::number(qint64(l.controlNo)), dateText(l.billDate),
                         dateText(l.releaseDate)});
        Grid3->appendRows(rows);
        // The new rows are locked as a whole, then the Select column is opened from row 1 to the
        // last. With no lines that range would run from 1 to 0, hence the test on the row count.
        Grid3->setReadOnly(grid::Range::all(), true);
        if (Grid3->rows() > 1)
            Grid3->setReadOnly(grid::Range{1, kSelect, Grid3->rows() - 1, kSelect}, false);
    });
}

void VouCopy::refreshCompanion(int row) {
    if (row < 1 || row >= Grid3->rows())
        return;
    // A ticked box reads as "1". Any other text clears the preview, so an unticked row shows no
    // companion left over from before.
    if (Grid3->text(row, kSelect) != QLatin1String("1")) {
        Grid3->setText(row, kCopyCode, QString());
        Grid3->setText(row, kCopyName, QString());
        return;
    }
    const QString code = Grid3->text(row, kCode);
    if (code.isEmpty())
        return;
    ui::guard([&] {
        // An unknown companion code is still shown, with the invalid-client text as its name. The
        // row stays ticked, and Command4_Click still passes its id on.
        const QString companion = companionCode(code);
        Grid3->setText(row, kCopyCode, companion);
        Grid3->setText(row, kCopyName,
                       PartyExists(session_, companion) ? GetPartyName(session_, companion) : kInvalidClient);
    });
}

void VouCopy::Command4_Click() {
    ui::guard([this] {
        // Ticks in rows 2 and 5 collect the ids of listed_[1] and listed_[4]. The loop is bounded
        // by the grid and by listed_, so a row without a line behind it is not looked up. With
        // nothing ticked, the empty list is passed on as it is.
        QList<double> ticked;
        for (int row = 1; row < Grid3->rows() && row <= listed_.size(); ++row)
            if (Grid3->text(row, kSelect) == QLatin1String("1"))
                ticked << listed_[row - 1].rowId;
        if (const auto refusal = copyToCompanions(session_, ticked)) {
            ui::dialogs().message(*refusal, this);
            return;
        }
        say(QStringLiteral("Messsage"), QStringLiteral("Voucher Copied Successfully"));
        // Listing again clears the ticks, so a second press of Copy does not resend the same
        // lines. It uses the date that Text3 holds now.
        Command3_Click();
    });
}

}  // namespace velto::accounts
