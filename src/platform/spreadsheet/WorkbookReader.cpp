#include "Spreadsheet.h"

#include <freexl.h>

namespace velto::sheet {

struct WorkbookReader::State {
    QString path;
    const void* handle = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    unsigned int nextRow = 0;

    // Also when the constructor throws after the workbook opened.
    ~State() {
        if (handle)
            freexl_close(handle);
    }
};

namespace {

[[noreturn]] void fail(const QString& path, const char* what, int code) {
    throw SpreadsheetError(QStringLiteral("%1: %2 (error %3)").arg(path, QLatin1String(what)).arg(code).toStdString());
}

CellValue valueOf(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return double(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(cell.value.text_value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
        // "YYYY-MM-DD", and " HH:MM:SS" after it for a date and time.
        return QDate::fromString(QString::fromLatin1(cell.value.text_value).left(10), Qt::ISODate);
    case FREEXL_CELL_TIME:
        return QString::fromLatin1(cell.value.text_value);
    default:
        return std::monostate{};
    }
}

}  // namespace

WorkbookReader::WorkbookReader(const QString& path) : d(std::make_unique<State>()) {
    d->path = path;
    const QByteArray name = path.toLocal8Bit();
    if (const int rc = freexl_open(name.constData(), &d->handle); rc != FREEXL_OK) {
        d->handle = nullptr;
        fail(path, "not an Excel 97-2003 workbook", rc);
    }
    if (const int rc = freexl_select_active_worksheet(d->handle, 0); rc != FREEXL_OK)
        fail(path, "the workbook has no sheet", rc);
    if (const int rc = freexl_worksheet_dimensions(d->handle, &d->rows, &d->columns); rc != FREEXL_OK)
        fail(path, "the first sheet cannot be read", rc);
}

WorkbookReader::~WorkbookReader() = default;

bool WorkbookReader::next(SheetRow& row) {
    if (d->nextRow >= d->rows)
        return false;
    row.number = int(d->nextRow) + 1;
    row.cells.assign(d->columns, std::monostate{});
    for (unsigned short column = 0; column < d->columns; ++column) {
        FreeXL_CellValue cell;
        if (const int rc = freexl_get_cell_value(d->handle, d->nextRow, column, &cell); rc != FREEXL_OK)
            fail(d->path, "a cell cannot be read", rc);
        row.cells[column] = valueOf(cell);
    }
    ++d->nextRow;
    return true;
}

const QString& WorkbookReader::fileName() const { return d->path; }

}  // namespace velto::sheet
