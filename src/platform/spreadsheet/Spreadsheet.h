#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

// Spreadsheet files that the report and grid screens write: real Excel
// workbooks (xlsx), under whatever file name the screen gives; and the
// exchanges' Excel 97-2003 workbooks (xls) that the imports read.
//
//     sheet::Workbook book;
//     sheet::Sheet& s = book.addSheet("Ledger");
//     s.setText(0, 0, "Code", headingStyle);
//     s.setNumber(1, 2, 1234.5, {.bold = false, .numberFormat = "0.00"});
//     book.save(folder + "/ledger.xlsx");
namespace velto::sheet {

class SpreadsheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CellStyle {
    bool bold = false;
    QString numberFormat;   // Excel's: "0.00", "dd-mm-yyyy"
    double fontPoints = 0;  // 0: the workbook's own size
    bool operator==(const CellStyle&) const = default;
};

// One worksheet; rows and columns count from 0.
class Sheet {
public:
    explicit Sheet(QString name) : name_(std::move(name)) {}
    const QString& name() const { return name_; }

    void setText(int row, int col, const QString& text, const CellStyle& style = {});
    void setNumber(int row, int col, double number, const CellStyle& style = {});
    // Shown "dd-mm-yyyy" unless the style gives another format.
    void setDate(int row, int col, const QDate& date, const CellStyle& style = {});
    // A formula the spreadsheet computes ("=SUM(E6:E9)"), with the value a
    // reader that computes nothing shows until it is recalculated.
    void setFormula(int row, int col, const QString& formula, double value, const CellStyle& style = {});
    void setColumnWidth(int col, double characters);

    struct Formula {
        QString expression;
        double value = 0;
    };
    using Value = std::variant<QString, double, QDate, Formula>;
    struct Cell {
        Value value;
        CellStyle style;
    };
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }
    const std::map<int, double>& columnWidths() const { return widths_; }

private:
    QString name_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, double> widths_;
};

class Workbook {
public:
    Sheet& addSheet(const QString& name);
    // Writes the workbook, replacing the file; on any failure nothing is
    // left at `path` (an existing file stays as it was) and it throws.
    void save(const QString& path) const;

private:
    std::vector<Sheet> sheets_;
};

// One worksheet written row by row in constant memory, for exports whose
// rows come from a query of any length: each row goes to disk when the next
// begins, so rows come in ascending order and a merge spans the row being
// written. Column widths are set before the first row.
//
//     sheet::SheetWriter out(folder + "/C001_FinLedger.xlsx");
//     out.setColumnWidth(1, 40);
//     out.merge(0, 0, 7, "ACME FX BROKING", titleStyle);
//     out.setNumber(4, 5, 1500, money);
//     out.finish();
class SheetWriter {
public:
    // Nothing is at `path` until finish(): the workbook is written beside it
    // under a temporary name. Throws SpreadsheetError.
    explicit SheetWriter(const QString& path, const QString& sheetName = QStringLiteral("Sheet1"));
    // Unfinished: the temporary file is removed and `path` stays as it was.
    ~SheetWriter();
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    void setColumnWidth(int col, double characters);
    void setText(int row, int col, const QString& text, const CellStyle& style = {});
    void setNumber(int row, int col, double number, const CellStyle& style = {});
    void setDate(int row, int col, const QDate& date, const CellStyle& style = {});
    // One cell over columns `firstCol` to `lastCol` of `row`.
    void merge(int row, int firstCol, int lastCol, const QString& text, const CellStyle& style = {});
    // Writes the workbook and puts it at `path`, replacing the file there.
    void finish();

private:
    struct State;
    std::unique_ptr<State> d;
};

// ---------------------------------------------------------------------------
// Reading

// A cell as the workbook stores it: empty, text, a number, or a date (a cell
// formatted as a date or a date and time; the time is dropped).
using CellValue = std::variant<std::monostate, QString, double, QDate>;

struct SheetRow {
    int number = 0;                // from 1, as the workbook shows it
    std::vector<CellValue> cells;  // from column A; as many as the sheet is wide
};

// Reads the first worksheet of an Excel workbook row by row: a 97-2003
// workbook (xls) or an Office Open XML one (xlsx), told by the file's first
// bytes, not its name. In an xlsx a number cell is a date when its number
// format shows one, a boolean is 1 or 0, an error cell its text ("#N/A").
class WorkbookReader {
public:
    // Opens the workbook; throws SpreadsheetError when it cannot be read as one.
    explicit WorkbookReader(const QString& path);
    ~WorkbookReader();
    WorkbookReader(const WorkbookReader&) = delete;
    WorkbookReader& operator=(const WorkbookReader&) = delete;

    // The next row into `row`, empty rows included; false after the last.
    bool next(SheetRow& row);
    const QString& fileName() const;
    // The sheet's name as the workbook shows it, for messages.
    const QString& sheetName() const;

private:
    struct State;
    std::unique_ptr<State> d;
};

}  // namespace velto::sheet
