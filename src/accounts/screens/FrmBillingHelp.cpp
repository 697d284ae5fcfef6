/*
 * Loads the interest cycles once, while the dialog is being built, and turns a click on a row into
 * the answer. The click copies the row's three texts into the V_ members and accepts the dialog,
 * so answer() and callers that read the members directly see the same pick.
 */
#include "FrmBillingHelp.h"

#include "accounts/InterestCycles.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace velto::accounts {

FrmBillingHelp::FrmBillingHelp(Session& session, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmBillingHelp"));
    setWindowTitle(QStringLiteral("Interest Cycle Help"));
    grid = new grid::Grid(this);
    grid->setCols(4);
    grid->setRows(1);
    // Column 0 has no width, so the visible columns start at 1 and each heading is found at col -
    // 1.
    grid->setColWidth(0, 0);
    const QStringList headings{QStringLiteral("Period From"), QStringLiteral("Period To"), QStringLiteral("Cycle No")};
    for (int col = 1; col <= headings.size(); ++col) {
        grid->setText(0, col, headings[col - 1]);
        grid->setColWidth(col, 80);
    }
    grid->setReadOnly(grid::Range::all(), true);
    connect(grid, &grid::Grid::cellClicked, this, [this](int row, int) { grid_Click(row); });
    auto* exit = ui::button(QStringLiteral("Exit"), this);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addWidget(exit);
    resize(300, 360);
    ui::guard([&] {
        const QString form = QStringLiteral("dd-MM-yyyy");
        // Each line's first text lands in column 1, which is where grid_Click looks for the first
        // day.
        for (const InterestCycle& c : interestCycles(session))
            grid->addItem(
                c.from.toString(form) + QLatin1Char('\t') + c.to.toString(form) + QLatin1Char('\t') + c.number, false);
    });
}

void FrmBillingHelp::grid_Click(int row) {
    // Row 0 holds the headings; a click there, or outside the rows, picks nothing and leaves the
    // dialog open.
    if (row < 1 || row >= grid->rows())
        return;
    V_Cyclefrom = grid->text(row, 1);
    V_CycleTo = grid->text(row, 2);
    V_CycleNo = grid->text(row, 3);
    accept();
}

ScreenAnswer FrmBillingHelp::answer() const {
    // The cycle number alone decides whether something was picked; the two days are not looked at.
    return {!V_CycleNo.isEmpty(),
            {{QStringLiteral("from"), V_Cyclefrom},
             {QStringLiteral("to"), V_CycleTo},
             {QStringLiteral("cycleNo"), V_CycleNo}}};
}

}  // namespace velto::accounts
