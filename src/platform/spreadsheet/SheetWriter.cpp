/*
 * Writes a worksheet row by row to a temporary file through libxlsxwriter, for sheets too long to
 * hold in memory. The constructor opens the workbook and its one sheet, each cell method first
 * passes State::at() to keep rows in ascending order, and finish() closes the book and puts the
 * file at its path. Without finish() nothing is put there.
 */
#include "XlsxBook.h"

namespace velto::sheet {

struct SheetWriter::State {
    // Declared before the book, so that on destruction the book goes first and the file it writes
    // to after it.
    TemporaryXlsx file;
    Book book{nullptr, {}};
    lxw_worksheet* sheet = nullptr;
    int row = 0;
    bool finished = false;

    explicit State(const QString& path) : file(path) {}

    // A row already written out is gone: a cell for it would be lost.
    void at(int r) {
        // Rows count from 0 here but from 1 in the message: row 3 after row 5 reports "row 4 comes
        // after row 6". The same row again is allowed, so the cells of one row may come in any
        // order.
        if (r < row)
            throw SpreadsheetError(QStringLiteral("Cannot write the spreadsheet %1: row %2 comes after row %3")
                                       .arg(file.path)
                                       .arg(r + 1)
                                       .arg(row + 1)
                                       .toStdString());
        row = r;
    }
};

SheetWriter::SheetWriter(const QString& path, const QString& sheetName) : d(std::make_unique<State>(path)) {
    lxw_workbook_options options{};
    // Each row is written out when the next begins: memory holds one row.
    options.constant_memory = LXW_TRUE;
    d->book.book = workbook_new_opt(d->file.temporaryName.constData(), &options);
    if (!d->book.book)
        check(LXW_ERROR_CREATING_XLSX_FILE, path);
    const QByteArray name = sheetName.toUtf8();
    // Checked before the sheet is added, so that a bad name is reported as such and not as the
    // memory error below.
    check(workbook_validate_sheet_name(d->book.book, name.constData()), path);
    d->sheet = workbook_add_worksheet(d->book.book, name.constData());
    if (!d->sheet)
        check(LXW_ERROR_MEMORY_MALLOC_FAILED, path);
}

SheetWriter::~SheetWriter() = default;

void SheetWriter::setColumnWidth(int col, double characters) {
    check(worksheet_set_column(d->sheet, lxw_col_t(col), lxw_col_t(col), characters, nullptr), d->file.path);
}

void SheetWriter::setText(int row, int col, const QString& text, const CellStyle& style) {
    d->at(row);
    check(worksheet_write_string(d->sheet, lxw_row_t(row), lxw_col_t(col), text.toUtf8().constData(),
                                 d->book.format(style)),
          d->file.path);
}

void SheetWriter::setNumber(int row, int col, double number, const CellStyle& style) {
    d->at(row);
    check(worksheet_write_number(d->sheet, lxw_row_t(row), lxw_col_t(col), number, d->book.format(style)),
          d->file.path);
}

void SheetWriter::setDate(int row, int col, const QDate& date, const CellStyle& style) {
    d->at(row);
    CellStyle dated = style;
    if (dated.numberFormat.isEmpty())
        dated.numberFormat = QStringLiteral("dd-mm-yyyy");
    // The library takes the date by pointer, hence the local variable.
    lxw_datetime when = excelDate(date);
    check(worksheet_write_datetime(d->sheet, lxw_row_t(row), lxw_col_t(col), &when, d->book.format(dated)),
          d->file.path);
}

// firstCol and lastCol must differ: libxlsxwriter refuses to merge a single cell.
void SheetWriter::merge(int row, int firstCol, int lastCol, const QString& text, const CellStyle& style) {
    d->at(row);
    check(worksheet_merge_range(d->sheet, lxw_row_t(row), lxw_col_t(firstCol), lxw_row_t(row), lxw_col_t(lastCol),
                                text.toUtf8().constData(), d->book.format(style)),
          d->file.path);
}

void SheetWriter::finish() {
    if (d->finished)
        return;
    d->book.close(d->file.path);
    d->file.putInPlace();
    // Set last, so that finish() does not count as done when closing or placing the file throws.
    d->finished = true;
}

}  // namespace velto::sheet
