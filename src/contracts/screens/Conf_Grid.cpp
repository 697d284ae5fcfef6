#include "Conf_Grid.h"

#include "common/DateText.h"
#include "common/screens/ScreenKit.h"
#include "contracts/ConfirmationGridFill.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/process/Process.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::contracts {

namespace {

constexpr int kLastColumn = ConfirmationGrid::kColumns - 1;

// The confirmation's rows count from 0 at the first title row; the grid's
// own heading row stays hidden above them, so every row moves down by one.
int at(int row) { return row + 1; }
grid::Range wholeRow(int row) { return {at(row), 1, at(row), kLastColumn}; }

}  // namespace

Conf_Grid::Conf_Grid(Session& session, const QString& exchangeText, QWidget* parent)
    : QDialog(parent), session_(session), exchangeText_(exchangeText) {
    setObjectName(QStringLiteral("Conf_Grid"));
    setWindowTitle(QStringLiteral("Trade Confirmation Grid"));
    Grid1 = new grid::Grid(this);
    Command5 = ui::button(QStringLiteral("Show(F8)"), this);
    Command8 = ui::button(QStringLiteral("E&xport "), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command5, &QPushButton::clicked, this, &Conf_Grid::Command5_Click);
    connect(Command8, &QPushButton::clicked, this, &Conf_Grid::Command8_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    new QShortcut(Qt::Key_F8, this, [this] { Command5_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command5, Command8, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
    resize(1100, 600);
    GridHeader();
}

void Conf_Grid::GridHeader() {
    Grid1->setCols(ConfirmationGrid::kColumns);
    Grid1->setRows(at(ConfirmationGrid::kFixedRows));
    Grid1->setRowHeight(0, 0);
    Grid1->setReadOnly(grid::Range::all(), true);
    const ProgramVars& v = session_.vars;
    const QStringList titles{v.companyName, v.compAdd1 + QLatin1Char(' ') + v.compAdd2,
                             v.compAdd3 + QLatin1Char(' ') + v.compAdd4, QStringLiteral("Trade Confirmation ")};
    for (int row = 0; row <= 4; ++row) {
        Grid1->merge(wholeRow(row));
        Grid1->setBold(wholeRow(row), true);
        Grid1->setAlignment(wholeRow(row), Qt::AlignCenter);
        if (row < titles.size())
            Grid1->setText(at(row), 1, titles[row]);
    }
    static const int widths[] = {20, 75, 75, 110, 80, 80, 50, 50, 90, 90, 90, 90};
    for (int col = 0; col < int(std::size(widths)); ++col)
        Grid1->setColWidth(col, widths[col]);
}

void Conf_Grid::Command5_Click() {
    ui::guard([&] {
        const bool clientRuns = clientRunLayout(session_.vars.companyName);
        auto rows = confirmationGridQuery(session_, str, clientRuns).open(session_.db());
        const ConfirmationGrid filled = fillConfirmationGrid(rows, clientRuns);
        Grid1->setRedraw(false);
        Grid1->setRows(at(ConfirmationGrid::kFixedRows));
        Grid1->setRows(at(filled.rowCount()));
        Grid1->setText(at(4), 1, QStringLiteral("Exchange :-") + exchangeText_);
        Grid1->setBold(wholeRow(5), true);
        for (int col = 1; col <= kLastColumn; ++col)
            Grid1->setText(at(5), col, filled.headings[col - 1]);
        for (int i = 0; i < int(filled.rows.size()); ++i) {
            const int row = ConfirmationGrid::kFixedRows + i;
            const int shown = at(row);
            const ConfirmationGridRow& r = filled.rows[size_t(i)];
            for (int col = 1; col <= kLastColumn; ++col)
                if (!r.cells[col].isEmpty())
                    Grid1->setText(shown, col, r.cells[col]);
            if (r.clientLine) {
                Grid1->merge(wholeRow(row));
                Grid1->setAlignment(grid::Range::cell(shown, 1), Qt::AlignCenter);
            }
            if (r.blue)
                Grid1->setForeColor(grid::Range::cell(shown, 1), QColor(0, 0, 255));
            if (r.bold || r.clientLine)
                Grid1->setBold(r.clientLine ? grid::Range::cell(shown, 1) : wholeRow(row), true);
        }
        for (int col = 6; col <= kLastColumn; ++col)
            Grid1->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        Grid1->autoFit();
        Grid1->setRedraw(true);
    });
}

void Conf_Grid::Command8_Click() {
    QString path;
    const bool done = ui::guard([&] {
        // Older versions named the file after the day of the export and
        // replaced that day's earlier one without a word; it carries the
        // confirmation's own day, and is asked for.
        const QDate named = day.isValid() ? day : GetServerDate(session_);
        path = report::chooseExportFile(
            report::exportPath(
                QStringLiteral("RIR_Trade_Confirmation%1.csv").arg(named.toString(QStringLiteral("ddMMyyyy")))),
            QStringLiteral(".csv"), this);
        if (path.isEmpty())
            return;
        // Every row of the confirmation, its titles and headings included.
        Grid1->exportCsv(path, false, false);
    });
    if (!done || path.isEmpty())
        return;
    ui::inform(QStringLiteral("Message"),
               QStringLiteral("File Successfully Exported : ") + QDir::toNativeSeparators(path), this);
    process::OpenAndExporeFile(path);
}

}  // namespace velto::contracts
