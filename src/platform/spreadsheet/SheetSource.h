#pragma once

// The first worksheet of a workbook as WorkbookReader reads it, one source
// per file kind.
#include "Spreadsheet.h"

namespace velto::sheet {

class SheetSource {
public:
    virtual ~SheetSource() = default;
    // The next row into `row`, empty rows included; false after the last.
    virtual bool next(SheetRow& row) = 0;
    virtual QString sheetName() const = 0;
};

// Excel 97-2003 (BIFF) and Office Open XML workbooks; each throws
// SpreadsheetError when the file cannot be read as one.
std::unique_ptr<SheetSource> openXls(const QString& path);
std::unique_ptr<SheetSource> openXlsx(const QString& path);

[[noreturn]] void failReading(const QString& path, const QString& what);

}  // namespace velto::sheet
