#include "DataCase.h"
#include "TestFiles.h"
#include "platform/archive/Archive.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// A cell as [kind, value]: "~" empty, "t" text, "n" number, "d" a date as
// yyyy-mm-dd. Both readers below say their cells this way.
QJsonArray said(const sheet::CellValue& cell) {
    if (const auto* text = std::get_if<QString>(&cell))
        return {QStringLiteral("t"), *text};
    if (const auto* number = std::get_if<double>(&cell))
        return {QStringLiteral("n"), *number};
    if (const auto* date = std::get_if<QDate>(&cell))
        return {QStringLiteral("d"), date->toString(Qt::ISODate)};
    return {QStringLiteral("~"), QString()};
}

QJsonArray ours(const QString& path) {
    sheet::WorkbookReader rows(path);
    QJsonArray sheet;
    sheet::SheetRow row;
    while (rows.next(row)) {
        EXPECT_EQ(row.number, sheet.size() + 1);
        QJsonArray cells;
        for (const sheet::CellValue& cell : row.cells)
            cells.append(said(cell));
        sheet.append(cells);
    }
    return sheet;
}

// The first sheet as xlrd, a reader of its own, sees it.
QJsonArray xlrds(const QString& path) {
    static const char* script = R"(
import datetime, json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
rows = []
for r in range(sheet.nrows):
    cells = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c) if c < sheet.row_len(r) else None
        if cell is None or cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
            cells.append(["~", ""])
        elif cell.ctype == xlrd.XL_CELL_TEXT:
            cells.append(["t", cell.value])
        elif cell.ctype == xlrd.XL_CELL_DATE:
            cells.append(["d", datetime.datetime(*xlrd.xldate_as_tuple(cell.value, book.datemode)).date().isoformat()])
        else:
            cells.append(["n", float(cell.value)])
    rows.append(cells)
print(json.dumps(rows))
)";
    return QJsonDocument::fromJson(test::python(QLatin1String(script), {path})).array();
}

// The USE price workbooks the price tests read, written by xlwt: our reader
// sees the first sheet's rows and typed cells as xlrd does, empty cells
// empty, the second sheet unread.
TEST(WorkbookReaderTest, ReadsTheFirstSheetAsAnotherReaderDoes) {
    for (const char* name : {"prices/use-cp.xls", "prices/use-cp-faults.xls"}) {
        const QString path = test::dataFolder(QString::fromLatin1(name));
        const QJsonArray read = ours(path);
        EXPECT_EQ(read, xlrds(path)) << name;
        ASSERT_GE(read.size(), 3) << name;
        EXPECT_EQ(read[0].toArray()[2], (QJsonArray{QStringLiteral("t"), QStringLiteral("CODE")}));
    }
    // Each workbook's Excel 2007 twin, which openpyxl wrote, reads alike.
    for (const char* name :
         {"prices/use-cp", "prices/use-cp-faults", "margin/varimp/bse-haircut", "margin/varimp/bse-haircut-faults"}) {
        const QString xls = test::dataFolder(QString::fromLatin1(name) + QStringLiteral(".xls"));
        EXPECT_EQ(ours(xls + QLatin1Char('x')), ours(xls)) << name;
    }
    const QJsonArray read = ours(test::dataFolder(QStringLiteral("prices/use-cp.xls")));
    ASSERT_EQ(read.size(), 6);
    // A date cell, a text, a number, an empty strike; the expiry typed as text.
    EXPECT_EQ(read[1].toArray()[0], (QJsonArray{QStringLiteral("d"), QStringLiteral("2012-03-23")}));
    EXPECT_EQ(read[3].toArray()[5], (QJsonArray{QStringLiteral("n"), 51.5}));
    EXPECT_EQ(read[1].toArray()[5], (QJsonArray{QStringLiteral("~"), QString()}));
    EXPECT_EQ(read[4].toArray()[3], (QJsonArray{QStringLiteral("t"), QStringLiteral("4/26/2012")}));
}

// An xlsx written by openpyxl, a writer of its own: the first sheet in
// workbook order (not the active one), shared strings, numbers, booleans,
// dates told by built-in and custom date formats, number and time formats
// that are no dates, an empty row and cells left out of a row. Its rows are
// compared with openpyxl's own reading of them.
TEST(WorkbookReaderTest, ReadsAnXlsxAsOpenpyxlDoes) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vouchers.xlsx"));
    test::python(QStringLiteral(R"(
import datetime, sys, openpyxl
book = openpyxl.Workbook()
book.active.title = "Later"
book.active["A1"] = "not this sheet"
sheet = book.create_sheet("Bank Vouchers", 0)
sheet.append(["BankCode", "Date", "Client", "Amount", "Flag"])
sheet.append(["HDFC01", datetime.date(2023, 4, 3), 12345678901234, 12.5, True])
sheet.append([])
sheet.append([" C001 ", 45030, "x", 0.1, False])
sheet["B4"].number_format = "mm-dd-yy"
sheet.append([None, 45031, None, 1234.5, None])
sheet["B5"].number_format = "[$-409]dd/mm/yyyy;@"
sheet["D5"].number_format = "#,##0.00"
sheet.append([45032.75, 0.5, "last"])
sheet["A6"].number_format = "d-mmm-yy h:mm"
sheet["B6"].number_format = "h:mm"
book.save(sys.argv[1])
)"),
                 {path});
    const QJsonArray openpyxls = QJsonDocument::fromJson(test::python(QStringLiteral(R"(
import datetime, json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
def said(v):
    if v is None: return ["~", ""]
    if isinstance(v, bool): return ["n", 1.0 if v else 0.0]
    if isinstance(v, datetime.datetime): return ["d", v.date().isoformat()]
    if isinstance(v, datetime.time): return ["n", 0.5]
    if isinstance(v, str): return ["t", v]
    return ["n", float(v)]
print(json.dumps([[said(c.value) for c in row] for row in sheet.iter_rows()]))
)"),
                                                                      {path}))
                                     .array();
    const QJsonArray read = ours(path);
    EXPECT_EQ(read, openpyxls) << QJsonDocument(read).toJson(QJsonDocument::Compact).toStdString() << "\n"
                               << QJsonDocument(openpyxls).toJson(QJsonDocument::Compact).toStdString();
    ASSERT_EQ(read.size(), 6);
    EXPECT_EQ(read[1].toArray()[1], (QJsonArray{QStringLiteral("d"), QStringLiteral("2023-04-03")}));
    EXPECT_EQ(read[3].toArray()[1], (QJsonArray{QStringLiteral("d"), QStringLiteral("2023-04-14")}));
    EXPECT_EQ(read[4].toArray()[1], (QJsonArray{QStringLiteral("d"), QStringLiteral("2023-04-15")}));
    EXPECT_EQ(read[5].toArray()[0], (QJsonArray{QStringLiteral("d"), QStringLiteral("2023-04-16")}));
    EXPECT_EQ(read[1].toArray()[2], (QJsonArray{QStringLiteral("n"), 12345678901234.0}));
    EXPECT_EQ(read[3].toArray()[0], (QJsonArray{QStringLiteral("t"), QStringLiteral(" C001 ")}));
    EXPECT_EQ(sheet::WorkbookReader(path).sheetName(), QStringLiteral("Bank Vouchers"));
}

// The writers' own xlsx (inline strings, dates) reads back, and the kind is
// told by the file's first bytes: an xls under an .xlsx name and an xlsx
// under an .xls name both read.
TEST(WorkbookReaderTest, TellsTheKindByTheFileNotItsName) {
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("ledger.xls"));
    {
        sheet::SheetWriter out(written, QStringLiteral("Ledger"));
        out.setText(0, 0, QStringLiteral("Code"));
        out.setDate(1, 1, QDate(2024, 2, 29));
        out.setNumber(1, 2, -1500.25);
        out.finish();
    }
    const QJsonArray read = ours(written);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].toArray()[0], (QJsonArray{QStringLiteral("t"), QStringLiteral("Code")}));
    EXPECT_EQ(read[1].toArray()[1], (QJsonArray{QStringLiteral("d"), QStringLiteral("2024-02-29")}));
    EXPECT_EQ(read[1].toArray()[2], (QJsonArray{QStringLiteral("n"), -1500.25}));
    EXPECT_EQ(sheet::WorkbookReader(written).sheetName(), QStringLiteral("Ledger"));

    const QString xls = folder.filePath(QStringLiteral("prices.xlsx"));
    ASSERT_TRUE(QFile::copy(test::dataFolder(QStringLiteral("prices/use-cp.xls")), xls));
    EXPECT_EQ(ours(xls), xlrds(xls));
    EXPECT_FALSE(sheet::WorkbookReader(xls).sheetName().isEmpty());
}

TEST(WorkbookReaderTest, ATextFileIsNoWorkbook) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prices.xls"));
    test::write(path, "26-03-2012,FUTCUR,USDINR\r\n");
    EXPECT_THROW(sheet::WorkbookReader{path}, sheet::SpreadsheetError);
    EXPECT_THROW(sheet::WorkbookReader{folder.filePath(QStringLiteral("none.xls"))}, sheet::SpreadsheetError);
    // A zip archive that holds no workbook, and a truncated workbook.
    const QString zip = folder.filePath(QStringLiteral("vouchers.xlsx"));
    archive::zipFiles(zip, {path});
    EXPECT_THROW(sheet::WorkbookReader{zip}, sheet::SpreadsheetError);
    const QString cut = folder.filePath(QStringLiteral("cut.xlsx"));
    {
        sheet::SheetWriter out(cut);
        out.setText(0, 0, QStringLiteral("Code"));
        out.finish();
    }
    test::write(cut, test::read(cut).left(200));
    EXPECT_THROW(sheet::WorkbookReader{cut}, sheet::SpreadsheetError);
}

}  // namespace
