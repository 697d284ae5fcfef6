/*
 * Turns a grid into a report and prints it. The list of shown columns is made once, and headings,
 * detail fields and the values of each row all follow its order, which is what keeps them lined
 * up. Widths go from pixels to millimetres and are then scaled to the page.
 */
#include "GridPrint.h"

#include "platform/reports/Printing.h"

#include <algorithm>

namespace velto::grid {

namespace {

// At 96 pixels to the inch of 25.4 mm, a column of 192 pixels is 50.8 mm wide.
constexpr double kMmPerPixel = 25.4 / 96;

// Starts at 1, so the row headings of column 0 are not printed.
QList<int> shownColumns(const Grid& grid) {
    QList<int> shown;
    for (int col = 1; col < grid.cols(); ++col)
        if (!grid.colHidden(col) && grid.colWidth(col) > 0)
            shown << col;
    return shown;
}

// The flags are tested singly because an alignment may also carry a vertical part; with neither
// flag set the text goes left.
report::Align alignOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight)
        return report::Align::Right;
    if (alignment & Qt::AlignHCenter)
        return report::Align::Center;
    return report::Align::Left;
}

report::Item item(report::Item::Kind kind, double left, double width) {
    report::Item i;
    i.kind = kind;
    i.left = left;
    i.width = width;
    return i;
}

report::Item heading(const QString& text, double left, double width) {
    report::Item i = item(report::Item::Kind::Text, left, width);
    i.text = text;
    i.bold = true;
    return i;
}

}  // namespace

report::Report gridReport(const Grid& grid, const QString& title) {
    const QList<int> columns = shownColumns(grid);
    double screenWidth = 0;
    for (int col : columns)
        screenWidth += grid.colWidth(col) * kMmPerPixel;
    report::Layout layout;
    layout.name = title;
    // The page is turned before the usable width is taken, so shrinking is the last resort. On a
    // page of 210 by 297 with margins of 10, a grid of 250 mm turns it and keeps its size, while
    // one of 554 mm is also halved to fit 277.
    if (screenWidth > layout.page.widthMm - 2 * layout.page.marginMm)
        std::swap(layout.page.widthMm, layout.page.heightMm);
    const double usable = layout.page.widthMm - 2 * layout.page.marginMm;
    const double scale = screenWidth > usable ? usable / screenWidth : 1;

    const report::Line titleLine{heading(title, 0, usable)};
    report::Line headings, rule, cells;
    report::ReportData data;
    double left = 0;
    for (int col : columns) {
        const double width = grid.colWidth(col) * kMmPerPixel * scale;
        // The name links a detail cell to its data field. It uses the grid's own column number, so
        // with column 2 hidden the fields are C1 and C3.
        const QString field = QStringLiteral("C%1").arg(col);
        headings.push_back(heading(grid.text(0, col), left, width));
        report::Item cell = item(report::Item::Kind::Field, left, width);
        cell.name = field;
        cell.align = alignOf(grid.colAlignment(col));
        cells.push_back(cell);
        data.fields << field;
        left += width;
    }
    // By now left is the sum of all widths, so the rule ends where the last column does.
    rule.push_back(item(report::Item::Kind::Rule, 0, left));
    layout.pageHeader.lines = {titleLine, headings, rule};
    layout.detail.lines = {cells};
    // The values are the texts the grid displays, already formatted, so every field is declared as
    // text.
    data.kinds = std::vector<db::FieldKind>(columns.size(), db::FieldKind::Text);
    // Only heading row 0 is printed; any further fixed rows are left out, as the data begins after
    // them.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (grid.rowHidden(row))
            continue;
        QVariantList values;
        for (int col : columns)
            values << grid.displayText(row, col);
        data.rows.push_back(values);
    }
    report::Report r(std::move(layout));
    r.setDataSource(std::move(data));
    return r;
}

void printGrid(const Grid& grid, const QString& title) { report::print(gridReport(grid, title)); }

}  // namespace velto::grid
