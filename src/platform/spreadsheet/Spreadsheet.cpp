/*
 * Collects whole worksheets in memory and writes them to an .xlsx file in one go. The Sheet
 * setters only fill maps of cells and widths, in any order of rows; nothing reaches libxlsxwriter
 * until Workbook::save() passes each sheet to writeSheet(). The book is written under a temporary
 * name and put at its path after it has closed without error.
 */
#include "Spreadsheet.h"

#include "XlsxBook.h"

namespace velto::sheet {

void Sheet::setText(int row, int col, const QString& text, const CellStyle& style) {
    // Setting a cell again replaces both its value and its style, whatever kind it held before.
    cells_[{row, col}] = {text, style};
}

void Sheet::setNumber(int row, int col, double number, const CellStyle& style) { cells_[{row, col}] = {number, style}; }

void Sheet::setDate(int row, int col, const QDate& date, const CellStyle& style) {
    CellStyle dated = style;
    // A spreadsheet stores a date as a day number, which is what a reader would see without a date
    // format. A format given by the caller is kept.
    if (dated.numberFormat.isEmpty())
        dated.numberFormat = QStringLiteral("dd-mm-yyyy");
    cells_[{row, col}] = {date, dated};
}

void Sheet::setFormula(int row, int col, const QString& formula, double value, const CellStyle& style) {
    // The value is written beside the formula as its result, for programs that show a cell without
    // calculating it.
    cells_[{row, col}] = {Formula{formula, value}, style};
}

void Sheet::setColumnWidth(int col, double characters) { widths_[col] = characters; }

// The reference points into a vector, so fill a sheet before adding the next, which may move them
// all.
Sheet& Workbook::addSheet(const QString& name) { return sheets_.emplace_back(name); }

namespace {

void writeSheet(Book& book, const Sheet& sheet, const QString& path) {
    const QByteArray name = sheet.name().toUtf8();
    check(workbook_validate_sheet_name(book.book, name.constData()), path);
    lxw_worksheet* ws = workbook_add_worksheet(book.book, name.constData());
    if (!ws)
        check(LXW_ERROR_MEMORY_MALLOC_FAILED, path);
    for (const auto& [col, width] : sheet.columnWidths())
        check(worksheet_set_column(ws, lxw_col_t(col), lxw_col_t(col), width, nullptr), path);
    for (const auto& [at, cell] : sheet.cells()) {
        const auto [row, col] = at;
        lxw_format* format = book.format(cell.style);
        if (const auto* text = std::get_if<QString>(&cell.value))
            check(worksheet_write_string(ws, row, lxw_col_t(col), text->toUtf8().constData(), format), path);
        else if (const auto* number = std::get_if<double>(&cell.value))
            check(worksheet_write_number(ws, row, lxw_col_t(col), *number, format), path);
        else if (const auto* formula = std::get_if<Sheet::Formula>(&cell.value))
            check(worksheet_write_formula_num(ws, row, lxw_col_t(col), formula->expression.toUtf8().constData(), format,
                                              formula->value),
                  path);
        else {
            // The last kind left. A new kind of cell needs its own branch above, or std::get
            // throws here.
            const QDate date = std::get<QDate>(cell.value);
            lxw_datetime when = excelDate(date);
            check(worksheet_write_datetime(ws, row, lxw_col_t(col), &when, format), path);
        }
    }
}

}  // namespace

void Workbook::save(const QString& path) const {
    TemporaryXlsx file(path);
    {
        // The inner block ends the book's life before the file is put in place.
        Book book{workbook_new(file.temporaryName.constData()), {}};
        if (!book.book)
            check(LXW_ERROR_CREATING_XLSX_FILE, path);
        // A workbook needs at least one sheet, so an empty one is saved with a blank "Sheet1".
        for (const Sheet& sheet : sheets_.empty() ? std::vector<Sheet>{Sheet(QStringLiteral("Sheet1"))} : sheets_)
            writeSheet(book, sheet, path);
        book.close(path);
    }
    file.putInPlace();
}

}  // namespace velto::sheet
