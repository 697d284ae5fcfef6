/*
 * Holds what writing an xlsx through libxlsxwriter needs around the cells: error codes turned into
 * SpreadsheetError, one library format per distinct style, and a temporary file that is renamed
 * over the target. The order matters: Book::close() writes the file under the temporary name, and
 * only then can TemporaryXlsx::putInPlace() move it. If either step fails, the temporary file is
 * removed on destruction and the target is untouched.
 */
#include "XlsxBook.h"
#include "platform/files/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velto::sheet {

void check(lxw_error error, const QString& path) {
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(QStringLiteral("Cannot write the spreadsheet %1: %2")
                                   .arg(path, QString::fromUtf8(lxw_strerror(error)))
                                   .toStdString());
}

// Reached with a workbook still open only when close() was not called; the error is dropped, as a
// destructor must not throw.
Book::~Book() {
    if (book)
        workbook_close(book);
}

// The default style gives null, which libxlsxwriter takes as no format. Other styles are made once
// and reused: two cells in bold "0.00" share one format. The workbook owns the formats, so the
// pointers last only until it closes.
lxw_format* Book::format(const CellStyle& style) {
    if (style == CellStyle())
        return nullptr;
    auto& f = formats[{style.bold, style.numberFormat, style.fontPoints}];
    if (!f) {
        f = workbook_add_format(book);
        if (style.bold)
            format_set_bold(f);
        if (!style.numberFormat.isEmpty())
            format_set_num_format(f, style.numberFormat.toUtf8().constData());
        if (style.fontPoints > 0)
            format_set_font_size(f, style.fontPoints);
    }
    return f;
}

void Book::close(const QString& path) {
    lxw_workbook* closing = book;
    // workbook_close() frees the workbook even when it reports an error, so the pointer is cleared
    // before check() can throw; otherwise the destructor would close it twice.
    book = nullptr;
    check(workbook_close(closing), path);
}

TemporaryXlsx::TemporaryXlsx(const QString& target)
    : path(target),
      temporaryPath(QFileInfo(target).absoluteDir().filePath(
          QStringLiteral(".velto-%1.xlsx").arg(QUuid::createUuid().toString(QUuid::Id128)))),
      temporaryName(QFile::encodeName(temporaryPath)) {
    // Every workbook the program writes holds clients' names, codes and
    // figures: its user's alone, as the client documents are. The library
    // writes into the file it is given, which keeps the mode made here.
    QFile made(temporaryPath);
    if (files::openPrivate(made, QIODevice::WriteOnly | QIODevice::NewOnly))
        made.close();
}

TemporaryXlsx::~TemporaryXlsx() {
    if (!placed)
        QFile::remove(temporaryPath);
}

void TemporaryXlsx::putInPlace() {
    if (!files::keepPrivate(temporaryPath))
        throw SpreadsheetError(
            QStringLiteral("Cannot write the spreadsheet %1: its mode cannot be set").arg(path).toStdString());
    if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
        throw SpreadsheetError(QStringLiteral("Cannot write the spreadsheet %1: %2")
                                   .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
                                   .toStdString());
    // Set only after the rename: until then the destructor still deletes the temporary file.
    placed = true;
}

lxw_datetime excelDate(const QDate& date) { return {date.year(), date.month(), date.day(), 0, 0, 0}; }

}  // namespace velto::sheet
