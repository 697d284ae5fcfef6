/*
 * Lists the trade keys that `TradeSummary::missingKeys` finds, in a read-only grid. The
 * constructor lays out headings and empty rows without querying; the query runs when the user asks
 * for it by button, menu or F8, and each run replaces the rows of the one before. Nothing is
 * written to the database, so generating the summary again is left to another screen.
 */
#include "CUTRNMAST_SUMM_RECO.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "trades/registers/TradeSummary.h"

#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::trades {

namespace {
// Rows the grid shows however few keys are missing.
constexpr int kShownRows = 10;
}  // namespace

CUTRNMAST_SUMM_RECO::CUTRNMAST_SUMM_RECO(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("CUTRNMAST_SUMM_RECO"));
    setWindowTitle(QStringLiteral("Cutrnmast vs Cutrnmast_Summ"));
    setModal(true);
    Grid1 = new grid::Grid(this);
    // These follow the column order of `missingKeys`, which returns plain text lists: a column
    // added or moved there must be changed here too.
    const QStringList headings{QStringLiteral("TDATE"),      QStringLiteral("CODE"),
                               QStringLiteral("STATUS"),     QStringLiteral("SYMBOL"),
                               QStringLiteral("EXPIRYDATE"), QStringLiteral("STRIKEPRICE"),
                               QStringLiteral("OPTIONTYPE"), QStringLiteral("EXCH")};
    // Column 0 is the grid's row header, hidden.
    Grid1->setCols(1 + int(headings.size()));
    Grid1->setColWidth(0, 0);
    for (int column = 0; column < headings.size(); ++column)
        Grid1->setText(0, column + 1, headings[column]);
    // Row 0 holds the headings, so the empty window has 11 rows.
    Grid1->setRows(1 + kShownRows);
    Grid1->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* menus = new QMenuBar(this);
    QMenu* options = menus->addMenu(QStringLiteral("Options"));
    options->addAction(QStringLiteral("Show"), QKeySequence(Qt::Key_F8), this, &CUTRNMAST_SUMM_RECO::Command1_Click);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &CUTRNMAST_SUMM_RECO::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void CUTRNMAST_SUMM_RECO::Command1_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        // Queried before the grid is cut down, so if the query throws, the rows of the previous
        // run stay on screen.
        const QList<QStringList> keys = TradeSummary(session_).missingKeys();
        // Ten rows at least, and one empty row after the last key once they
        // fill the ten.
        Grid1->setRows(1);
        Grid1->appendRows(keys);
        // The leading 1 is the heading row. With 3 keys the grid has 1 + max(10, 3) = 11 rows,
        // with 10 keys 1 + max(10, 11) = 12, and with 25 keys 1 + 26 = 27.
        Grid1->setRows(1 + std::max<int>(kShownRows, int(keys.size()) + (keys.size() >= kShownRows ? 1 : 0)));
    });
}

}  // namespace velto::trades
