#pragma once

// What the two xlsx writers share over libxlsxwriter: errors, the cell
// formats of a workbook, and the temporary file that takes the target's place
// only once complete.
#include "Spreadsheet.h"

#include <QByteArray>
#include <map>
#include <tuple>
#include <xlsxwriter.h>

namespace velto::sheet {

void check(lxw_error error, const QString& path);

// Closes the workbook however the writing ends; libxlsxwriter writes the
// file only on close.
struct Book {
    lxw_workbook* book;
    std::map<std::tuple<bool, QString, double>, lxw_format*> formats;
    ~Book();
    lxw_format* format(const CellStyle& style);
    // Closes the workbook now, writing the file; throws SpreadsheetError.
    void close(const QString& path);
};

// A workbook is written beside its target under a temporary name, then put
// in its place in one step, so that a failure never leaves half a workbook.
struct TemporaryXlsx {
    explicit TemporaryXlsx(const QString& path);
    ~TemporaryXlsx();
    void putInPlace();

    QString path;
    QString temporaryPath;
    QByteArray temporaryName;
    bool placed = false;
};

lxw_datetime excelDate(const QDate& date);

}  // namespace velto::sheet
