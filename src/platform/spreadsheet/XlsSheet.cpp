/*
 * Reads the first worksheet of an Excel 97-2003 workbook through FreeXL, one row per call. The
 * constructor opens the file, selects sheet 0 and takes its dimensions and name; next() then walks
 * the rows by index and turns each cell into a CellValue with valueOf(). A failing library call
 * that matters ends in failReading(), which throws SpreadsheetError with the library's code in the
 * message.
 */
#include "SheetSource.h"

#include <freexl.h>

namespace velto::sheet {

namespace {

[[noreturn]] void fail(const QString& path, const char* what, int code) {
    failReading(path, QStringLiteral("%1 (error %2)").arg(QLatin1String(what)).arg(code));
}

// Integers widen to double, so a caller meets one number type. A time of day has no date to give
// and stays text; a cell type not listed here comes out empty.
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

// Closes the workbook also when the sheet's constructor throws after it opened.
struct Handle {
    // Null means there is nothing to close.
    const void* handle = nullptr;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (handle)
            freexl_close(handle);
    }
};

class XlsSheet final : public SheetSource {
public:
    explicit XlsSheet(const QString& path) : path_(path) {
        const QByteArray name = path.toLocal8Bit();
        if (const int rc = freexl_open(name.constData(), &book_.handle); rc != FREEXL_OK) {
            // Reset after a failed open, so that ~Handle() does not close a workbook that never
            // opened.
            book_.handle = nullptr;
            fail(path, "not an Excel 97-2003 workbook", rc);
        }
        // The dimensions and the cell reads below act on the active worksheet, so it is selected
        // first.
        if (const int rc = freexl_select_active_worksheet(book_.handle, 0); rc != FREEXL_OK)
            fail(path, "the workbook has no sheet", rc);
        if (const int rc = freexl_worksheet_dimensions(book_.handle, &rows_, &columns_); rc != FREEXL_OK)
            fail(path, "the first sheet cannot be read", rc);
        const char* sheet = nullptr;
        // The name serves messages only: a sheet whose name cannot be had is still read, with
        // name_ left empty.
        if (freexl_get_worksheet_name(book_.handle, 0, &sheet) == FREEXL_OK && sheet)
            name_ = QString::fromUtf8(sheet);
    }
    bool next(SheetRow& row) override {
        if (nextRow_ >= rows_)
            return false;
        row.number = int(nextRow_) + 1;
        // Clears what the caller's row held from an earlier call and gives it the sheet's full
        // width.
        row.cells.assign(columns_, std::monostate{});
        for (unsigned short column = 0; column < columns_; ++column) {
            FreeXL_CellValue cell;
            if (const int rc = freexl_get_cell_value(book_.handle, nextRow_, column, &cell); rc != FREEXL_OK)
                fail(path_, "a cell cannot be read", rc);
            row.cells[column] = valueOf(cell);
        }
        // Counted only once the whole row is read: after a throw, nextRow_ still points at the row
        // that failed.
        ++nextRow_;
        return true;
    }

    QString sheetName() const override { return name_; }

private:
    QString path_;
    QString name_;
    Handle book_;
    unsigned int rows_ = 0;
    unsigned short columns_ = 0;
    unsigned int nextRow_ = 0;
};

}  // namespace

std::unique_ptr<SheetSource> openXls(const QString& path) { return std::make_unique<XlsSheet>(path); }

}  // namespace velto::sheet
