/*
 * Shows clients' quantities per expiry as a cross table and saves the grid as a workbook, in two
 * variants chosen by older_. Showing reads the boxes through request(), stores the result in
 * shown_ and rebuilds Grid1 from it; exporting writes Grid1 as it stands and runs no new query.
 * For that reason the export button stays disabled until a table has been shown. The two look-ups
 * only fill the client and symbol boxes.
 */
#include "SymbolPosNew.h"

#include "ReportBoxes.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "common/screens/symbolhelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::reports {

SymbolPosNew::SymbolPosNew(Session& session, QWidget* parent) : SymbolPosNew(session, false, parent) {}

// `older` is fixed for the window's life. It decides the object name and title, the period choice,
// the menu, the need for a symbol, the total row and the sheet name.
SymbolPosNew::SymbolPosNew(Session& session, bool older, QWidget* parent)
    : QDialog(parent), session_(session), older_(older) {
    setObjectName(older ? QStringLiteral("SymbolPos") : QStringLiteral("SymbolPosNew"));
    setWindowTitle(older ? QStringLiteral("Client Position") : QStringLiteral("Symbol wise Position"));
    setFont(QFont(QStringLiteral("Verdana")));
    Combo1 = new QComboBox(this);
    Text1 = dateBox(this);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 20);
    Text4 = ui::textBox(this);
    for (QLineEdit* box : {Text2, Text3})
        onGotFocus(box, [box] { SelectAllText(box); });
    auto* frame = new QGroupBox(this);
    // Both buttons share the frame as parent, which makes them exclude each other.
    Option1 = new QRadioButton(QStringLiteral("As On Date"), frame);
    Option2 = new QRadioButton(QStringLiteral("For the Day"), frame);
    Option1->setChecked(true);
    auto* period = new QHBoxLayout(frame);
    period->addWidget(Option1);
    period->addWidget(Option2);
    frame->setVisible(!older);
    Command4 = ui::button(QStringLiteral("..."), this);
    Command4->setToolTip(QStringLiteral("Symbol Help"));
    Command5 = ui::button(QStringLiteral("..."), this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Export(F7)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    // click() does nothing on a disabled button, so the menu's F7 has no effect before the first
    // table either.
    Command2->setEnabled(false);
    Grid1 = new grid::Grid(this);
    // Connected without a guard, as these handlers enter one themselves.
    connect(Command1, &QPushButton::clicked, this, &SymbolPosNew::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SymbolPosNew::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command4, &QPushButton::clicked, this, &SymbolPosNew::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &SymbolPosNew::Command5_Click);

    auto* layout = new QVBoxLayout(this);
    if (!older) {
        auto* bar = new QMenuBar(this);
        QMenu* menu = bar->addMenu(QStringLiteral("&Options"));
        menu->addAction(QStringLiteral("Show"), Qt::Key_F8, Command1, &QPushButton::click);
        menu->addAction(QStringLiteral("Export"), Qt::Key_F7, Command2, &QPushButton::click);
        menu->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
        layout->setMenuBar(bar);
    }
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("As On Date"), Text1);
    fields->addRow(QStringLiteral("Client Code"), ui::inRow({Text2, Command5}));
    fields->addRow(QStringLiteral("Symbol"), ui::inRow({Text3, Command4}));
    fields->addRow(QString(), frame);
    fields->addRow(QStringLiteral("Export Path"), Text4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Grid1, 1);
    // Runs last, when all the widgets exist. A failure in one of these steps skips the rest of
    // them but leaves the window built.
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        Text1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
        // Named once, after the day the window opened.
        Text4->setText(grid::workbookFile(
            QDir(session_.applicationFolder).filePath(QStringLiteral("NET") + QString(Text1->text()).remove(u'-'))));
    });
}

positions::SymbolPositionRequest SymbolPosNew::request() const {
    // The values follow the order of the request's members, with the symbol ahead of the client.
    // Both are strings, so swapping them would still compile. The older window never asks for the
    // single day, whatever the hidden buttons hold.
    return {Combo1->currentText(), readDateText(Text1->text()), Text3->text().trimmed(), Text2->text().trimmed(),
            !older_ && Option2->isChecked()};
}

void SymbolPosNew::Command1_Click() {
    // A symbol of blanks counts as missing. The older window goes on with an empty one.
    if (!older_ && Text3->text().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Symbol is Missing!"), this);
        Text3->setFocus();
        return;
    }
    ui::guard([this] {
        ui::BusyPointer busy;
        // Read before the grid is touched, so a failed query leaves the earlier table standing.
        shown_ = positions::symbolPositions(session_, request());
        const QStringList headings = shown_.headings();
        Grid1->setRows(1);
        Grid1->setCols(int(headings.size()) + 1);
        for (int col = 0; col < headings.size(); ++col)
            Grid1->setText(0, col + 1, headings[col]);
        for (const positions::SymbolPositionRow& row : shown_.rows) {
            // The row count before growing is the index of the new last row.
            const int at = Grid1->rows();
            Grid1->setRows(at + 1);
            Grid1->setText(at, 1, row.client);
            Grid1->setText(at, 2, row.symbol);
            // Expiries start at column 3, after client and symbol, and the client's total follows
            // the last of them: three expiries take columns 3 to 5 and the total column 6.
            for (int i = 0; i < row.byExpiry.size(); ++i)
                Grid1->setText(at, 3 + i, format::databaseNumberText(row.byExpiry[i]));
            Grid1->setText(at, 3 + int(row.byExpiry.size()), format::databaseNumberText(row.total));
        }
        for (int col = 3; col < Grid1->cols(); ++col)
            Grid1->setColKind(col, grid::CellKind::Number);
        if (!older_) {
            Grid1->setBold(grid::Range::column(Grid1->cols() - 1), true);
            // Only after the last client row is in, since it sums whatever rows the grid holds.
            GetGrandTotal();
        }
        // Reached only if nothing above failed.
        Command2->setEnabled(true);
    });
}

// Adds up the cells' text, not shown_, so the sums are as exact as the printed numbers; an empty
// cell counts as 0. Call it once per filled grid: a second call would take the first total row for
// a client. Cells 100 and -40 give 60, and a grid without clients gets a row of zeros.
void SymbolPosNew::GetGrandTotal() {
    const int totalRow = Grid1->rows();
    Grid1->setRows(totalRow + 1);
    Grid1->setText(totalRow, 1, QStringLiteral("Total"));
    Grid1->setBold(grid::Range::row(totalRow), true);
    for (int col = 3; col < Grid1->cols(); ++col) {
        double sum = 0;
        for (int row = 1; row < totalRow; ++row)
            sum += Grid1->text(row, col).toDouble();
        Grid1->setText(totalRow, col, format::databaseNumberText(sum));
    }
}

void SymbolPosNew::Command2_Click() {
    QString path;
    // Written whole or not at all, and said so: older versions wrote a log
    // file beside the program, never told whether the workbook was made and
    // replaced a workbook that was there without asking.
    if (ui::guard([&] {
            // No value and an empty name both mean that nothing is written, and the message below
            // stays away.
            const std::optional<QString> file = report::typedExportFile(Text4->text(), QStringLiteral(".xlsx"), this);
            if (file && !file->isEmpty())
                path = Grid1->exportXlsx(*file, older_ ? QStringLiteral("Sheet1") : QStringLiteral("123"));
        }) &&
        !path.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Successfully Exported : ") + path, this);
}

void SymbolPosNew::Command4_Click() {
    ui::guard([this] {
        symbolhelp lookup(session_, this);
        // Exchange and book are set before the look-up runs, so that it opens with them.
        lookup.v_exch = Combo1->currentText();
        lookup.v_book = ContractBook::Commodity;
        ui::runModal(lookup);
        // Without a choice the symbol already typed is kept.
        if (!lookup.V_symbol.isEmpty())
            Text3->setText(lookup.V_symbol);
    });
}

void SymbolPosNew::Command5_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // As with the symbol, leaving the look-up without a choice keeps the code in the box.
        if (!lookup.v_client.isEmpty())
            Text2->setText(lookup.v_client);
    });
}

}  // namespace velto::reports
