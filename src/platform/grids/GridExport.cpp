// The grid's own exports: what the user sees, heading rows first when asked,
// hidden rows and columns left out.
#include "Grid.h"
#include "GridDelegate.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include "platform/format/Csv.h"
#include "platform/format/Format.h"
#include "platform/reports/ReportSite.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QTableWidget>
#include <stdexcept>

namespace velto::grid {

namespace {
// Average character width of the grid's font, to turn pixels into Excel's
// column widths.
constexpr double kPixelsPerCharacter = 7.0;
}  // namespace

QString workbookFile(const QString& path) {
    return report::exportFileNamed(path, QString::fromLatin1(kWorkbookExtension));
}

// The formula sits under a role of its own, beside the cell's text, so the grid shows the same as
// before. An empty formula clears the role, and formula() then reads it as an empty string, as it
// does for a cell that has no item.
void Grid::setFormula(int row, int col, const QString& formula) {
    const Quiet quiet(*this);
    cellItem(row, col)->setData(kFormulaRole, formula.isEmpty() ? QVariant() : QVariant(formula));
}

QString Grid::formula(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->data(kFormulaRole).toString() : QString();
}

QString Grid::exportWorkbook(const QString& title, const QDate& day, QWidget* parent, const QString& sheet,
                             bool headings, bool rowHeadings) const {
    const QString file =
        report::chooseExportFile(title, day, QString::fromLatin1(kWorkbookExtension), parent ? parent : window());
    // An empty name means no file was chosen: nothing is written and the caller gets the empty
    // name back.
    return file.isEmpty() ? file : exportXlsx(file, sheet, headings, rowHeadings);
}

// The output counters move on only for rows and columns that are written, so hidden ones leave no
// gap: with column 2 hidden, columns 1 and 3 land side by side. The name returned is the one
// workbookFile() made, which is where the book was saved.
QString Grid::exportXlsx(const QString& path, const QString& sheetName, bool headings, bool rowHeadings) const {
    sheet::Workbook book;
    sheet::Sheet& sheet = book.addSheet(sheetName);
    int outRow = 0;
    // Without headings the loop starts past all the fixed rows, not just past row 0.
    for (int r = headings ? 0 : fixedRows_; r < rows(); ++r) {
        if (rowHidden(r))
            continue;
        int outCol = 0;
        for (int c = rowHeadings ? 0 : 1; c < cols(); ++c) {
            // Column 0 holds the row headings; rowHeadings alone decides on it, whether it is
            // hidden or not.
            if (colHidden(c) && c > 0)
                continue;
            const QString text = this->text(r, c);
            sheet::CellStyle style;
            style.bold = cellFont(r, c).bold();
            const bool isData = r >= fixedRows_ && c > 0;
            bool number = false;
            const double value = text.trimmed().toDouble(&number);
            // The order of the cases matters: a formula wins over everything, even in a heading.
            // The cell's present number goes with it, or 0 when its text is none.
            if (const QString expression = formula(r, c); !expression.isEmpty()) {
                if (format::isNumberFormat(colFormat(c)))
                    style.numberFormat = colFormat(c);
                sheet.setFormula(outRow, outCol, expression, number ? value : 0, style);
            } else if (isData && column(c).kind == CellKind::Number && number) {
                // Digits become a number only in a Number column, so a code such as "00123" in a
                // text column keeps its zeros.
                if (format::isNumberFormat(colFormat(c)))
                    style.numberFormat = colFormat(c);
                sheet.setNumber(outRow, outCol, value, style);
            } else if (isData && !colFormat(c).isEmpty() && !format::isNumberFormat(colFormat(c)) &&
                       db::toDateTime(text).isValid()) {
                // Only the day is written; a time in the text is dropped. A format like DD/MM/YYYY
                // goes out as dd/mm/yyyy.
                style.numberFormat = colFormat(c).toLower();
                sheet.setDate(outRow, outCol, db::toDateTime(text).date(), style);
            } else if (!text.isEmpty()) {
                sheet.setText(outRow, outCol, text, style);
            }
            // Widths are set once, with the first row written: 70 pixels become 10 characters.
            if (outRow == 0)
                sheet.setColumnWidth(outCol, colWidth(c) / kPixelsPerCharacter);
            ++outCol;
        }
        ++outRow;
    }
    const QString file = workbookFile(path);
    book.save(file);
    return file;
}

void Grid::exportCsv(const QString& path, bool headings, bool rowHeadings) const {
    QString out;
    for (int r = headings ? 0 : fixedRows_; r < rows(); ++r) {
        if (rowHidden(r))
            continue;
        QStringList fields;
        // Unlike the workbook, the fields here carry the text as displayed and not the raw one.
        for (int c = rowHeadings ? 0 : 1; c < cols(); ++c)
            if (c == 0 || !colHidden(c))
                fields << displayText(r, c);
        out += format::csvLine(fields) + QLatin1String("\r\n");
    }
    const QByteArray bytes = out.toUtf8();
    files::SaveFile file(path);
    // The steps run in order and stop at the first failure, so commit() is reached only when every
    // byte was accepted.
    if (!files::openPrivate(file) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

}  // namespace velto::grid
