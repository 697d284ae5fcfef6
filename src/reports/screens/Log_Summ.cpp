/*
 * Counts a day's logged changes to clients and vouchers and lets the user drill down from a count
 * to its list, and from a listed client to the detail. Grid1_Click copies the day and kind of
 * change into the client or voucher panel and runs that panel's query; Grid2_Click does the same
 * from the client list into the detail panel. Handlers pass values on through the visible boxes,
 * so those must be filled before the next handler is called. The panels can also be used alone,
 * with their own dates, options and Show buttons.
 */
#include "Log_Summ.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "reports/compliance/ChangeLogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace compliance;

namespace {

// Views three radio buttons as one ChangeKind, without owning them. The members are filled by
// position, so callers must list them as New, Change, Deleted; in two panels the button numbers
// run downwards, as in {Option9, Option8, Option7}.
struct KindOptions {
    QRadioButton *added, *changed, *deleted;
    ChangeKind kind() const {
        // New is the fallback when neither of the other two is checked.
        return changed->isChecked() ? ChangeKind::Change : deleted->isChecked() ? ChangeKind::Deleted : ChangeKind::New;
    }
    void select(ChangeKind kind) const {
        (kind == ChangeKind::Change ? changed : kind == ChangeKind::Deleted ? deleted : added)->setChecked(true);
    }
};

// Creates the buttons and stores them in the dialog's members through the reference parameters;
// layOut uses only those and drops the returned value. The separate QButtonGroup keeps each trio
// exclusive whichever parent its buttons have.
KindOptions kindOptions(QWidget* parent, QRadioButton*& added, QRadioButton*& changed, QRadioButton*& deleted) {
    added = new QRadioButton(QStringLiteral("New"), parent);
    changed = new QRadioButton(QStringLiteral("Change"), parent);
    deleted = new QRadioButton(QStringLiteral("Deleted"), parent);
    auto* group = new QButtonGroup(parent);
    for (QRadioButton* option : {added, changed, deleted})
        group->addButton(option);
    added->setChecked(true);
    return {added, changed, deleted};
}

// Stacks a form of labelled boxes, a row of buttons and a grid in a frame. The boxes arrive as
// children of the dialog, and the frame's layout makes them children of the frame, so hiding the
// frame hides them too.
QGroupBox* panel(const QString& caption, QWidget* parent, std::initializer_list<std::pair<QString, QWidget*>> boxes,
                 std::initializer_list<QWidget*> buttons, grid::Grid* grid) {
    auto* frame = new QGroupBox(caption, parent);
    auto* fields = new QFormLayout;
    for (const auto& [label, box] : boxes)
        fields->addRow(label, box);
    fields->addRow(ui::inRow(buttons));
    auto* page = new QVBoxLayout(frame);
    page->addLayout(fields);
    page->addWidget(grid, 1);
    return frame;
}

}  // namespace

Log_Summ::Log_Summ(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Log_Summ"));
    setWindowTitle(QStringLiteral("Log Summary"));
    layOut();
    // The day starts as the server's date, not that of the local machine.
    Text1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
    FillExchangeCombo(session_, Combo1);
    // This combo is not editable, so an exchange missing from the list leaves the selection as
    // FillExchangeCombo left it.
    Combo1->setCurrentText(session_.currentExchange);
    // The client and voucher panels take turns in the same place; the client panel shows first.
    Frame3->setVisible(false);
}

void Log_Summ::layOut() {
    Combo1 = new QComboBox(this);
    Text1 = dateBox(this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = listGrid(
        this, {QStringLiteral("Option"), QStringLiteral("New"), QStringLiteral("Change"), QStringLiteral("Deleted")});
    // Row 0 holds the headings. Command1_Click and Grid1_Click rely on clients being row 1 and
    // vouchers row 2.
    Grid1->setRows(3);
    Grid1->setText(1, 1, QStringLiteral("Client Master"));
    Grid1->setText(2, 1, QStringLiteral("Vouchers"));

    Text2 = dateBox(this);
    Text3 = dateBox(this);
    kindOptions(this, Option1, Option2, Option3);
    Command3 = ui::button(QStringLiteral("Show"), this);
    Picture2 = ui::button(QStringLiteral("XLS"), this);
    // "Code" must stay in column 1, where Grid2_Click reads the client.
    Grid2 = listGrid(this, {"Code", "Name", "Branch", "Sub Branch", "Group Client", "Date", "User ID"});
    Frame1 = panel(QStringLiteral("Client Log Summary"), this,
                   {{QStringLiteral("From Date"), Text2}, {QStringLiteral("To Date"), Text3}},
                   {Option1, Option2, Option3, Command3, Picture2}, Grid2);

    // The voucher panel's boxes were never checked on leaving.
    Text8 = ui::textBox(this, 10);
    Text7 = ui::textBox(this, 10);
    // Here the numbers run backwards: Option9 is New, Option8 Change and Option7 Deleted. The
    // detail panel does the same with Option6, Option5 and Option4.
    kindOptions(this, Option9, Option8, Option7);
    Command5 = ui::button(QStringLiteral("Show"), this);
    Picture1 = ui::button(QStringLiteral("XLS"), this);
    Grid4 = listGrid(this, {"Date", "Voucher No", "Code", "Narration", "Debit", "Credit", "Cheque No", "A/c No", "Date",
                            "Time", "User ID", "Machine IP"});
    Frame3 = panel(QStringLiteral("Voucher Log Summary"), this,
                   {{QStringLiteral("From Date"), Text8}, {QStringLiteral("To Date"), Text7}},
                   {Option9, Option8, Option7, Command5, Picture1}, Grid4);

    Text6 = ui::textBox(this, 10);
    Text5 = dateBox(this);
    Text4 = dateBox(this);
    kindOptions(this, Option6, Option5, Option4);
    Command4 = ui::button(QStringLiteral("Show"), this);
    Picture3 = ui::button(QStringLiteral("XLS"), this);
    Grid3 = listGrid(this, clientLogDetailHeadings());
    Frame2 = panel(QStringLiteral("Client Log Detail"), this,
                   {{QStringLiteral("Client Code"), Text6},
                    {QStringLiteral("From Date"), Text5},
                    {QStringLiteral("To Date"), Text4}},
                   {Option6, Option5, Option4, Command4, Picture3}, Grid3);

    auto* top = new QHBoxLayout;
    auto* summary = new QVBoxLayout;
    summary->addLayout(ui::inRow({new QLabel(QStringLiteral("Exch"), this), Combo1,
                                  new QLabel(QStringLiteral("Date "), this), Text1, Command1, Command2}));
    summary->addWidget(Grid1);
    top->addLayout(summary);
    top->addWidget(Frame1, 1);
    top->addWidget(Frame3, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(Frame2, 1);

    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard([this] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { ui::guard([this] { Command4_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard([this] { Command5_Click(); }); });
    // The picture buttons are not numbered like their grids: Picture2 saves Grid2, Picture1 saves
    // Grid4 and Picture3 saves Grid3.
    connect(Picture2, &QPushButton::clicked, this, [this] { ui::guard([this] { exportGrid(Grid2); }); });
    connect(Picture1, &QPushButton::clicked, this, [this] { ui::guard([this] { exportGrid(Grid4); }); });
    connect(Picture3, &QPushButton::clicked, this, [this] { ui::guard([this] { exportGrid(Grid3); }); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &grid::Grid::cellClicked, this,
            [this](int row, int col) { ui::guard([=, this] { Grid1_Click(row, col); }); });
    connect(Grid2, &grid::Grid::cellClicked, this,
            [this](int row, int col) { ui::guard([=, this] { Grid2_Click(row, col); }); });
}

// Index k runs over New, Change and Deleted and lands in column k + 2, so counts.vouchers[1] goes
// to row 2, column 3. Grid1_Click reverses this mapping, so the two must change together.
void Log_Summ::Command1_Click() {
    const LogCounts counts = logCounts(session_, readDateText(Text1->text()), Combo1->currentText());
    for (int k = 0; k < 3; ++k) {
        Grid1->setText(1, k + 2, QString::number(counts.clients[k]));
        Grid1->setText(2, k + 2, QString::number(counts.vouchers[k]));
    }
}

// Opens the list behind a count. Clicks on the heading row are ignored.
void Log_Summ::Grid1_Click(int row, int col) {
    if (row != 1 && row != 2)
        return;
    const bool clients = row == 1;
    QLineEdit* from = clients ? Text2 : Text8;
    QLineEdit* to = clients ? Text3 : Text7;
    // Both ends get the same date, because the counts are for one day; the user can widen the
    // range afterwards.
    from->setText(Text1->text());
    to->setText(Text1->text());
    Frame1->setVisible(clients);
    Frame3->setVisible(!clients);
    const KindOptions options =
        clients ? KindOptions{Option1, Option2, Option3} : KindOptions{Option9, Option8, Option7};
    // Column 3 becomes ChangeKind(1), so the enum's order must match the columns. A click on the
    // row's name in column 1 keeps the kind chosen before.
    if (col >= 2 && col <= 4)
        options.select(ChangeKind(col - 2));
    if (clients)
        Command3_Click();
    else
        Command5_Click();
}

// Reads the panel's own dates and options, whether typed or copied by Grid1_Click. The exchange
// plays no part here, while the voucher list does pass it.
void Log_Summ::Command3_Click() {
    fillList(Grid2,
             clientLogRows(session_, readDateText(Text2->text()), readDateText(Text3->text()),
                           KindOptions{Option1, Option2, Option3}.kind()),
             8);
}

void Log_Summ::Command5_Click() {
    fillList(Grid4,
             voucherLogRows(session_, Combo1->currentText(), readDateText(Text8->text()), readDateText(Text7->text()),
                            KindOptions{Option9, Option8, Option7}.kind()),
             8);
}

// Carries the client list's range and kind down to the detail panel, then runs it.
void Log_Summ::Grid2_Click(int row, int col) {
    if (row < 1)
        return;
    Text5->setText(Text2->text());
    Text4->setText(Text3->text());
    // Only a click on the code names a client. A click on another column, such as the name in
    // column 2, empties the box, and Command4_Click then asks for the code and lists nothing.
    Text6->setText(col == 1 ? Grid2->text(row, 1) : QString());
    KindOptions{Option6, Option5, Option4}.select(KindOptions{Option1, Option2, Option3}.kind());
    Command4_Click();
}

void Log_Summ::Command4_Click() {
    if (Text6->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Client Code is Missing"), this);
        Text6->setFocus();
        return;
    }
    // Kept in a variable because the rows are used twice: to fill the grid and to find the cells
    // to colour.
    const QList<QStringList> rows =
        clientLogDetail(session_, Text6->text(), Combo1->currentText(), readDateText(Text5->text()),
                        readDateText(Text4->text()), KindOptions{Option6, Option5, Option4}.kind());
    fillList(Grid3, rows, 17);
    // changedCells counts from 0 within the rows, while the grid has a heading row and a column 0
    // before them: the pair (0, 4) colours row 1, column 5. The grid must be filled first so that
    // those cells exist.
    for (const auto& [row, col] : changedCells(rows))
        Grid3->setBackColor(grid::Range::cell(row + 1, col + 1), QColor(255, 0, 0));
}

// Serves all three lists. A grid that is neither Grid2 nor Grid4 is taken to be Grid3, so a
// further list would need its own test here.
void Log_Summ::exportGrid(grid::Grid* grid) {
    // Each list is named after the last day of its own range.
    const QLineEdit* to = grid == Grid2 ? Text3 : grid == Grid4 ? Text7 : Text4;
    const QString path = grid->exportWorkbook(QStringLiteral("CodeSummary"), readDateText(to->text()), this,
                                              QStringLiteral("CodeSummary"));
    // An empty path is treated as no file name given, and the success message is skipped.
    if (path.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Enter Filename to Export"), this);
        return;
    }
    ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
}

}  // namespace velto::reports
