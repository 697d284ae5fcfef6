/*
 * Builds ready-wired date boxes, list grids and report buttons as free functions that keep no
 * state between calls. The two list functions rely on one layout, with headings in row 0 and
 * column 0 left free, so item 0 of a row lands in column 1.
 */
#include "ReportBoxes.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::reports {

QLineEdit* dateBox(QWidget* parent) {
    QLineEdit* box = ui::textBox(parent, 10);
    onGotFocus(box, [box] { SelectAllText(box); });
    onLostFocus(box, [box] { CheckDateBox(box); });
    return box;
}

grid::Grid* listGrid(QWidget* parent, const QStringList& headings) {
    auto* grid = new grid::Grid(parent);
    grid->setCols(int(headings.size()) + 1);
    grid->setRows(1);
    for (int col = 0; col < headings.size(); ++col)
        grid->setText(0, col + 1, headings[col]);
    return grid;
}

void fillList(grid::Grid* grid, const QList<QStringList>& rows, int empty) {
    // Cut back to the headings first, so the rows added below start anew instead of keeping cells
    // of a longer or wider list.
    grid->setRows(1);
    grid->setBackColor(grid::Range::all(), Qt::white);
    // With `empty` 10, 4 rows give 1 + max(10, 5) = 11 grid rows, and 12 rows give 1 + 13 = 14.
    grid->setRows(1 + int(qMax<qsizetype>(empty, rows.size() + 1)));
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size(); ++col)
            grid->setText(row + 1, col + 1, rows[row][col]);
}

void connectReportButtons(QWidget* window, QPushButton* view, QPushButton* dosPrint, QPushButton* exportText,
                          const QString& caption, std::function<std::shared_ptr<report::Report>()> build,
                          std::function<QDate()> day, report::TextExport text, const ExportSaid& exported) {
    // The outer lambdas capture by copy because they run long after this function has returned and
    // its reference parameters may be gone.
    QObject::connect(view, &QPushButton::clicked, window,
                     [=] { ui::guard([&] { viewReportModal(build(), caption, window); }); });
    QObject::connect(dosPrint, &QPushButton::clicked, window, [=] {
        ui::guard([&] { report::dosPrint(*build(), text.charactersPerInch, text.linesPerPage); });
    });
    // Said only once the file is there: a failed write reaches the guard.
    QObject::connect(exportText, &QPushButton::clicked, window, [=] {
        QString written;
        ui::guard([&] {
            const QDate named = day();
            written =
                report::exportText(*build(), text, caption, named.isValid() ? named : QDate::currentDate(), window);
        });
        // Still empty after a cancelled dialog or a failure caught by the guard, so neither is
        // announced as an export.
        if (!written.isEmpty() && !exported.text.isEmpty())
            ui::inform(exported.title, exported.text, window);
    });
}

}  // namespace velto::reports
