#include "Spreadsheet.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

namespace velto::sheet {

void Sheet::setText(int row, int col, const QString& text, const CellStyle& style) {
    cells_[{row, col}] = {text, style};
}

void Sheet::setNumber(int row, int col, double number, const CellStyle& style) {
    cells_[{row, col}] = {number, style};
}

void Sheet::setDate(int row, int col, const QDate& date, const CellStyle& style) {
    CellStyle dated = style;
    if (dated.numberFormat.isEmpty())
        dated.numberFormat = QStringLiteral("dd-mm-yyyy");
    cells_[{row, col}] = {date, dated};
}

void Sheet::setColumnWidth(int col, double characters) { widths_[col] = characters; }

Sheet& Workbook::addSheet(const QString& name) { return sheets_.emplace_back(name); }

namespace {

void check(lxw_error error, const QString& path) {
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(QStringLiteral("Cannot write the spreadsheet %1: %2")
                                   .arg(path, QString::fromUtf8(lxw_strerror(error)))
                                   .toStdString());
}

// Closes the workbook however the writing ends; libxlsxwriter writes the
// file only on close.
struct Book {
    lxw_workbook* book;
    std::map<std::pair<bool, QString>, lxw_format*> formats;
    ~Book() {
        if (book)
            workbook_close(book);
    }
    lxw_format* format(const CellStyle& style) {
        if (style == CellStyle())
            return nullptr;
        auto& f = formats[{style.bold, style.numberFormat}];
        if (!f) {
            f = workbook_add_format(book);
            if (style.bold)
                format_set_bold(f);
            if (!style.numberFormat.isEmpty())
                format_set_num_format(f, style.numberFormat.toUtf8().constData());
        }
        return f;
    }
};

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
        else {
            const QDate date = std::get<QDate>(cell.value);
            lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0};
            check(worksheet_write_datetime(ws, row, lxw_col_t(col), &when, format), path);
        }
    }
}

}  // namespace

void Workbook::save(const QString& path) const {
    // Written beside the target under a temporary name, then put in its place
    // in one step, so that a failure never leaves half a workbook.
    const QString temporaryPath = QFileInfo(path).absoluteDir().filePath(
        QStringLiteral(".velto-%1.xlsx").arg(QUuid::createUuid().toString(QUuid::Id128)));
    const QByteArray temporaryName = QFile::encodeName(temporaryPath);
    struct Cleanup {
        const QString& path;
        bool keep = false;
        ~Cleanup() {
            if (!keep)
                QFile::remove(path);
        }
    } cleanup{temporaryPath};
    {
        Book book{workbook_new(temporaryName.constData()), {}};
        if (!book.book)
            check(LXW_ERROR_CREATING_XLSX_FILE, path);
        for (const Sheet& sheet : sheets_.empty() ? std::vector<Sheet>{Sheet(QStringLiteral("Sheet1"))} : sheets_)
            writeSheet(book, sheet, path);
        lxw_workbook* closing = book.book;
        book.book = nullptr;
        check(workbook_close(closing), path);
    }
    if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
        throw SpreadsheetError(QStringLiteral("Cannot write the spreadsheet %1: %2")
                                   .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
                                   .toStdString());
    cleanup.keep = true;
}

}  // namespace velto::sheet
