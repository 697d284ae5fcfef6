/*
 * Imports a voucher sheet in two stages. Import has importVoucherSheet read the file, then shows
 * its totals, the findings of its checks and, if lines were staged, those lines. Proceed passes
 * the staged run to proceedImportedVouchers, asking the user first when that call returns a
 * question. run_ links the stages: Import sets it, and the listing, Proceed and the clearing on
 * exit all use it to name the same staged lines.
 */
#include "Vou_BankIMP.h"

#include "accounts/VoucherAmounts.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

// These fill columns 1 to 8 of the ten in Grid2. Column 0 is the fixed one and column 9 stays
// without a heading.
const QStringList kHeadings{QStringLiteral("BANK CODE"), QStringLiteral("Date"),  QStringLiteral("Code"),
                            QStringLiteral("Chqno"),     QStringLiteral("Narr"),  QStringLiteral("Voutype"),
                            QStringLiteral("Debit"),     QStringLiteral("Credit")};

grid::Grid* checkGrid(QWidget* parent) {
    auto* g = new grid::Grid(parent);
    // The fixed column and three more, for the value, reason and line that fill() writes.
    g->setCols(4);
    g->setRows(1);
    g->setReadOnly(grid::Range::all(), true);
    return g;
}

void fill(grid::Grid* g, const QList<CheckRow>& rows) {
    // The old findings are dropped first, so a second import replaces them instead of adding to
    // them.
    g->setRows(1);
    QList<QStringList> cells;
    for (const CheckRow& r : rows)
        cells.append({r.value, r.reason, r.line});
    g->appendRows(cells);
}

// Totals stay whole numbers of paise until this point and become decimal text only for display.
QString rupees(qint64 paise) { return QString::number(amountOf(paise), 'f', 2); }

}  // namespace

Vou_BankIMP::Vou_BankIMP(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("Vou_BankIMP"));
    setWindowTitle(QStringLiteral("Voucher Imp"));
    auto* label3 = new QLabel(
        QStringLiteral("BankCode,Date,Client,Chqno,Narr,filetype,Amount,Exch,ACNO,PURPOSE,REASON : XLS File"), this);
    auto* label8 = new QLabel(QStringLiteral("Date,Client,ContraCode,Amount,Narr,Exch,ACNO,PURPOSE  :XLS-JV"), this);
    Check2 = new QCheckBox(QStringLiteral("Incl Branch"), this);
    Check1 = new QCheckBox(QStringLiteral("JV IMP"), this);
    Text2 = ui::textBox(this);
    Command3 = ui::button(QStringLiteral("..."), this);
    Command3->setToolTip(QStringLiteral("Client Help"));
    Text1 = ui::textBox(this, 8);
    Text1->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("Import (F1) "), this);
    Command2 = ui::button(QStringLiteral("Exit (Esc)"), this);
    Text3 = ui::textBox(this, 14);
    Text4 = ui::textBox(this, 14);
    Label6 = new QLabel(QStringLiteral("BPV Amount"), this);
    Grid3 = checkGrid(this);
    Grid1 = checkGrid(this);
    Grid1->setColWidth(2, 100 * 8);
    Grid2 = new grid::Grid(this);
    Grid2->setCols(10);
    Grid2->setRows(1);
    for (int col = 1; col <= kHeadings.size(); ++col)
        Grid2->setText(0, col, kHeadings[col - 1]);
    Grid2->setReadOnly(grid::Range::all(), true);
    Command4 = ui::button(QStringLiteral("Proceed"), this);
    connect(Command1, &QPushButton::clicked, this, &Vou_BankIMP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Vou_BankIMP::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Vou_BankIMP::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Vou_BankIMP::Command4_Click);
    connect(Check1, &QCheckBox::clicked, this, &Vou_BankIMP::Check1_Click);
    // textEdited fires only on typing, so the setText inside does not trigger it again, and totals
    // written by Command1_Click do not pass through here.
    connect(Text3, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            Text3->setText(text.toUpper());
    });
    new QShortcut(QKeySequence(Qt::Key_F1), this, [this] { Command1_Click(); });
    // Escape takes the same way out as the Exit button, so the staged lines are cleared in both
    // cases.
    ui::exitOnEscape(*this, [this] { Command2_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(label3);
    top->addWidget(Check2);
    top->addWidget(label8);
    auto* left = new QGridLayout;
    left->addWidget(Check1, 0, 0, 1, 3);
    left->addWidget(new QLabel(QStringLiteral("File Path"), this), 1, 0);
    left->addWidget(Text2, 1, 1);
    left->addWidget(Command3, 1, 2);
    left->addWidget(new QLabel(QStringLiteral("No of Records"), this), 2, 0);
    left->addWidget(Text1, 2, 1);
    left->addLayout(ui::inRow({Command1, Command2}), 3, 0, 1, 3);
    left->addWidget(Label6, 4, 0);
    left->addWidget(Text3, 4, 1);
    left->addWidget(new QLabel(QStringLiteral("BRV Amount"), this), 5, 0);
    left->addWidget(Text4, 5, 1);
    auto* checks = new QGridLayout;
    checks->addWidget(new QLabel(QStringLiteral("Missing Code/Disabled Code"), this), 0, 0);
    checks->addWidget(new QLabel(QStringLiteral("Missing Bank code/Inactive Exch"), this), 0, 1);
    checks->addWidget(Grid3, 1, 0);
    checks->addWidget(Grid1, 1, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(checks, 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(Grid2, 1);
    lower->addWidget(Command4, 0, Qt::AlignTop);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(middle);
    all->addLayout(lower, 1);
}

void Vou_BankIMP::Check1_Click() {
    // Only the caption changes here. The sheet layout is read from the box when Import runs.
    Label6->setText(Check1->isChecked() ? QStringLiteral("JV Amount") : QStringLiteral("BPV Amount"));
}

void Vou_BankIMP::Command3_Click() {
    Text2->setText(ui::dialogs().openFile(QStringLiteral("Voucher Sheet"), QString(), QString(), this));
}

void Vou_BankIMP::Command1_Click() {
    ui::guard([this] {
        // The previous run_ goes in with the request and the result brings back the one to use
        // from now on.
        const VoucherImportResult r = importVoucherSheet(
            session_,
            {Text2->text(), Check1->isChecked() ? SheetLayout::Journal : SheetLayout::Bank, Check2->isChecked(), run_});
        // This has to come before showdata(), which reads the staged lines by run_.
        run_ = r.run;
        Text1->setText(QString::number(r.records));
        // The old lines go even when nothing new was staged, so the list cannot show an earlier
        // import beside the new totals.
        Grid2->setRows(1);
        Text3->setText(rupees(r.firstTotalPaise));
        Text4->setText(rupees(r.secondTotalPaise));
        fill(Grid3, r.codes);
        fill(Grid1, r.banks);
        if (r.staged)
            showdata();
        // The message comes last, when the totals and both check grids are already filled and can
        // be seen behind it.
        if (r.message)
            ui::dialogs().message(*r.message, this);
    });
}

void Vou_BankIMP::showdata() {
    Grid2->setRows(1);
    QList<QStringList> rows = stagedVoucherLines(session_, run_);
    // An extra empty row closes the list, and it is there even when no lines are staged.
    rows.append(QStringList());
    Grid2->appendRows(rows);
}

void Vou_BankIMP::Command4_Click() {
    ui::guard([this] {
        // The first call passes false for the confirmation. If a question comes back and is
        // answered with Yes, the same run is sent again with true; any other answer leaves the
        // grid and run_ as they are, so Proceed can be pressed again.
        ProceedResult r = proceedImportedVouchers(session_, {run_, Text2->text(), false});
        if (r.question) {
            if (ui::dialogs().message(*r.question, this) != ui::Answer::Yes)
                return;
            r = proceedImportedVouchers(session_, {run_, Text2->text(), true});
        }
        // Reached when no question came up or it was answered with Yes. The listed lines are
        // removed before the closing message appears.
        Grid2->setRows(1);
        ui::dialogs().message(r.message, this);
    });
}

void Vou_BankIMP::Command2_Click() {
    // Clearing comes before closing, while the session and run_ are at hand. close() stands
    // outside the lambda, so an error that guard absorbs there does not keep the window open.
    ui::guard([this] { clearVoucherStaging(session_, run_); });
    close();
}

}  // namespace velto::accounts
