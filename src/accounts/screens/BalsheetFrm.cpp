/*
 * Shows a balance sheet in a grid whose rows and captions are laid out once, in the constructor,
 * from fixedGroups(). ShowTrial then turns the period boxes into a Period, keeps the result of
 * balanceSheetGrid in sheet_ and writes its lines by row and side; ShowTotal follows with the
 * totals from sheet_ and adds rows for what lies outside them. A double-click hands a caption and
 * the dates in the boxes on to the detail window.
 */
#include "BalsheetFrm.h"

#include "GroupDetailWindow.h"
#include "PeriodBoxes.h"
#include "TrialSumm2.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {
// Row 0 is hidden, row 1 holds the headings, and the total sits in row 11, below the rows 2 to 10
// that clearAmounts resets. Rows from 12 on come and go in ShowTotal.
constexpr int kTotalRow = 11;
const QColor kBand(187, 210, 221);
}  // namespace

BalsheetFrm::BalsheetFrm(Session& session, ScreenRegistry& windows, QWidget* parent)
    : QWidget(parent), session_(session), windows_(windows) {
    setObjectName(QStringLiteral("BalsheetFrm"));
    setWindowTitle(QStringLiteral("Balance Sheet"));
    auto* top = new QGridLayout;
    const PeriodBoxes boxes = makePeriodBoxes(this, top);
    Option1 = boxes.Option1;
    Option2 = boxes.Option2;
    Label1 = boxes.Label1;
    Text1 = boxes.Text1;
    Label3 = boxes.Label3;
    Text2 = boxes.Text2;
    Command2 = ui::button(QStringLiteral("Show(F8)"), this);
    Command1 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(5);
    Grid1->setRows(kTotalRow + 1);
    Grid1->setRowHeight(0, 0);
    Grid1->setColWidth(0, 0);
    // Column c takes widths[c - 1] times 8, as column 0 is hidden and has no entry: column 1
    // becomes 200 wide, column 2 becomes 128.
    const int widths[] = {25, 16, 25, 15};
    for (int c = 1; c <= 4; ++c)
        Grid1->setColWidth(c, widths[c - 1] * 8);
    for (int c : {2, 4}) {
        Grid1->setColKind(c, grid::CellKind::Number);
        Grid1->setColFormat(c, QStringLiteral("0.00"));
    }
    Grid1->setText(1, 1, QStringLiteral("LIABILITIES"));
    Grid1->setText(1, 2, QStringLiteral("   Amount(in Rs.)"));
    Grid1->setText(1, 3, QStringLiteral("ASSETS"));
    Grid1->setText(1, 4, QStringLiteral("   Amount(in Rs.)"));
    for (const FixedGroup& g : fixedGroups())
        Grid1->setText(g.row, g.side == Side::Liabilities ? 1 : 3, QString::fromLatin1(g.caption));
    Grid1->setText(kTotalRow, 1, QStringLiteral("Total"));
    Grid1->setBackColor(grid::Range::row(1), kBand);
    Grid1->setBackColor(grid::Range::row(kTotalRow), kBand);
    Grid1->setReadOnly(grid::Range::all(), true);
    clearAmounts();

    connect(Option1, &QRadioButton::clicked, this, &BalsheetFrm::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &BalsheetFrm::Option2_Click);
    connect(Command2, &QPushButton::clicked, this, &BalsheetFrm::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_F8, this), &QShortcut::activated, this, &BalsheetFrm::Command2_Click);
    ui::exitOnEscape(*this);
    connect(Grid1, &grid::Grid::cellDoubleClicked, this, &BalsheetFrm::Grid1_DblClick);
    for (QLineEdit* box : {Text1, Text2})
        onLostFocus(box, [this, box] {
            QString text = box->text();
            if (text.isEmpty())
                return;
            if (CheckDateText(session_, text))
                box->setText(session_.vars.validDateText);
            else {
                ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), ui::Icon::Information,
                               ui::Buttons::Ok, this);
                box->setFocus();
            }
        });

    top->addWidget(Command2, 0, 3);
    top->addWidget(Command1, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid1, 1);
    resize(720, 420);

    // setChecked does not emit clicked, so the handler is called by hand. It must run before
    // ShowTrial, which reads the date it fills in.
    Option1->setChecked(true);
    Option1_Click();
    ShowTrial();
}

// Puts "0" in rows 2 to 9 and blanks row 10, in the amount columns 2 and 4. The total row is left
// to ShowTotal.
void BalsheetFrm::clearAmounts() {
    for (int row = 2; row <= 10; ++row)
        for (int c : {2, 4})
            Grid1->setText(row, c, row <= 9 ? QStringLiteral("0") : QString());
}

// Starts from the last day of the financial year and overwrites a date typed before. Text2 is
// hidden but keeps its text.
void BalsheetFrm::Option1_Click() {
    Text1->setText(session_.vars.finYrTo.toString(QStringLiteral("dd-MM-yyyy")));
    Text2->setVisible(false);
    Label3->setVisible(false);
    Label1->setText(QStringLiteral("As On Date"));
}

void BalsheetFrm::Option2_Click() {
    Text1->setText(session_.vars.finYrFrom.toString(QStringLiteral("dd-MM-yyyy")));
    Text2->setText(session_.vars.finYrTo.toString(QStringLiteral("dd-MM-yyyy")));
    Text2->setVisible(true);
    Label3->setVisible(true);
    Label1->setText(QStringLiteral("Date From"));
}

std::optional<Period> BalsheetFrm::period() const { return periodOf({Option1, Option2, Label1, Text1, Label3, Text2}); }

void BalsheetFrm::Command2_Click() {
    // Needed first: ShowTrial writes amounts just for the rows that sheet_ has lines for, so
    // others would keep those of the earlier period.
    clearAmounts();
    ShowTrial();
}

void BalsheetFrm::ShowTrial() {
    ui::guard([&] {
        const auto shown = period();
        // An empty date matches no ledger line: every amount 0.
        sheet_ = shown ? balanceSheetGrid(session_, *shown) : BalanceSheetGrid{};
        // Without a period the fixed groups are added with default amounts, so the loop below
        // still has a line to write for each of them.
        if (!shown)
            for (const FixedGroup& g : fixedGroups())
                sheet_.lines.append({QString::fromLatin1(g.caption), g.side, g.row, {}});
        for (const SheetLine& line : sheet_.lines)
            Grid1->setText(line.row, line.side == Side::Liabilities ? 2 : 4, line.amount.text());
        ShowTotal();
    });
}

void BalsheetFrm::ShowTotal() {
    Grid1->setText(kTotalRow, 2, sheet_.liabilities.text());
    Grid1->setText(kTotalRow, 4, sheet_.assets.text());
    // What counts in neither total shows apart below it: the codes missing
    // from the master under their own line, which opens them as any group
    // does, then what the two sides differ by.
    int row = kTotalRow + 1;
    // Cuts the grid back to 12 rows, 0 to 11, dropping what an earlier call added.
    Grid1->setRows(row);
    // row is taken by reference and moves on after each use: with both parts present, the missing
    // codes land in row 12 and the difference in row 13; the difference alone takes row 12.
    const auto apart = [&](const QString& caption, const Paise& amount) {
        Grid1->setRows(row + 1);
        Grid1->setText(row, 1, caption);
        Grid1->setText(row, 2, amount.text());
        ++row;
    };
    if (sheet_.notInMaster)
        apart(QString::fromLatin1(kNotInMaster), *sheet_.notInMaster);
    if (sheet_.difference)
        apart(QStringLiteral("Difference"), *sheet_.difference);
}

void BalsheetFrm::Grid1_DblClick(int row, int col) {
    // The line for missing codes sits below the total, outside the row limit tested next, so it is
    // recognised by its caption.
    const bool missing = col == 1 && Grid1->text(row, col) == QLatin1String(kNotInMaster);
    if (!missing && ((col != 1 && col != 3) || row < 1 || row > 8))
        return;
    QString group = Grid1->text(row, col);
    if (group.isEmpty())
        return;
    // Both sundry captions are swapped for kClientsGroup before the detail window is asked for.
    if (group == QLatin1String(kSundryCreditors) || group == QLatin1String(kSundryDebtors))
        group = QString::fromLatin1(kClientsGroup);
    ui::guard([&] {
        showGroupDetail(windows_, QStringLiteral("TrialSumm2"),
                        periodInputs(Option1->isChecked(), Text1->text(), Text2->text(), group));
    });
}

}  // namespace velto::accounts
