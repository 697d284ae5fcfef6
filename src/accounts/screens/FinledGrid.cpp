/*
 * Builds a ledger grid with its header lines already drawn, writes a requested ledger into it, and
 * exports what it shows as a CSV file or a workbook. Command5_Click keeps the last day of the
 * request in shownTo_, which both exports pass on with the file title; until a fill has run, that
 * day is today. The two export handlers differ only in the writer they hand to exported(), which
 * ends quietly on a cancel and otherwise names the file and opens it.
 */
#include "FinledGrid.h"

#include "LineGrid.h"
#include "accounts/FinLedgerGrid.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/process/Process.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {
const QString kFileTitle = QStringLiteral("FinLedger");
}  // namespace

FinledGrid::FinledGrid(const Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FinledGrid"));
    setWindowTitle(QStringLiteral("FinledGrid"));
    Grid1 = new grid::Grid(this);
    layOutLineGrid(*Grid1, {10, 70, 320, 130, 70, 100, 100, 100}, kLedgerGridHeaderRows);
    // Columns from 5 to the last are numeric and keep two decimals; the ones before them stay
    // text.
    for (int c = 5; c < kLedgerGridColumns; ++c) {
        Grid1->setColKind(c, grid::CellKind::Number);
        Grid1->setColFormat(c, QStringLiteral("0.00"));
    }
    // No ledger has been read yet, so the header is made from two null dates and its heading is
    // emptied before the lines are drawn.
    LedgerGridHeader header = ledgerGridHeader(session, {}, {});
    header.heading.clear();
    writeLineGrid(*Grid1, ledgerGridHeaderLines(header));
    Command1 = ui::button(QStringLiteral("CSV"), this);
    Command9 = ui::button(QString(), this);
    Command9->setIcon(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")));
    Command9->setToolTip(QStringLiteral("FinLedger.xlsx"));
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &FinledGrid::Command1_Click);
    connect(Command9, &QPushButton::clicked, this, &FinledGrid::Command9_Click);
    connect(Command4, &QPushButton::clicked, this, &FinledGrid::Command4_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command9, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    resize(1000, 600);
}

bool FinledGrid::Command5_Click(FinLedgerRequest request) {
    return ui::guard([&] {
        // Set whatever the caller passed, so the lines come by narration; the request is a copy,
        // and the caller's own stays as it was.
        request.byNarration = true;
        shownTo_ = request.to;
        writeLineGrid(*Grid1, ledgerGridLines(ledgerGridHeader(session_, request.from, request.to),
                                              financialLedger(session_, request),
                                              ledgerTotalsAsFormulas(session_.vars.companyName)));
    });
}

// Runs `write` under the guard, so an exception while choosing or writing is reported there and
// nothing is opened.
void FinledGrid::exported(const std::function<QString()>& write) {
    QString file;
    // Told and opened only once the file is written.
    if (!ui::guard([&] { file = write(); }) || file.isEmpty())
        return;
    ui::messageBox(QStringLiteral("Message"), QStringLiteral("File Export to ") + file, ui::Icon::Information,
                   ui::Buttons::Ok, this);
    process::OpenAndExporeFile(file);
}

void FinledGrid::Command1_Click() {
    exported([&] {
        const QString file = report::chooseExportFile(kFileTitle, shownTo_, QStringLiteral(".csv"), this);
        if (!file.isEmpty())
            Grid1->exportCsv(file);
        // An empty name from a cancelled choice is returned as it is, which exported() takes as a
        // cancel.
        return file;
    });
}

void FinledGrid::Command9_Click() {
    exported([&] { return Grid1->exportWorkbook(kFileTitle, shownTo_, this); });
}

void FinledGrid::Command4_Click() { reject(); }

}  // namespace velto::accounts
